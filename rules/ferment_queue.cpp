#include "rules/ferment_queue.h"

#include "rules/display.h"
#include "rules/game.h"
#include "rules/recipe.h"

namespace rules {
namespace {

// Takes one day off batch i and gives the days now left.
long long countDown(Game& game, std::size_t index) { return --game.queue[index].daysLeft; }

void deliver(Game& game, std::size_t index)
{
    game.mash = clampI32(static_cast<long long>(game.mash) + game.queue[index].liters);
}

// Adds the batch's liters to mash and takes it out of the queue.
void finish(Game& game, std::size_t index)
{
    deliver(game, index);
    game.queue.erase(game.queue.begin() + static_cast<long>(index));
}

// The daily count-down of every batch.
void countDownAll(Game& game)
{
    const std::size_t n = game.queue.size();
    if (n == 0) return;
    if (n == 1) {
        // A lone batch finishes once its count is used up, also when an
        // earlier tick left it at 0 or below.
        if (countDown(game, 0) <= 0) finish(game, 0);
        return;
    }
    if (n == 2) {
        if (countDown(game, 1) <= 0) {
            // Both finish together, the newer one's liters first.
            deliver(game, 1);
            deliver(game, 0);
            game.queue.clear();
            return;
        }
        // The older batch may show "0" for a day; it finishes below 0.
        if (countDown(game, 0) < 0) finish(game, 0);
        return;
    }
    // Three or four batches: newest first, each counted once.
    for (std::size_t i = n; i-- > 0;)
        if (countDown(game, i) == 0) finish(game, i);
}

}  // namespace

void addBatch(Game& game, int liters)
{
    game.queue.push_back({recipe::kFermentDays, liters});
    game.display().showQueue();
}

void fermentOneDay(Game& game)
{
    countDownAll(game);
    game.display().showQueue();
}

}  // namespace rules
