#pragma once
// A game as a saved game, and a saved game back into play. The file's bytes
// are player_files/save_file.h's; where it lives, player_files/save_folder.h.

#include "player_files/checked_folder.h"
#include "player_files/save_file.h"

#include <QString>
#include <optional>

namespace rules {
class Game;
}

namespace player_files {

using rules::Game;

// The saved fields of the game, the weekday of the day being played among
// them, and back.
saves::SaveRecord saveRecordOf(const Game& game);
void applySaveRecord(const saves::SaveRecord& record, Game& game);

// The game: its sixteen records, with the weekday of the day being played,
// and the extension (banks, length, queue, history, the code with the
// day's counts of draws, and the journal).
saves::SavedGame savedGameOf(const Game& game);

// Puts a saved game into play and asks the screens for the lines a load
// writes, in order: the name, the still, the year, money, liquor, mash,
// dealers, the weekday, the day; then the queue, the portrait and the code.
// What the file does not hold stays as it was; a file without a code of
// these rules gives the game a new code of chance.
void loadSavedGame(Game& game, const saves::SavedGame& saved);

// Writes the game under the name in the checked folder, putting the file
// in place whole, so a save that fails keeps the earlier file of that
// name. False when the game cannot be written so that it reads back, or
// the file cannot be written.
bool writeSavedGame(const Game& game, const files::Folder& folder, const QString& name);

// The name of the silent save.
inline const QString kLastPlayed = QStringLiteral("Senast spelat");

// Writes a game in progress as "Senast spelat" in the folder in use, whole
// and silently; does nothing when the game is not in progress. When the
// folder was refused or the file could not be written, the sentence that
// says which and why is given back for the caller to tell the player
// (empty otherwise).
QString saveLastPlayed(const Game& game);

// The game kept as "Senast spelat" in the folder, when there is one that
// loads.
std::optional<saves::SavedGame> readLastPlayed(const files::Folder& folder);

// A game that has ended (or whose player died) cannot be continued: its
// "Senast spelat" in the folder in use is removed. Another game's is kept.
void forgetLastPlayed(const Game& game);

// A saved game is a few hundred kilobytes at most: the journal's and the
// run's bounds and the most of everything else. Nothing past this is read.
inline constexpr qint64 kLargestSave = 4 << 20;

}  // namespace player_files
