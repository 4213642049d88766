#include "core/production_rules.h"

#include "core/display.h"
#include "core/ferment_queue.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/module1.h"
#include "core/recipe.h"
#include "core/still_models.h"
#include "core/translation.h"

#include <algorithm>
#include <cmath>

namespace rules {

void showNextStill()
{
    int next = game.stillBrowse + 1;
    if (next == 5) next = 1;
    game.stillBrowse = core::clampTo<std::uint8_t>(next);
    // A number that is no model leaves the shop as it is.
    if (const StillModel* model = stillModelRow(game.stillBrowse)) display().showStillOnShow(*model);
}

void buyStillOnShow()
{
    const StillModel* model = stillModelRow(game.stillBrowse);
    if (!model) return;
    if (game.money < model->price) {
        display().message(QCoreApplication::translate("Production", "Du har för lite pengar...."));
        display().closeStillShop();
        return;
    }
    // Money equal to the price is enough.
    game.money -= model->price;
    display().message(core::shown("Production", model->purchaseMessage));
    // A still already owned is replaced, with no trade-in.
    game.stillModel = model->number;
    game.stillUses = model->uses;
    display().showStillLine(model->statusText);
    display().showMoney();
    display().closeStillShop();
}

void buyGood(GoodIndex index, const QString& typed)
{
    const Good& good = goods()[index];
    try {
        if (typed.isEmpty()) {
            display().message(core::shown("Production", good.prompt));
            return;
        }
        const double amount = core::textToNumber(typed);
        // Goods are bought, never sold back.
        if (amount < 0) throw core::TypeMismatch();
        const double cost = amount * good.price;
        if (!std::isfinite(cost)) throw core::Overflow();
        // The exact cost is compared: equal to the money in hand is enough.
        if (cost > game.money) {
            display().message(QCoreApplication::translate("Production", "Sorry!! Du har för lite pengar..."));
            display().clearAmount(index);
            return;
        }
        // Money left and new stock are each rounded to the whole unit. Both
        // are worked out before either is stored, so a stock that would
        // overflow costs nothing.
        const std::int32_t money = core::storeI32(game.money - cost);
        const std::int32_t stock = core::storeI32(amount + game.*good.stock);
        game.money = money;
        game.*good.stock = stock;
        display().showStock(index);
        display().clearAmount(index);
        display().showMoney();
    } catch (const core::Failure&) {
        display().message(QCoreApplication::translate("Production", "Använd bara siffror!!!"));
        display().clearAmount(index);
    }
}

// Sugar counts in whole units of a batch's sugar, rounded to the nearest
// (ties to even); what a unit does not use is left as it is.
void workOutBatch()
{
    const long long units = core::clampI32(
        static_cast<long long>(core::roundHalfEven(game.sugar / double(recipe::kSugarPerBatch))));
    const long long made = std::max(0LL, std::min<long long>(units, game.yeast / recipe::kYeastPerBatch));
    game.mashYield = core::clampI32(recipe::kLitersPerBatch * made);
    game.sugarLeft = core::clampI32(recipe::kSugarPerBatch * (units - made));
    game.yeastLeft = core::clampI32(game.yeast - recipe::kYeastPerBatch * made);
    display().showYield();
}

void startFermentation()
{
    if (FermentQueue::Count() < FermentQueue::kMaxBatches) {
        game.sugar = game.sugarLeft < game.sugarFloor ? 0 : game.sugarLeft;
        game.yeast = game.yeastLeft < game.yeastFloor ? 0 : game.yeastLeft;
        FermentQueue::Add(game.mashYield);
        game.mashYield = 0;
        display().showYield();
    } else {
        // No room for the batch: it is not made and costs nothing.
        display().message(QCoreApplication::translate("Production", "Du har inte platts att lagra mer mäsk."));
    }
    game.yeastFloor = 0;
    game.sugarFloor = 0;
}

void distil()
{
    const StillModel* model = stillModelRow(game.stillModel);

    // Three tests in order, each later one overriding the earlier: with too
    // little of both, the player hears about the mash.
    enum class Outcome { Run, TooLittleCabbage, TooLittleMash };
    Outcome outcome = Outcome::Run;
    if (model && game.cabbage < model->cabbage) outcome = Outcome::TooLittleCabbage;
    if (game.mash < recipe::kMashPerLiquor) outcome = Outcome::TooLittleMash;

    if (outcome == Outcome::TooLittleMash) {
        display().message(QCoreApplication::translate("Production", "Du har för lite mäsk för att bränna."));
        return;
    }
    if (outcome == Outcome::TooLittleCabbage) {
        display().message(QCoreApplication::translate("Production", "Du har för lite kål."));
        return;
    }
    if (!model) return;  // no still to run

    if (game.mash > model->fullLoad) {
        game.liquor = core::clampI32(static_cast<long long>(game.liquor) + model->fullOutput);
        history::addMade(model->fullOutput);
        game.mash -= model->fullLoad;
    } else {
        // All the mash goes in; what does not make a whole liter is lost.
        game.liquor = core::clampI32(static_cast<long long>(game.liquor) + game.mash / recipe::kMashPerLiquor);
        history::addMade(game.mash / recipe::kMashPerLiquor);
        game.mash = 0;
    }
    game.cabbage = core::clampI32(static_cast<long long>(game.cabbage) - model->cabbage);

    display().showLiquor();
    display().showMash();
    AdvanceDay();
}

}  // namespace rules
