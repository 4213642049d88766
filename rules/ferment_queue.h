#pragma once
// The batches of mash in fermentation (Game::queue), oldest first, at most
// recipe::kMostBatches; the mash room's two lists show them (days left and
// liters).

namespace rules {

class Game;

// A new batch of the liters, with the whole fermentation to go.
void addBatch(Game& game, int liters);
// The daily count-down: finished batches move their liters into mash.
void fermentOneDay(Game& game);

}  // namespace rules
