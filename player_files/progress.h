#pragma once
// How far each game has come, and which codes the player has played: what
// tells a game played straight from one rewound, and a first try from
// practice. Two lists of the player's (player_files/stored_list.h), beside
// Topplista, under the lists' lock:
//
// - "längst spelat": for each game identity (Game::gameId), the furthest
//   day the game has reached, a line each ("identity<TAB>year<TAB>day"). A
//   game loaded from a day before it is rewound.
// - "spelade koder": each code the player has begun a game of, with the
//   identity of the first such game ("code<TAB>identity"). Every later game
//   of the code is practice.
//
// The newest kMostKept of each are kept, far more than a player plays.

#include "player_files/stored_list.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace rules {
class Game;
}

namespace player_files::progress {

inline const QString kFurthestFileName = QStringLiteral("längst spelat");
inline const QString kCodesFileName = QStringLiteral("spelade koder");
inline constexpr qsizetype kMostKept = 10000;

// A day of the calendar, in order.
struct Reached {
    std::int16_t year = 0;
    std::int16_t day = 0;
    auto operator<=>(const Reached&) const = default;
};

// The game as it stands has reached its day: kept when it is further than
// what was kept. What went wrong, for the player.
QStringList reached(const rules::Game& game);

// The furthest day kept for the game identity; nothing when none is.
std::optional<Reached> furthest(std::int64_t gameId);

// A game just loaded is marked rewound when it is at a day before the
// furthest its identity has reached (a mark it keeps); then its day is
// kept. What went wrong, for the player.
QStringList markLoaded(rules::Game& game);

// A game just begun is practice when the player has begun an earlier game
// of its code; its code is kept with it otherwise. What went wrong, for the
// player (the game is then taken as a first try).
QStringList markBegun(rules::Game& game);

// A new player: no game begun, reached or counted in Statistik yet (the
// player's lists are all missing or empty). A list that cannot be looked
// at counts as played.
bool nothingPlayed();

}  // namespace player_files::progress
