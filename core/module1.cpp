#include "core/module1.h"

#include "core/ferment_queue.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/still_models.h"
#include "saves/saves.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/services.h"
#include "ui/slutet.h"

#include <cmath>

using core::numberToText;

void ResetGame()
{
    game.yeastFloor = 0;
    game.sugarFloor = 0;
    game.yeast = 0;
    game.sugar = 0;
    game.cabbage = 0;
    game.identity = 1;
    game.money = 7000;
    game.dealers = 0;
    game.mash = 0;
    game.liquor = 0;
    game.stillModel = 0;
    game.stillUses = 0;
    game.day = 1;
    game.year = 2000;
    game.neutralBalance = 0;
    game.smulleBalance = 0;
    game.mafiaBalance = 0;
    game.playerName = QStringLiteral("0");
    history::reset();

    // The first new game of a run creates the game screen here.
    Form2& screen = form2();
    screen.Label1->setText(QStringLiteral("Namn: ") + game.playerName);
    screen.Image1->LoadPicture(QStringLiteral("logos\\001\\001.jpg"));
    screen.Label10->setText(stillStatusText(0));
    screen.showYear();
    screen.Label7->setText(numberToText(game.money));
    screen.Label8->setText(numberToText(game.liquor));
    screen.Label9->setText(numberToText(game.mash));
    screen.Label11->setText(numberToText(game.dealers));
    // A new game shows its own day at once.
    screen.showDay();

    game.gameYears = 5;
    // ...and the identity screen, whose creation enters the game folder.
    Form3& identity = form3();
    identity.Label4->setText(QStringLiteral("5år"));
    // The identity on show matches identity 1.
    identity.showIdentity(1);
}

namespace {

const QString kMonday = QStringLiteral("Måndag");

// One step forward in the week; Sunday becomes Monday through the marker.
void stepWeekday(QLabel& label)
{
    static const std::pair<QString, QString> steps[] = {
        {QStringLiteral("Söndag"), QStringLiteral("skrot")},
        {QStringLiteral("Lördag"), QStringLiteral("Söndag")},
        {QStringLiteral("Fredag"), QStringLiteral("Lördag")},
        {QStringLiteral("Torsdag"), QStringLiteral("Fredag")},
        {QStringLiteral("Onsdag"), QStringLiteral("Torsdag")},
        {QStringLiteral("Tisdag"), QStringLiteral("Onsdag")},
        {QStringLiteral("Måndag"), QStringLiteral("Tisdag")},
        {QStringLiteral("skrot"), QStringLiteral("Måndag")},
    };
    for (const auto& [from, to] : steps)
        if (label.text() == from) label.setText(to);
}

// Balance plus interest in double precision, to the nearest krona.
std::int32_t withInterest(std::int32_t balance, double rate)
{
    const double result = core::roundHalfEven(balance + balance * rate);
    return core::clampTo<std::int32_t>(result);
}

void showEndScreen()
{
    saves::setGameInProgress(false);  // an ended game is not saved on leaving
    slutet& end = slutetForm();
    end.Load();  // the figures of the game that has just ended
    end.showReport();
    end.Show();
    form2().Hide();
}

}  // namespace

void AdvanceDay()
{
    Form2& screen = form2();

    // 1. The fermentation tick.
    FermentQueue::Tick();

    // 2. The day.
    game.day = core::clampI16(game.day + 1LL);
    screen.showDay();

    // 3. The weekday.
    stepWeekday(*screen.Label20);
    const bool monday = screen.Label20->text() == kMonday;

    // 4. The mash label.
    screen.Label9->setText(numberToText(game.mash));

    // 5. The bank roll, every day.
    game.bankRoll = 0;
    game.bankRoll = static_cast<std::uint8_t>(
        core::clampTo<std::uint8_t>(core::floorOf(services::draw() * 100 + 1)));

    // 6. The Monday bank event.
    if (monday) {
        if (game.bankRoll >= 1 && game.bankRoll <= 28) {
            if (game.mafiaBalance > 1) {
                services::messageBox(QStringLiteral(
                    "Du har otur Buffeln bestämmer sig för att ta alla pengarna du har i hans bank."));
                game.mafiaBalance = 0;
            }
        } else if (game.bankRoll == 68) {
            if (game.smulleBalance > 1) {
                services::messageBox(QStringLiteral(
                    "Smul som äger SmulleBanken bestämmer sig för att dubbla ditt kapital i hans bank."));
                game.smulleBalance = core::clampI32(2LL * game.smulleBalance);
            }
        } else if (game.bankRoll >= 55 && game.bankRoll <= 60) {
            if (game.smulleBalance > 1) {
                game.smulleBalance /= 2;
                if (game.smulleBalance > 1)
                    services::messageBox(QStringLiteral(
                        "Smul som äger SmulleBanken har dålig ekonomi så han bestämmer sig för att ta hälften av dina pengar."));
            }
        }
    }

    // 7. The mafia rate, every day.
    game.mafiaRate = core::Currency();
    game.mafiaRate = core::Currency::fromDouble(services::draw() * 0.5 + 0.01);

    // 8. Mafia interest.
    if (monday && game.mafiaBalance > 1) {
        const core::Currency balance = core::Currency::fromWhole(game.mafiaBalance);
        game.mafiaBalance = core::clampI32((balance + game.mafiaRate * game.mafiaBalance).roundToWhole());
    }

    // 9. The mafia bank's message.
    if (monday && game.mafiaBalance > 1) {
        services::messageBox(QStringLiteral("Du har nu ") + numberToText(game.mafiaBalance) +
                             QStringLiteral(" kr i Buffelns Maffia bank. räntan den här Måndagen är ") +
                             (game.mafiaRate * 100).toText() + QStringLiteral("%."));
    }

    // 10. and 11. Interest at NeutralBanken and SmulleBanken.
    if (monday && game.neutralBalance > 1) game.neutralBalance = withInterest(game.neutralBalance, 0.02);
    if (monday && game.smulleBalance > 1) game.smulleBalance = withInterest(game.smulleBalance, 0.1);

    // 12. and 13. The year turn.
    if (game.day == 366) game.year = core::clampI16(game.year + 1LL);
    screen.showYear();
    if (game.day == 366) game.day = 1;
    screen.showDay();

    history::recordDay(game);

    // 14. The end of the game.
    if (game.year == 2005) showEndScreen();
    static const std::pair<int, int> ends[] = {{1, 2001}, {2, 2002}, {3, 2003}};
    for (const auto& [years, lastYear] : ends)
        if (game.gameYears == years && game.year == lastYear) showEndScreen();

    // 15. The aggressive customer.
    RollDanger();
}
