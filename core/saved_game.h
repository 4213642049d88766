#pragma once
// The game in progress as a saved game, and a saved game back into play.
// The file's bytes are saves/savefile.h's; where it lives, saves/save_folder.h.

#include "saves/savefile.h"

namespace rules {

// The game in progress: its sixteen records, with the weekday of the day
// being played, and the extension (banks, length, queue).
saves::SavedGame currentSavedGame();

// Puts a saved game into play and asks the screens for the lines a load
// writes, in order: the name, the still, the year, money, liquor, mash,
// dealers, the weekday, the day; then the queue and the portrait. What the
// file does not hold stays as it was.
void loadSavedGame(const saves::SavedGame& saved);

}  // namespace rules
