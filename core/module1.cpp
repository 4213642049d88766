#include "core/module1.h"

#include "core/banks.h"
#include "core/calendar.h"
#include "core/display.h"
#include "core/ferment_queue.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/odds.h"
#include "core/random.h"
#include "core/still_models.h"
#include "core/translation.h"

using rules::display;

namespace {

bool inProgress = false;

// What the start-up and a new game both set.
void commonDefaults()
{
    game.yeastFloor = 0;
    game.sugarFloor = 0;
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
}

// Balance plus interest in double precision, to the nearest krona.
std::int32_t withInterest(std::int32_t balance, double rate)
{
    const double result = core::roundHalfEven(balance + balance * rate);
    return core::clampTo<std::int32_t>(result);
}

void endGame()
{
    inProgress = false;  // an ended game is not kept when it is left
    display().showEndScreen();
}

// The Monday bank event, by the day's bank roll.
void mondayBankEvent()
{
    using namespace settlement;
    if (game.bankRoll >= kMafiaTakesFirst && game.bankRoll <= kMafiaTakesLast) {
        if (game.mafiaBalance > 1) {
            display().message(QCoreApplication::translate(
                "Day", "Du har otur Buffeln bestämmer sig för att ta alla pengarna du har i hans bank."));
            game.mafiaBalance = 0;
        }
    } else if (game.bankRoll == kSmulleDoubles) {
        if (game.smulleBalance > 1) {
            display().message(QCoreApplication::translate(
                "Day", "Smul som äger SmulleBanken bestämmer sig för att dubbla ditt kapital i hans bank."));
            game.smulleBalance = core::clampI32(2LL * game.smulleBalance);
        }
    } else if (game.bankRoll >= kSmulleHalvesFirst && game.bankRoll <= kSmulleHalvesLast) {
        if (game.smulleBalance > 1) {
            game.smulleBalance /= 2;
            if (game.smulleBalance > 1)
                display().message(QCoreApplication::translate(
                    "Day", "Smul som äger SmulleBanken har dålig ekonomi så han bestämmer sig för att ta hälften av dina pengar."));
        }
    }
}

// The mafia bank's interest and its message, on a Monday.
void mondayMafiaInterest()
{
    if (game.mafiaBalance > 1) {
        const core::Currency balance = core::Currency::fromWhole(game.mafiaBalance);
        game.mafiaBalance = core::clampI32((balance + game.mafiaRate * game.mafiaBalance).roundToWhole());
    }
    if (game.mafiaBalance > 1) {
        display().message(QCoreApplication::translate("Day", "Du har nu ") + core::numberToText(game.mafiaBalance) +
                          QCoreApplication::translate("Day", " kr i Buffelns Maffia bank. räntan den här Måndagen är ") +
                          (game.mafiaRate * 100).toText() + QStringLiteral("%."));
    }
}

}  // namespace

void StartUpDefaults()
{
    commonDefaults();
    game.gameYears = 5;
}

void ResetGame()
{
    commonDefaults();
    game.yeast = 0;
    game.sugar = 0;
    game.cabbage = 0;
    history::reset();

    // The first new game of a run creates the game screen here.
    display().showNameWithHeading();
    display().showPortrait(QStringLiteral("logos\\001\\001.jpg"));
    rules::showStatus(stillStatusText(0));
    // A new game shows its own day at once.
    display().showDay();

    game.gameYears = 5;
    // ...and the identity screen, whose creation enters the game folder.
    display().showNewIdentityScreen();
}

void AdvanceDay()
{
    // 1. The fermentation tick.
    FermentQueue::Tick();

    // 2. The day.
    game.day = core::clampI16(game.day + 1LL);
    display().showDay();

    // 3. The weekday.
    calendar::stepWeekday();
    display().showWeekday();
    const bool monday = calendar::isMonday();

    // 4. The mash line.
    display().showMash();

    // 5. The bank roll, every day.
    game.bankRoll = 0;
    game.bankRoll = static_cast<std::uint8_t>(core::clampTo<std::uint8_t>(
        core::floorOf(rules::draw() * settlement::kBankRollSides + 1)));

    // 6. The Monday bank event.
    if (monday) mondayBankEvent();

    // 7. The mafia rate, every day.
    game.mafiaRate = core::Currency();
    game.mafiaRate = core::Currency::fromDouble(rules::draw() * settlement::kMafiaRateSpread +
                                                settlement::kMafiaRateLowest);

    // 8. and 9. The mafia bank's interest and message.
    if (monday) mondayMafiaInterest();

    // 10. and 11. Interest at NeutralBanken and SmulleBanken.
    if (monday && game.neutralBalance > 1)
        game.neutralBalance = withInterest(game.neutralBalance, settlement::kNeutralInterest);
    if (monday && game.smulleBalance > 1)
        game.smulleBalance = withInterest(game.smulleBalance, settlement::kSmulleInterest);

    // 12. and 13. The year turn.
    if (game.day == 366) game.year = core::clampI16(game.year + 1LL);
    display().showYear();
    if (game.day == 366) game.day = 1;
    display().showDay();

    history::recordDay(game);

    // 14. The end of the game.
    if (game.year == 2005) endGame();
    static const std::pair<int, int> ends[] = {{1, 2001}, {2, 2002}, {3, 2003}};
    for (const auto& [years, lastYear] : ends)
        if (game.gameYears == years && game.year == lastYear) endGame();

    // 15. The aggressive customer.
    RollDanger();
}

void RollDanger()
{
    const std::int16_t roll = rules::rollI16(odds::kDangerSides);
    if (roll == odds::kDangerRoll) display().openDanger();
}

namespace rules {

void showStatus(const QString& stillLine)
{
    if (!stillLine.isEmpty()) display().showStillLine(stillLine);
    display().showYear();
    display().showMoney();
    display().showLiquor();
    display().showMash();
    display().showDealers();
}

void setGameInProgress(bool value) { inProgress = value; }

bool gameInProgress() { return inProgress; }

}  // namespace rules
