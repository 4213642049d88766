#include "rules/trade_rules.h"

#include "rules/display.h"
#include "rules/game.h"
#include "rules/game_rules.h"
#include "rules/journal.h"
#include "rules/odds.h"
#include "rules/recipe.h"
#include "rules/run.h"
#include "rules/translation.h"


namespace rules {
namespace {

// Whether the game's rules draw nothing for an action they refuse without
// taking a day (the first rules drew the action's rolls all the same).
bool drawsOnlyForWhatHappens(const Game& game) { return game.code().rulesVersion >= kNoDrawsForNothing; }

// A new dealer, stopping at the field's limit.
void addDealer(Game& game)
{
    game.dealers = clampI16(game.dealers + 1LL);
    tell(game, JournalEvent::NewDealer);
}

}  // namespace

// Street sale: one day; the police now and then.
void streetSale(Game& game)
{
    // With nothing to sell no roll could change the outcome.
    if (game.liquor == 0 && drawsOnlyForWhatHappens(game)) {
        tell(game, JournalEvent::NoLiquorStreet);
        game.display().showDay();
        return;
    }
    // Three draws, each of its own kind, so a day's sale sells the same
    // liters for everybody: the raid roll is the police's, the new-dealer
    // roll the street's own (the first rules drew it as the dealer sale's),
    // the liters the street sale's.
    const Roll newDealer = drawsOnlyForWhatHappens(game) ? Roll::StreetDealer : Roll::Dealers;
    game.streetRoll = game.random.rollU8(Roll::Police, game.today(), odds::kStreetRollSides);
    game.dealerRoll = game.random.rollU8(newDealer, game.today(), odds::kNewDealerSides);
    game.streetLiters = game.random.rollU8(Roll::StreetSale, game.today(), odds::kStreetLitersSides);
    // Drawn: whatever comes of it, the sale is one of the run's actions.
    recordAction(game, Verb::Street);

    enum class Outcome { SellRolled, SellAll, Raid, NoLiquor };
    Outcome outcome = Outcome::SellRolled;
    if (game.liquor >= game.streetLiters) outcome = Outcome::SellRolled;
    if (game.liquor < game.streetLiters) outcome = Outcome::SellAll;
    if (game.streetRoll == odds::kPoliceRoll) outcome = Outcome::Raid;
    if (game.liquor == 0) outcome = Outcome::NoLiquor;

    switch (outcome) {
    case Outcome::SellRolled:
    case Outcome::SellAll: {
        const std::int32_t sold = outcome == Outcome::SellRolled ? game.streetLiters : game.liquor;
        game.money = clampI32(game.money + static_cast<long long>(recipe::kStreetPrice) * sold);
        game.display().showMoney();
        tell(game, JournalEvent::StreetSold, {sold});
        game.liquor -= sold;
        game.history.addSold(sold);
        game.display().showLiquor();
        if (game.dealerRoll < odds::kStreetNewDealerBelow) addDealer(game);
        game.display().showDealers();
        advanceDay(game);
        break;
    }
    case Outcome::Raid:
        tell(game, JournalEvent::Raid, {game.liquor});
        game.liquor = 0;
        game.display().showLiquor();
        game.display().showDay();
        break;
    case Outcome::NoLiquor:
        tell(game, JournalEvent::NoLiquorStreet);
        game.display().showDay();
        break;
    }
}

namespace {

enum class DealerOutcome { Nothing, Failed, SellWanted, SellAll, NoDealers, NoLiquor };

// The dealer sale's rules, in order; the last that applies decides.
DealerOutcome dealerOutcome(const Game& game, long long dealers, long long liquor, long long wanted)
{
    DealerOutcome outcome = DealerOutcome::Nothing;
    if (game.streetRoll < odds::kDealerFailsBelow && liquor > 0 && dealers > 0) outcome = DealerOutcome::Failed;
    // A roll of 2 sells like the rolls above it.
    if (game.streetRoll >= odds::kDealerFailsBelow && liquor >= wanted && dealers > 0)
        outcome = DealerOutcome::SellWanted;
    if (game.streetRoll >= odds::kDealerFailsBelow && liquor < wanted && dealers > 0)
        outcome = DealerOutcome::SellAll;
    if (game.streetRoll < odds::kBigNetworkFailsBelow && liquor > 0 && dealers >= odds::kBigNetwork)
        outcome = DealerOutcome::Failed;
    if (dealers == 0) outcome = DealerOutcome::NoDealers;
    if (liquor == 0) outcome = DealerOutcome::NoLiquor;
    return outcome;
}

}  // namespace

// Dealer sale: every dealer takes his liters; now and then the deal goes
// wrong. A sale or a failed deal takes a day.
void dealerSale(Game& game)
{
    // Formed wide: a big dealer network must not overflow the amounts.
    const long long dealers = game.dealers;
    const long long liquor = game.liquor;
    const long long wanted = recipe::kLitersPerDealer * dealers;

    // No dealers or no liquor is refused whatever the rolls: nothing drawn.
    const bool refused = dealers == 0 || liquor == 0;
    if (!refused || !drawsOnlyForWhatHappens(game)) {
        // Both draws are the dealers': whether the deal goes wrong, and a new dealer.
        game.streetRoll = game.random.rollU8(Roll::Dealers, game.today(), odds::kDealerRollSides);
        game.dealerRoll = game.random.rollU8(Roll::Dealers, game.today(), odds::kNewDealerSides);
        recordAction(game, Verb::Dealers);
    }

    switch (dealerOutcome(game, dealers, liquor, wanted)) {
    case DealerOutcome::Nothing:
        return;
    case DealerOutcome::SellWanted:
        game.liquor = clampI32(liquor - wanted);
        game.money = clampI32(game.money + recipe::kDealerPrice * wanted);
        tell(game, JournalEvent::DealerSoldWanted, {wanted});
        break;
    case DealerOutcome::SellAll:
        game.money = clampI32(game.money + liquor * recipe::kDealerPrice);
        tell(game, JournalEvent::DealerSoldAll, {liquor});
        game.liquor = 0;
        break;
    case DealerOutcome::Failed:
        tell(game, dealers <= 98 ? JournalEvent::DealFailed : JournalEvent::BigDealFailed,
             {liquor, game.money - game.money / 2});
        game.liquor = 0;
        game.money /= 2;  // toward zero
        game.display().showLiquor();
        game.display().showMoney();
        advanceDay(game);
        return;
    case DealerOutcome::NoDealers:
        tell(game, JournalEvent::NoDealers);
        return;
    case DealerOutcome::NoLiquor:
        tell(game, JournalEvent::NoLiquorDealers);
        return;
    }

    // What both sales do last.
    game.history.addSold(liquor - game.liquor);
    game.display().showLiquor();
    game.display().showMoney();
    if (game.dealerRoll < odds::kDealerNewDealerBelow) addDealer(game);
    game.display().showDealers();
    advanceDay(game);
}

// Double chance: all the liquor on one roll; no day passes.
void doubleChance(Game& game)
{
    // Nothing to bet, nothing drawn (the first rules drew all the same).
    std::uint8_t roll = 0;
    if (game.liquor != 0 || !drawsOnlyForWhatHappens(game)) {
        roll = game.random.rollU8(Roll::DoubleChance, game.today(), odds::kDoubleSides);
        recordAction(game, Verb::Double);
    }

    enum class Outcome { Win, Loss, NoLiquor };
    Outcome outcome = Outcome::Win;
    if (roll <= odds::kDoubleWinsUpTo) outcome = Outcome::Win;
    if (roll > odds::kDoubleWinsUpTo) outcome = Outcome::Loss;
    if (game.liquor == 0) outcome = Outcome::NoLiquor;

    switch (outcome) {
    case Outcome::Win:
        game.liquor = clampI32(game.liquor * 2LL);
        tell(game, JournalEvent::DoubleWon, {game.liquor});
        break;
    case Outcome::Loss:
        tell(game, JournalEvent::DoubleLost, {game.liquor});
        game.liquor = 0;
        break;
    case Outcome::NoLiquor:
        tell(game, JournalEvent::NoLiquorDouble);
        break;
    }
    game.display().showLiquor();
}

// Give the money in hand away; the banks keep theirs.
void giveMoneyAway(Game& game)
{
    recordAction(game, Verb::Give);
    tell(game, JournalEvent::GaveAway, {game.money});
    game.money = 0;
    game.display().showMoney();
    game.display().closeCustomer();
}

// Run for it: nine times in ten the player gets away.
void runAway(Game& game)
{
    const std::uint8_t roll = game.random.rollU8(Roll::Running, game.today(), odds::kRunSides);
    recordAction(game, Verb::Run);
    if (roll == odds::kDeathRoll) {
        recordEnd(game, RunOutcome::Died);
        tell(game, JournalEvent::Killed);
        game.inProgress = false;
        game.display().customerKilled();
        return;
    }
    tell(game, JournalEvent::Escaped);
    game.display().closeCustomer();
}

}  // namespace rules
