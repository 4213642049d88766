#pragma once
// The batches of mash in fermentation, oldest first, held in the game
// screen's two lists: List1 the days left, List2 the liters, both as decimal
// text. At most four batches.

namespace FermentQueue {

constexpr int kMaxBatches = 4;

int Count();
void Add(int liters);
// The daily count-down: finished batches move their liters into mash.
void Tick();

}  // namespace FermentQueue
