#pragma once
// The end of a game, as one step of the player's files: a game that
// reaches its end enters Topplista (and the week's list), is counted in
// Statistik and is no longer waiting in "Senast spelat"; a player who dies
// is counted and forgotten the same way. A game is entered and counted at
// its first ending only, however many saved copies of it end later.

#include "player_files/highscores.h"
#include "player_files/statistics.h"

#include <QDate>
#include <QStringList>

namespace rules {
class Game;
}

namespace player_files {

struct GameEnding {
    highscores::EnteredGame entered;  // Topplista and the week's list
    statistics::Counted counted;      // Statistik
    // Everything that went wrong, each sentence once, in order.
    QStringList told() const;
};

// The game has reached its end, on the date.
GameEnding endGame(const rules::Game& game, const QDate& date);
// The game's player has died.
statistics::Counted endInDeath(const rules::Game& game);

}  // namespace player_files
