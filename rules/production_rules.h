#pragma once
// The production rules: buying a still, buying supplies, starting a batch of
// mash and distilling. Each is what one button of the game screen does; the
// screens open the panels and pass on what the player typed.

#include "rules/goods.h"

#include <QString>

namespace rules {

class Game;

// The still shop's "Nästa": the next model on show, round the four.
void showNextStill(Game& game);
// The still shop's "Köp": the model on show, if the money will do.
void buyStillOnShow(Game& game);

// A supply purchase of the amount typed for the good.
void buyGood(Game& game, GoodIndex good, const QString& typed);

// The batch the stocks on hand would make (the mash room works it out when
// it opens), and starting it.
void workOutBatch(Game& game);
void startFermentation(Game& game);

// One distilling run of the owned still; a run takes a day.
void distil(Game& game);

}  // namespace rules
