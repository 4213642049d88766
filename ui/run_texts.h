#pragma once
// The words the windows say of runs: a ghost's name, the sparkline of a
// year's worth and the one-line result a player copies to a friend.

#include <QString>
#include <cstdint>
#include <vector>

namespace rules {
class Game;
}

namespace ui {

// "Spöket (Vindel)".
QString ghostTitle(const QString& name);

// The worth at the end of each twelfth of the days (the months of a
// one-year game), oldest first; fewer when there are fewer days.
std::vector<std::int64_t> twelfths(const std::vector<std::int64_t>& worth);
// The figures as a line of eight heights, lowest ▁ to highest █.
QString sparkline(const std::vector<std::int64_t>& figures);

// The result of a game that has ended, as one line: the game's name, the
// code, the length, the worth, the place in Topplista (0: none), the marks
// and the sparkline of its twelfths.
QString resultLine(const rules::Game& game, int place);

// A worth as a share of par, in percent as the game's language writes it:
// whole percents, or two decimals under one ("62 %", "0,04 %").
QString shareOfPar(std::int64_t worth, std::int64_t par);

}  // namespace ui
