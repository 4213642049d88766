#pragma once
// A game as a saved game, and a saved game back into play. The file's bytes
// are rules/save_file.h's; where it lives, rules/save_folder.h.

#include "rules/save_file.h"

#include <QString>

namespace rules {

class Game;

// The game: its sixteen records, with the weekday of the day being played,
// and the extension (banks, length, queue, history, and the code with the
// day's counts of draws).
saves::SavedGame savedGameOf(const Game& game);

// Puts a saved game into play and asks the screens for the lines a load
// writes, in order: the name, the still, the year, money, liquor, mash,
// dealers, the weekday, the day; then the queue, the portrait and the code.
// What the file does not hold stays as it was; a file without a code of
// these rules gives the game a new code of chance.
void loadSavedGame(Game& game, const saves::SavedGame& saved);

// Writes the game under the name in the folder, putting the file in place
// whole, so a save that fails keeps the earlier file of that name. False
// when the game cannot be written so that it reads back, or the folder or
// file cannot be written.
bool writeSavedGame(const Game& game, const QString& folder, const QString& name);

// The name of the silent save.
inline const QString kLastPlayed = QStringLiteral("Senast spelat");

// Writes a game in progress as "Senast spelat" in the folder in use, whole
// and silently; does nothing when the game is not in progress. A failure
// shows nothing.
void saveLastPlayed(const Game& game);

}  // namespace rules
