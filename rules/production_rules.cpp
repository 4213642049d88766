#include "rules/production_rules.h"

#include "rules/display.h"
#include "rules/ferment_queue.h"
#include "rules/game_code.h"
#include "rules/game.h"
#include "rules/game_rules.h"
#include "rules/journal.h"
#include "rules/recipe.h"
#include "rules/run.h"
#include "rules/still_models.h"
#include "rules/translation.h"

#include <algorithm>
#include <cmath>

namespace rules {

void showNextStill(Game& game)
{
    int next = game.stillBrowse + 1;
    if (next == 5) next = 1;
    game.stillBrowse = clampTo<std::uint8_t>(next);
    // A number that is no model leaves the shop as it is.
    if (const StillModel* model = stillModelRow(game.stillBrowse)) game.display().showStillOnShow(*model);
}

void buyStillOnShow(Game& game)
{
    const StillModel* model = stillModelRow(game.stillBrowse);
    if (!model) return;
    if (game.money < model->price) {
        tell(game, JournalEvent::StillTooDear);
        game.display().closeStillShop();
        return;
    }
    // Money equal to the price is enough.
    game.money -= model->price;
    recordAction(game, Verb::Still, model->number);
    tell(game, JournalEvent::StillBought, {model->number, model->price});
    // A still already owned is replaced, with no trade-in.
    game.stillModel = model->number;
    game.stillUses = model->uses;
    game.display().showStillLine(model->statusText);
    game.display().showMoney();
    game.display().closeStillShop();
}

void buyGood(Game& game, GoodIndex index, const QString& typed)
{
    const Good& good = goods()[index];
    try {
        if (typed.isEmpty()) {
            tell(game, JournalEvent::GoodPrompt, {index});
            return;
        }
        const double amount = textToNumber(typed);
        // Goods are bought, never sold back.
        if (amount < 0) throw TypeMismatch();
        // The stocks are whole units. The first rules charged a part of a
        // unit and gave none of it ("2,5" kg of cabbage cost 50 kr and gave
        // 2 kg); now such an amount is refused, as any text that is not
        // whole digits.
        if (game.code().rulesVersion >= kWholeUnitsOnly && amount != std::floor(amount)) throw TypeMismatch();
        const double cost = amount * good.price;
        if (!std::isfinite(cost)) throw Overflow();
        // The exact cost is compared: equal to the money in hand is enough.
        if (cost > game.money) {
            tell(game, JournalEvent::GoodTooDear);
            game.display().clearAmount(index);
            return;
        }
        // Money left and new stock are each rounded to the whole unit. Both
        // are worked out before either is stored, so a stock that would
        // overflow costs nothing.
        const std::int32_t money = storeI32(game.money - cost);
        const std::int32_t stock = storeI32(amount + game.*good.stock);
        note(game, JournalEvent::GoodBought,
             {index, static_cast<std::int64_t>(stock) - game.*good.stock, static_cast<std::int64_t>(game.money) - money});
        // A purchase that changes nothing (of nothing, or of too little to
        // count) is no action of the run.
        if (money != game.money || stock != game.*good.stock) {
            static constexpr Verb kVerbs[] = {Verb::BuySugar, Verb::BuyYeast, Verb::BuyCabbage};
            recordAction(game, kVerbs[index], 0, runAmount(amount));
        }
        game.money = money;
        game.*good.stock = stock;
        game.display().showStock(index);
        game.display().clearAmount(index);
        game.display().showMoney();
    } catch (const Failure&) {
        tell(game, JournalEvent::OnlyDigits);
        game.display().clearAmount(index);
    }
}

// Sugar counts in whole units of a batch's sugar, rounded to the nearest
// (ties to even); what a unit does not use is left as it is.
void workOutBatch(Game& game)
{
    const long long units = clampI32(
        static_cast<long long>(roundHalfEven(game.sugar / double(recipe::kSugarPerBatch))));
    const long long made = std::max(0LL, std::min<long long>(units, game.yeast / recipe::kYeastPerBatch));
    game.mashYield = clampI32(recipe::kLitersPerBatch * made);
    game.sugarLeft = clampI32(recipe::kSugarPerBatch * (units - made));
    game.yeastLeft = clampI32(game.yeast - recipe::kYeastPerBatch * made);
    game.display().showYield();
}

void startFermentation(Game& game)
{
    if (game.queue.size() < static_cast<std::size_t>(recipe::kMostBatches)) {
        // A batch start never stores a stock below nothing.
        game.sugar = std::max(game.sugarLeft, 0);
        game.yeast = std::max(game.yeastLeft, 0);
        note(game, JournalEvent::BatchStarted, {game.mashYield});
        recordAction(game, Verb::Mash);
        addBatch(game, game.mashYield);
        game.mashYield = 0;
        game.display().showYield();
    } else {
        // No room for the batch: it is not made and costs nothing.
        tell(game, JournalEvent::NoRoomForMash);
    }
}

void distil(Game& game)
{
    const StillModel* model = stillModelRow(game.stillModel);

    // Three tests in order, each later one overriding the earlier: with too
    // little of both, the player hears about the mash.
    enum class Outcome { Run, TooLittleCabbage, TooLittleMash };
    Outcome outcome = Outcome::Run;
    if (model && game.cabbage < model->cabbage) outcome = Outcome::TooLittleCabbage;
    if (game.mash < recipe::kMashPerLiquor) outcome = Outcome::TooLittleMash;

    if (outcome == Outcome::TooLittleMash) {
        tell(game, JournalEvent::TooLittleMash);
        return;
    }
    if (outcome == Outcome::TooLittleCabbage) {
        tell(game, JournalEvent::TooLittleCabbage);
        return;
    }
    if (!model) return;  // no still to run

    const std::int32_t liquorBefore = game.liquor;
    const std::int32_t mashBefore = game.mash;
    if (game.mash > model->fullLoad) {
        game.liquor = clampI32(static_cast<long long>(game.liquor) + model->fullOutput);
        game.history.addMade(model->fullOutput);
        game.mash -= model->fullLoad;
    } else {
        // All the mash goes in; what does not make a whole liter is lost.
        game.liquor = clampI32(static_cast<long long>(game.liquor) + game.mash / recipe::kMashPerLiquor);
        game.history.addMade(game.mash / recipe::kMashPerLiquor);
        game.mash = 0;
    }
    game.cabbage = clampI32(static_cast<long long>(game.cabbage) - model->cabbage);
    note(game, JournalEvent::Distilled, {game.liquor - liquorBefore, mashBefore - game.mash});
    recordAction(game, Verb::Distil);

    game.display().showLiquor();
    game.display().showMash();
    advanceDay(game);
}

}  // namespace rules
