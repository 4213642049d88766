/*
 * Carries out the selling and danger actions: the street sale, the dealer sale, the double chance,
 * and the two answers to the aggressive customer. Each action rolls first through the rules'
 * random source, then picks one outcome from checks laid out so that the last one that applies
 * wins. It then changes the shared game state and asks the display to redraw the fields it
 * touched. The street roll is stored in the game state and the dealer rules read it from there, so
 * a dealer sale must roll before it decides. Sales and failed dealer deals end with AdvanceDay; a
 * raid, the double chance and the customer answers do not.
 */
#include "core/trade_rules.h"

#include "core/display.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/module1.h"
#include "core/odds.h"
#include "core/random.h"
#include "core/recipe.h"
#include "core/translation.h"

using core::numberToText;

namespace rules {
namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools; it stays untranslated here and
// is handed with its context to core::shown when it is displayed.
const QString kNewDealer = QStringLiteral(QT_TRANSLATE_NOOP("Trade", " Du har fixat en ny langare."));

// A new dealer, stopping at the field's limit.
void addDealer()
{
    // The +1 is done in long long, so the sum itself cannot overflow before clampI16 sees it.
    game.dealers = core::clampI16(game.dealers + 1LL);
    display().message(core::shown("Trade", kNewDealer));
}

}  // namespace

// Street sale: one day; the police now and then.
void streetSale()
{
    // All three rolls are taken on every press, even with no liquor, so each street sale always
    // uses three draws in this order.
    game.streetRoll = rollU8(odds::kStreetRollSides);
    game.dealerRoll = rollU8(odds::kNewDealerSides);
    game.streetLiters = rollU8(odds::kStreetLitersSides);

    enum class Outcome { SellRolled, SellAll, Raid, NoLiquor };
    Outcome outcome = Outcome::SellRolled;
    // Each later match overwrites the earlier one: no liquor beats a raid, and a raid beats either
    // sale. With 5 liters on hand and a liters roll of 8 the outcome is SellAll and 5 liters are
    // sold; a police roll would turn it into a raid, and 0 liters into NoLiquor.
    if (game.liquor >= game.streetLiters) outcome = Outcome::SellRolled;
    if (game.liquor < game.streetLiters) outcome = Outcome::SellAll;
    if (game.streetRoll == odds::kPoliceRoll) outcome = Outcome::Raid;
    if (game.liquor == 0) outcome = Outcome::NoLiquor;

    switch (outcome) {
    case Outcome::SellRolled:
    case Outcome::SellAll: {
        const std::int32_t sold = outcome == Outcome::SellRolled ? game.streetLiters : game.liquor;
        // The price times the liters is formed in long long and clamped before it is stored, so a
        // large sale cannot wrap the money.
        game.money = core::clampI32(game.money + static_cast<long long>(recipe::kStreetPrice) * sold);
        display().showMoney();
        display().message(QCoreApplication::translate("Trade", "Grattis!! Du har sålt ") + numberToText(sold) + QCoreApplication::translate("Trade", " Liter."));
        // In both sale cases sold is either the rolled amount, when the stock covers it, or the
        // whole stock, so liquor never ends below zero.
        game.liquor -= sold;
        history::addSold(sold);
        display().showLiquor();
        // The dealer roll only counts after a sale; a raid or an empty stock ignores it.
        if (game.dealerRoll < odds::kStreetNewDealerBelow) addDealer();
        display().showDealers();
        AdvanceDay();
        break;
    }
    case Outcome::Raid:
        display().message(QCoreApplication::translate("Trade", "Oj!!! Polisen tar all din sprit."));
        // A raid takes the liquor but not the money, and it only redraws the day without calling
        // AdvanceDay.
        game.liquor = 0;
        display().showLiquor();
        display().showDay();
        break;
    case Outcome::NoLiquor:
        display().message(QCoreApplication::translate("Trade", "Du har ingen sprit!!!"));
        display().showDay();
        break;
    }
}

namespace {

enum class DealerOutcome { Nothing, Failed, SellWanted, SellAll, NoDealers, NoLiquor };

// The dealer sale's rules, in order; the last that applies decides.
DealerOutcome dealerOutcome(long long dealers, long long liquor, long long wanted)
{
    DealerOutcome outcome = DealerOutcome::Nothing;
    // game.streetRoll is read from the game state, not passed in, so dealerSale's roll must
    // already be stored. Because the last match wins, a big network's low roll overrides a sale
    // from the rules above, and an empty stock overrides no dealers when both are zero. For
    // positive counts one of the first three rules always matches, so Nothing survives only when
    // dealers or liquor is negative.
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
void dealerSale()
{
    game.streetRoll = rollU8(odds::kDealerRollSides);
    game.dealerRoll = rollU8(odds::kNewDealerSides);

    // Formed wide: a big dealer network must not overflow the amounts.
    const long long dealers = game.dealers;
    const long long liquor = game.liquor;
    // wanted grows with the dealer count: with 3 dealers it is three times kLitersPerDealer, and a
    // stock that cannot cover it is sold whole instead.
    const long long wanted = recipe::kLitersPerDealer * dealers;

    // Nothing returns without a message, a redraw or a day passing.
    switch (dealerOutcome(dealers, liquor, wanted)) {
    case DealerOutcome::Nothing:
        return;
    case DealerOutcome::SellWanted:
        game.liquor = core::clampI32(liquor - wanted);
        game.money = core::clampI32(game.money + recipe::kDealerPrice * wanted);
        display().message(QCoreApplication::translate("Trade", "Grattis Du har sålt ") + numberToText(wanted) +
                          QCoreApplication::translate("Trade", " liter sprit."));
        break;
    case DealerOutcome::SellAll:
        game.money = core::clampI32(game.money + liquor * recipe::kDealerPrice);
        display().message(QCoreApplication::translate("Trade", "Du har sålt ") + numberToText(liquor) + QCoreApplication::translate("Trade", " liter sprit"));
        game.liquor = 0;
        break;
    case DealerOutcome::Failed:
        display().message(dealers <= 98
                              ? QCoreApplication::translate("Trade", "Oj!! Du mister all sprit plus hälften av alla pengarn.")
                              : QCoreApplication::translate("Trade", "Problem!! Du mister all sprit plus hälften av alla pengarn."));
        game.liquor = 0;
        game.money /= 2;  // toward zero
        display().showLiquor();
        display().showMoney();
        // A failed deal passes a day but returns here, so it skips the sold-liters history and the
        // chance of a new dealer.
        AdvanceDay();
        return;
    case DealerOutcome::NoDealers:
        display().message(QCoreApplication::translate("Trade", "Du känner ingen langare."));
        return;
    case DealerOutcome::NoLiquor:
        display().message(QCoreApplication::translate("Trade", "Du har ingen sprit att sälja"));
        return;
    }

    // What both sales do last.
    history::addSold(liquor - game.liquor);
    // The history line just above subtracts what is left from liquor, the stock before the sale,
    // which gives wanted for SellWanted and the whole stock for SellAll.
    display().showLiquor();
    display().showMoney();
    // Only the two sales reach this point, so a new dealer can only come from a sale that went
    // through.
    if (game.dealerRoll < odds::kDealerNewDealerBelow) addDealer();
    display().showDealers();
    AdvanceDay();
}

// Double chance: all the liquor on one roll; no day passes.
void doubleChance()
{
    // The roll is taken even with no liquor, so every press uses one draw.
    const std::uint8_t roll = rollU8(odds::kDoubleSides);

    enum class Outcome { Win, Loss, NoLiquor };
    Outcome outcome = Outcome::Win;
    if (roll <= odds::kDoubleWinsUpTo) outcome = Outcome::Win;
    if (roll > odds::kDoubleWinsUpTo) outcome = Outcome::Loss;
    if (game.liquor == 0) outcome = Outcome::NoLiquor;

    switch (outcome) {
    case Outcome::Win:
        // Doubling is done in long long and clamped, so a big stock stops at the int32 limit
        // instead of wrapping.
        game.liquor = core::clampI32(game.liquor * 2LL);
        display().message(QCoreApplication::translate("Trade", "Grattis Du vann!!!"));
        break;
    case Outcome::Loss:
        display().message(QCoreApplication::translate("Trade", "Loser!!!!"));
        game.liquor = 0;
        break;
    case Outcome::NoLiquor:
        display().message(QCoreApplication::translate("Trade", "Du har ingen sprit att satsa."));
        break;
    }
    display().showLiquor();
}

// Give the money in hand away; the banks keep theirs.
void giveMoneyAway()
{
    // The message is built before the money is zeroed, so it names the amount given away.
    display().message(QCoreApplication::translate("Trade", "Du ger bort ") + numberToText(game.money) +
                      QCoreApplication::translate("Trade", " till den skabbiga kunden."));
    game.money = 0;
    display().showMoney();
    display().closeDanger();
}

// Run for it: nine times in ten the player gets away.
void runAway()
{
    const std::uint8_t roll = rollU8(odds::kRunSides);
    if (roll == odds::kDeathRoll) {
        display().message(QCoreApplication::translate("Trade", "OTUR!! Du blir huggen till döds av den aggressiva kunden."));
        // The game is marked over before the death screen is asked for.
        setGameInProgress(false);
        display().dangerDeath();
        return;
    }
    display().message(QCoreApplication::translate("Trade", "TUR!! Du sprang ifrån den aggressiva kunden."));
    // Escaping closes the danger panel the same way giving the money away does.
    display().closeDanger();
}

}  // namespace rules
