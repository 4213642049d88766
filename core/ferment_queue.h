#pragma once
// The batches of mash in fermentation, oldest first, at most four; the mash
// room's two lists show them (days left and liters).

#include <vector>

namespace FermentQueue {

constexpr int kMaxBatches = 4;

struct Batch {
    long long daysLeft;
    long long liters;

    bool operator==(const Batch&) const = default;
};

int Count();
// A new batch of the liters, 14 days to go.
void Add(int liters);
// The daily count-down: finished batches move their liters into mash.
void Tick();
// Every batch, oldest first; and the whole queue replaced by others.
const std::vector<Batch>& Batches();
void Restore(const std::vector<Batch>& batches);

}  // namespace FermentQueue
