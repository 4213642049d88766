#pragma once
// The game's course: the start-up defaults, a new game, the day advance and
// the aggressive customer's roll at its end. They change the game and tell
// the screens what to show through its display (rules/display.h).

#include <QString>

namespace rules {

class Game;

// The defaults the program starts with, before any game.
void startUpDefaults(Game& game);
// "Nytt spel": a new game on identity 1, five years, the identity screen
// back on its first identity. The weekday and the fermentation queue run on.
void newGame(Game& game);
// "nästa dag", and every action that takes a day.
void nextDay(Game& game);
// The aggressive customer, on one roll after each day.
void rollCustomer(Game& game);

// The status lines of the game screen, from the still line (left as it was
// when empty) to the dealers: still, year, money, liquor, mash, dealers.
void showStatus(Game& game, const QString& stillLine);

}  // namespace rules
