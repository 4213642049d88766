#include "core/ferment_queue.h"

#include "core/display.h"
#include "core/game_state.h"
#include "core/recipe.h"

namespace FermentQueue {
namespace {

std::vector<Batch>& queue()
{
    static std::vector<Batch> batches;
    return batches;
}

// Takes one day off batch i and gives the days now left.
long long countDown(int index) { return --queue()[index].daysLeft; }

void deliver(int index) { game.mash = core::clampI32(static_cast<long long>(game.mash) + queue()[index].liters); }

// Adds the batch's liters to mash and takes it out of the queue.
void finish(int index)
{
    deliver(index);
    queue().erase(queue().begin() + index);
}

// The daily count-down of every batch.
void countDownAll()
{
    const int n = static_cast<int>(queue().size());
    if (n == 0) return;
    if (n == 1) {
        // A lone batch finishes once its count is used up, also when an
        // earlier tick left it at 0 or below.
        if (countDown(0) <= 0) finish(0);
        return;
    }
    if (n == 2) {
        if (countDown(1) <= 0) {
            // Both finish together, the newer one's liters first.
            deliver(1);
            deliver(0);
            queue().clear();
            return;
        }
        // The older batch may show "0" for a day; it finishes below 0.
        if (countDown(0) < 0) finish(0);
        return;
    }
    // Three or four batches: newest first, each counted once.
    for (int i = n - 1; i >= 0; --i)
        if (countDown(i) == 0) finish(i);
}

}  // namespace

int Count() { return static_cast<int>(queue().size()); }

void Add(int liters)
{
    queue().push_back({recipe::kFermentDays, liters});
    rules::display().showQueue();
}

void Tick()
{
    countDownAll();
    rules::display().showQueue();
}

const std::vector<Batch>& Batches() { return queue(); }

void Restore(const std::vector<Batch>& batches)
{
    queue() = batches;
    rules::display().showQueue();
}

}  // namespace FermentQueue
