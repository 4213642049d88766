#pragma once
// The game's course: the start-up defaults, a new game, the day advance and
// the aggressive customer's roll at its end. They change the game and tell
// the screens what to show through its display (rules/display.h).

#include <QString>

namespace rules {

class Game;
struct GameCode;

// The defaults the program starts with, before any game.
void startUpDefaults(Game& game);
// "Nytt spel": a new game on identity 1, five years, the identity screen
// back on its first identity. The weekday and the fermentation queue run on.
void newGame(Game& game);
// "Klar" with an empty code box: the game gets a new code of chance for its
// length, recording the weekday it begins on; the weekday and the
// fermentation queue run on from the game before, as for every new game.
void giveCodeOfChance(Game& game);
// A game from a code (typed in, "Veckans spel", "Spela samma år igen"): the
// code's length, the weekday it fixes and an empty fermentation queue, so
// the code means the same year for everyone; and the code's luck.
void playCode(Game& game, const GameCode& code);
// "nästa dag": a day of its own in the game's run, then the day advance.
void nextDay(Game& game);
// The day advance, which every action that takes a day ends with.
void advanceDay(Game& game);
// The aggressive customer, on one roll after each day.
void rollCustomer(Game& game);

// The days left of the game's length: the days still to be played, today
// among them (365 on the first day of a one-year game, 1 on its last), and
// 0 once the game has ended.
int daysLeft(const Game& game);
// The last days of a game, when the days left are shown as a warning.
inline constexpr int kLastDays = 30;

// The status lines of the game screen, from the still line (left as it was
// when empty) to the dealers: still, year, money, liquor, mash, dealers.
void showStatus(Game& game, const QString& stillLine);

}  // namespace rules
