#pragma once
// The coach: where a year fell furthest behind par. Par's line and the
// player's, day by day, are compared; the stretches of at most a fortnight
// where the player lost the most ground are found (three at most, none
// overlapping), and each is said in plain words from what the two runs did
// on those days, with what the banks did to the player then.

#include "rules/run.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace par {

struct Stretch {
    int firstDay = 0;  // days counted from the game's first, 1 up
    int lastDay = 0;
    std::int64_t lost = 0;  // kronor the player fell further behind
    QString said;           // "dag 105–106: par tog ut ...; du ..."
};

inline constexpr int kLongestStretch = 14;

// The stretches where the player's run fell furthest behind par's run,
// worst first; fewer when the player did not fall behind so often.
std::vector<Stretch> costliest(const rules::Run& player, const rules::Run& par, int count = 3);

// What a run did on each of its days (the actions of the day, the days
// counted from 1), and its worth at the end of each.
struct Days {
    std::vector<std::vector<rules::Action>> actions;
    std::vector<std::int64_t> worth;
    std::vector<QStringList> bankNews;  // the banks' messages of each day
};
Days daysOf(const rules::Run& run);

}  // namespace par
