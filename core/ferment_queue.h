#pragma once
// The batches of mash in fermentation, oldest first, held in the game
// screen's two lists: List1 the days left, List2 the liters, both as decimal
// text. At most four batches.

#include <vector>

namespace FermentQueue {

constexpr int kMaxBatches = 4;

struct Batch {
    long long daysLeft;
    long long liters;
};

int Count();
void Add(int liters);
// The daily count-down: finished batches move their liters into mash.
void Tick();
// Every batch, oldest first; and the whole queue replaced by others.
std::vector<Batch> Batches();
void Restore(const std::vector<Batch>& batches);

}  // namespace FermentQueue
