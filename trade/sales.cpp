// The sales panel: selling on the street, selling to the dealers and the
// double-or-nothing bet. Each handler draws its rolls, picks its outcome by
// a fixed list of rules (the last rule that applies decides) and then
// carries the outcome out step by step.

#include "core/game_state.h"
#include "core/history.h"
#include "core/module1.h"
#include "trade/trade.h"
#include "ui/form2.h"
#include "ui/services.h"

using core::numberToText;

namespace trade {
namespace {

const QString kNewDealer = QStringLiteral(" Du har fixat en ny langare.");

// A new dealer, stopping at the field's limit.
void addDealer()
{
    game.dealers = core::clampI16(game.dealers + 1LL);
    services::messageBox(kNewDealer);
}

}  // namespace

void Command9_Click()
{
    Form2& screen = form2();
    screen.openPanel(Form2::Panel::Sales, QStringLiteral("S ä l j a  s p r i t"),
                     QStringLiteral("bilder\\sprit.gif"));
    screen.Label27->setText(QStringLiteral(
        "Du kan max sälja 15 liter mellan Söndag -Torsdag på Fredag och Lördag kan du sälja max 25liter."));
    screen.Label28->setText(QStringLiteral("Langarna tar max 5 liter som dom köper för 100kr litern."));
    screen.Label29->setText(QStringLiteral(
        "Dubbel Chansen här har du ca 50 % chans att dubbla antal liter sprit som du har."));
}

// Street sale: 150 kr a liter, one day; the police now and then.
void Command18_Click()
{
    Form2& screen = form2();

    game.streetRoll = services::rollU8(15);
    game.dealerRoll = services::rollU8(100);
    game.streetLiters = services::rollU8(20);

    enum class Outcome { SellRolled, SellAll, Raid, NoLiquor };
    Outcome outcome = Outcome::SellRolled;
    if (game.liquor >= game.streetLiters) outcome = Outcome::SellRolled;
    if (game.liquor < game.streetLiters) outcome = Outcome::SellAll;
    if (game.streetRoll == 7) outcome = Outcome::Raid;
    if (game.liquor == 0) outcome = Outcome::NoLiquor;

    switch (outcome) {
    case Outcome::SellRolled:
    case Outcome::SellAll: {
        const std::int32_t sold = outcome == Outcome::SellRolled ? game.streetLiters : game.liquor;
        game.money = core::clampI32(game.money + 150LL * sold);
        screen.Label7->setText(numberToText(game.money));
        services::messageBox(QStringLiteral("Grattis!! Du har sålt ") + numberToText(sold) +
                             QStringLiteral(" Liter."));
        game.liquor -= sold;
        history::addSold(sold);
        screen.Label8->setText(numberToText(game.liquor));
        if (game.dealerRoll < 15) addDealer();
        screen.Label11->setText(numberToText(game.dealers));
        AdvanceDay();
        break;
    }
    case Outcome::Raid:
        services::messageBox(QStringLiteral("Oj!!! Polisen tar all din sprit."));
        game.liquor = 0;
        screen.Label8->setText(numberToText(game.liquor));
        screen.showDay();
        break;
    case Outcome::NoLiquor:
        services::messageBox(QStringLiteral("Du har ingen sprit!!!"));
        screen.showDay();
        break;
    }
}

// Dealer sale: every dealer takes 5 liters at 100 kr; now and then the deal
// goes wrong. A sale or a failed deal takes a day.
void Command19_Click()
{
    Form2& screen = form2();

    game.streetRoll = services::rollU8(40);
    game.dealerRoll = services::rollU8(100);

    // Formed wide: a big dealer network must not overflow the amounts.
    const long long dealers = game.dealers;
    const long long liquor = game.liquor;
    const long long wanted = 5 * dealers;

    enum class Outcome { Nothing, Failed, SellWanted, SellAll, NoDealers, NoLiquor };
    Outcome outcome = Outcome::Nothing;
    if (game.streetRoll < 2 && liquor > 0 && dealers > 0) outcome = Outcome::Failed;
    // A roll of 2 sells like the rolls above it.
    if (game.streetRoll >= 2 && liquor >= wanted && dealers > 0) outcome = Outcome::SellWanted;
    if (game.streetRoll >= 2 && liquor < wanted && dealers > 0) outcome = Outcome::SellAll;
    if (game.streetRoll < 5 && liquor > 0 && dealers >= 100) outcome = Outcome::Failed;
    if (dealers == 0) outcome = Outcome::NoDealers;
    if (liquor == 0) outcome = Outcome::NoLiquor;

    switch (outcome) {
    case Outcome::Nothing:
        return;
    case Outcome::SellWanted:
        game.liquor = core::clampI32(liquor - wanted);
        game.money = core::clampI32(game.money + 500 * dealers);
        services::messageBox(QStringLiteral("Grattis Du har sålt ") + numberToText(wanted) +
                             QStringLiteral(" liter sprit."));
        break;
    case Outcome::SellAll:
        game.money = core::clampI32(game.money + liquor * 100);
        services::messageBox(QStringLiteral("Du har sålt ") + numberToText(liquor) +
                             QStringLiteral(" liter sprit"));
        game.liquor = 0;
        break;
    case Outcome::Failed:
        services::messageBox(dealers <= 98
                                 ? QStringLiteral("Oj!! Du mister all sprit plus hälften av alla pengarn.")
                                 : QStringLiteral("Problem!! Du mister all sprit plus hälften av alla pengarn."));
        game.liquor = 0;
        game.money /= 2;  // toward zero
        screen.Label8->setText(numberToText(game.liquor));
        screen.Label7->setText(numberToText(game.money));
        AdvanceDay();
        return;
    case Outcome::NoDealers:
        services::messageBox(QStringLiteral("Du känner ingen langare."));
        return;
    case Outcome::NoLiquor:
        services::messageBox(QStringLiteral("Du har ingen sprit att sälja"));
        return;
    }

    // What both sales do last.
    history::addSold(liquor - game.liquor);
    screen.Label8->setText(numberToText(game.liquor));
    screen.Label7->setText(numberToText(game.money));
    if (game.dealerRoll < 5) addDealer();
    screen.Label11->setText(numberToText(game.dealers));
    AdvanceDay();
}

// Double chance: all the liquor on one roll; no day passes.
void Command20_Click()
{
    const std::uint8_t roll = services::rollU8(10);

    enum class Outcome { Win, Loss, NoLiquor };
    Outcome outcome = Outcome::Win;
    if (roll <= 5) outcome = Outcome::Win;
    if (roll > 5) outcome = Outcome::Loss;
    if (game.liquor == 0) outcome = Outcome::NoLiquor;

    switch (outcome) {
    case Outcome::Win:
        game.liquor = core::clampI32(game.liquor * 2LL);
        services::messageBox(QStringLiteral("Grattis Du vann!!!"));
        break;
    case Outcome::Loss:
        services::messageBox(QStringLiteral("Loser!!!!"));
        game.liquor = 0;
        break;
    case Outcome::NoLiquor:
        services::messageBox(QStringLiteral("Du har ingen sprit att satsa."));
        break;
    }
    form2().Label8->setText(numberToText(game.liquor));
}

}  // namespace trade
