#pragma once
// The production rules: buying a still, buying supplies, starting a batch of
// mash and distilling. Each is what one button of the game screen does; the
// screens open the panels and pass on what the player typed.

#include "core/goods.h"

#include <QString>

namespace rules {

// The still shop's "Nästa": the next model on show, round the four.
void showNextStill();
// The still shop's "Köp": the model on show, if the money will do.
void buyStillOnShow();

// A supply purchase of the amount typed for the good.
void buyGood(GoodIndex good, const QString& typed);

// The batch the stocks on hand would make (the mash room works it out when
// it opens), and starting it.
void workOutBatch();
void startFermentation();

// One distilling run of the owned still; a run takes a day.
void distil();

}  // namespace rules
