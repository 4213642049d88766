#pragma once
// One batch of mash in fermentation: the days it has left and its liters.

namespace rules {

struct Batch {
    long long daysLeft;
    long long liters;

    bool operator==(const Batch&) const = default;
};

}  // namespace rules
