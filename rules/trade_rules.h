#pragma once
// The trade rules: the street sale, the dealer sale, the double chance, and
// the two ways out of the aggressive customer. Each handler draws its rolls,
// picks its outcome by a fixed list of rules (the last rule that applies
// decides) and then carries the outcome out step by step.

namespace rules {

class Game;

void streetSale(Game& game);
void dealerSale(Game& game);
void doubleChance(Game& game);

// The aggressive customer's two buttons.
void giveMoneyAway(Game& game);
void runAway(Game& game);

}  // namespace rules
