// The mash room: 60 hg of sugar and 1 pack of yeast make 20 liters of mash,
// which ferments for 14 days in the queue shown in the room's two lists.
#include "core/ferment_queue.h"
#include "core/game_state.h"
#include "production/production.h"
#include "ui/form2.h"
#include "ui/services.h"

#include <algorithm>

using core::numberToText;

namespace production {
namespace {

void showYield()
{
    form2().Label24->setText(QStringLiteral("Du kan göra ") + numberToText(game.mashYield) +
                             QStringLiteral(" liter mäsk."));
}

// The next batch from the stocks on hand. Sugar counts in whole units of
// 60 hg, rounded to the nearest (ties to even); what a unit does not use is
// left as it is.
void workOutBatch()
{
    const long long units = core::clampI32(static_cast<long long>(core::roundHalfEven(game.sugar / 60.0)));
    const long long made = std::max(0LL, std::min<long long>(units, game.yeast));
    game.mashYield = core::clampI32(20 * made);
    game.sugarLeft = core::clampI32(60 * (units - made));
    game.yeastLeft = core::clampI32(game.yeast - made);
}

}  // namespace

void Command7_Click()
{
    Form2& screen = form2();
    screen.openPanel(Form2::Panel::MashRoom, QStringLiteral("M ä s k  R u m m e t"),
                     QStringLiteral("bilder\\mäskrummet.gif"));
    workOutBatch();
    showYield();
    screen.Command16->setEnabled(game.mashYield >= 1);
}

void Command16_Click()
{
    Form2& screen = form2();
    if (FermentQueue::Count() < FermentQueue::kMaxBatches) {
        game.sugar = game.sugarLeft < game.sugarFloor ? 0 : game.sugarLeft;
        game.yeast = game.yeastLeft < game.yeastFloor ? 0 : game.yeastLeft;
        FermentQueue::Add(game.mashYield);
        game.mashYield = 0;
        showYield();
    } else {
        // No room for the batch: it is not made and costs nothing.
        services::messageBox(QStringLiteral("Du har inte platts att lagra mer mäsk."));
    }
    game.yeastFloor = 0;
    game.sugarFloor = 0;
    // One start per opening of the room.
    screen.Command16->setEnabled(false);
}

}  // namespace production
