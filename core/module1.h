#pragma once
// The game's procedures that belong to no screen: the start-up defaults, a
// new game, the day advance and the danger roll at its end. They change the
// game and tell the screens what to show through the display (core/display.h).

#include <QString>

// The defaults the program starts with, before any game.
void StartUpDefaults();
void ResetGame();
void AdvanceDay();
void RollDanger();

namespace rules {

// Whether a game is in progress: from "Klar" or a load until the game ends
// (the end screen, or death). Only a game in progress is kept when it is left.
void setGameInProgress(bool inProgress);
bool gameInProgress();

// The status lines of the game screen, from the still line (left as it was
// when empty) to the dealers: still, year, money, liquor, mash, dealers.
void showStatus(const QString& stillLine);

}  // namespace rules
