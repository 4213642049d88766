// The game's clock: the fermentation queue, the day advance with its Monday
// bank settlement, the year turn and the end of the currentGame().
#include "support/controls.h"
#include "support/harness.h"

#include "rules/calendar.h"
#include "rules/ferment_queue.h"
#include "rules/game.h"

#include <QApplication>
#include <QLocale>

using namespace screen;

namespace {

// Tests for the game's clock, run through the game screen: each press of "nästa dag" advances the
// day and weekday, counts down the fermentation queue into mash, turns the year after day 365 and
// ends the game after its last day. The Clock fixture queues each day's two draws, the bank roll
// and then the mafia rate draw, before clicking, because the advance uses them while it runs. The
// weekday lives both in the rules and in a game screen label, and the fixture sets both. On a
// Monday the three bank balances are settled from those two draws, and on other days the draws are
// only stored.
class Clock : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        defaultDraw = 0.5;  // a quiet day: bank roll 51, no customer
    }

    // One "nästa dag" with the day's bank roll and mafia rate drawn as given.
    void nextDay(int bankRoll = 51, double rateDraw = 0.5)
    {
        // The draws have to be queued before the click because the advance uses them while it
        // runs. The first is the bank roll and the second is the mafia rate draw.
        draws({drawForFloor(bankRoll, 100), rateDraw});
        click(kGameScreen, kNextDay);
    }
    void days(int count)
    {
        // Each advance here uses roll 51 and rate draw 0.5, so the days stay free of bank events.
        for (int i = 0; i < count; ++i) nextDay();
    }
    // The game screen lists one row per batch. This gives the days left, and the next helper gives
    // the liters in the same order.
    QStringList queueDays() { return items(kGameScreen, kBatchDays); }
    QStringList queueLiters() { return items(kGameScreen, kBatchLiters); }
    // The weekday as a loaded game may bring it: the rules hold it, the
    // game screen shows it.
    void setWeekday(const QString& weekday)
    {
        // The rules advance from the game's weekday while the tests read the label, so both are
        // set to keep them in agreement.
        currentGame().weekday = weekday;
        control<QLabel>(kGameScreen, kWeekday)->setText(weekday);
    }
};

}  // namespace

// After three days with nothing queued there are no rows and no mash.
TEST_F(Clock, AnEmptyQueueChangesNothing)
{
    startNewGame();
    days(3);
    EXPECT_TRUE(queueDays().isEmpty());
    EXPECT_EQ(currentGame().mash, 0);
}

// A 20-liter batch shows "1" day left after 13 advances and still no mash. The 14th advance
// empties both lists and moves all 20 liters to mash.
TEST_F(Clock, OneBatchFinishesOnItsFourteenthTick)
{
    startNewGame();
    rules::addBatch(currentGame(), 20);
    days(13);
    EXPECT_EQ(queueDays(), QStringList{"1"});
    EXPECT_EQ(queueLiters(), QStringList{"20"});
    EXPECT_EQ(currentGame().mash, 0);
    nextDay();
    EXPECT_TRUE(queueDays().isEmpty());
    EXPECT_TRUE(queueLiters().isEmpty());
    EXPECT_EQ(currentGame().mash, 20);
    EXPECT_EQ(caption(kGameScreen, kMash), QStringLiteral("20"));
}

// Batches added after the given tick (0 = before the first advance); after
// each listed tick the queue shows the given days left and mash the liters.
struct QueueCase {
    const char* name;
    std::vector<std::pair<int, int>> batches;  // (added after tick n, liters)
    std::vector<std::tuple<int, QStringList, int>> checks;  // (after tick n, List1, mash)
};

// The queue rules are worked out from the cases' numbers. In the first case, 20 liters are added
// before tick 1 and 40 after it. After tick 14 they show 0 and 1 with nothing finished, and tick
// 15 finishes both, giving 60. With four batches, the first 10 liters are already in mash after
// tick 14.
TEST_F(Clock, BatchesCountDownAsTheQueueRulesSay)
{
    // Tracing the last case: 10 liters and 20 liters go in at ticks 0 and 1, then 40 and 80 after
    // tick 14. At tick 15 the 20 liters are in mash while the 10-liter batch shows -1. By tick 28
    // only the 10-liter batch is left, at -14, and mash is 20+40+80=140. At tick 29 it finishes,
    // giving 150.
    const QueueCase cases[] = {
        {"two on consecutive days",
         {{0, 20}, {1, 40}},
         {{14, {"0", "1"}, 0}, {15, {}, 60}}},
        {"two five days apart",
         {{0, 20}, {5, 40}},
         {{14, {"0", "5"}, 0}, {15, {"4"}, 20}, {18, {"1"}, 20}, {19, {}, 60}}},
        {"three on consecutive days",
         {{0, 10}, {1, 20}, {2, 40}},
         {{13, {"1", "2", "3"}, 0}, {14, {"1", "2"}, 10}, {15, {"0", "1"}, 10}, {16, {}, 70}}},
        {"four on consecutive days",
         {{0, 10}, {1, 20}, {2, 40}, {3, 80}},
         {{14, {"1", "2", "3"}, 10}, {15, {"1", "2"}, 30}, {16, {"0", "1"}, 30}, {17, {}, 150}}},
        {"a batch left at 0 counts on while three are queued",
         {{0, 10}, {1, 20}, {14, 40}},
         {{14, {"0", "1"}, 0}, {15, {"-1", "13"}, 20}, {16, {"12"}, 30}}},
        // A batch left alone below 0 still finishes: it must never block the
        // queue and lose its mash.
        {"a lone batch below 0 finishes",
         {{0, 10}, {1, 20}, {14, 40}, {14, 80}},
         {{15, {"-1", "13", "13"}, 20}, {27, {"-13", "1", "1"}, 20}, {28, {"-14"}, 140},
          {29, {}, 150}}},
    };
    startNewGame();
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        int lastTick = 0;
        // A case runs only up to its last checked tick, so a batch listed after that tick is never
        // added.
        for (const auto& check : c.checks) lastTick = std::max(lastTick, std::get<0>(check));
        // Mash is reset here and the queue was drained at the end of the previous case, so each
        // case's totals count only its own batches.
        currentGame().mash = 0;
        // Within a tick the order is: advance, then the checks, then the additions. A batch listed
        // at tick n is therefore first counted down by tick n+1.
        for (int tick = 0; tick <= lastTick; ++tick) {
            if (tick > 0) nextDay();
            for (const auto& [after, expectedDays, mash] : c.checks) {
                if (after != tick) continue;
                SCOPED_TRACE(tick);
                EXPECT_EQ(queueDays(), expectedDays);
                // The liters column must have exactly as many rows as the days column.
                EXPECT_EQ(queueLiters().size(), expectedDays.size());
                EXPECT_EQ(currentGame().mash, mash);
            }
            for (const auto& [before, liters] : c.batches)
                if (before == tick) rules::addBatch(currentGame(), liters);
        }
        while (static_cast<int>(currentGame().queue.size()) > 0) nextDay();  // empty for the next case
    }
}

// Starting a new game from the main menu with an empty code box keeps the queue. After 5 days, 9
// are left, and 9 more days bring the 20 liters to mash.
TEST_F(Clock, BatchesOutliveANewGame)
{
    startNewGame();
    rules::addBatch(currentGame(), 20);
    days(5);
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityDone);
    EXPECT_EQ(queueDays(), QStringList{"9"});
    days(9);
    EXPECT_EQ(currentGame().mash, 20);
}

// A new game starts on day 1, a Monday. Eight advances go round the week back to Tisdag and reach
// day 9.
TEST_F(Clock, TheWeekGoesRoundThroughTheMarker)
{
    startNewGame();
    const char* week[] = {"Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag", "Söndag", "Måndag", "Tisdag"};
    for (const char* weekday : week) {
        nextDay();
        EXPECT_EQ(caption(kGameScreen, kWeekday), QString::fromUtf8(weekday));
    }
    EXPECT_EQ(currentGame().day, 9);
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 9"));
}

// An empty weekday is not in the cycle, so it stays empty and no Monday settlement ever reaches
// the 1000 in the neutral bank.
TEST_F(Clock, AnUnknownWeekdayNeverChangesAndNoMondayComes)
{
    startNewGame();
    currentGame().neutralBalance = 1000;
    setWeekday(QString());
    days(10);
    EXPECT_EQ(caption(kGameScreen, kWeekday), QString());
    EXPECT_EQ(currentGame().neutralBalance, 1000);
}

TEST_F(Clock, TheYearTurnsAfterDay365)
{
    startNewGame();
    // Starting from year 2000, the advance from day 365 gives day 1 of 2001.
    currentGame().day = 365;
    nextDay();
    EXPECT_EQ(currentGame().year, 2001);
    EXPECT_EQ(currentGame().day, 1);
    EXPECT_EQ(caption(kGameScreen, kYear), QStringLiteral("År: 2001"));
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 1"));

    // A day beyond the year (only a loaded game has one) never turns it.
    currentGame().day = 400;
    nextDay();
    EXPECT_EQ(currentGame().day, 401);
    EXPECT_EQ(currentGame().year, 2001);
    // The calendar stops at its limit instead of wrapping.
    currentGame().day = 32767;
    nextDay();
    EXPECT_EQ(currentGame().day, 32767);
}

// Each case holds the starting balances, the day's two draws, the expected balances and the
// message boxes in the order they appear.
struct MondayCase {
    const char* name;
    int neutral, smulle, mafia;
    int bankRoll;
    double rateDraw;
    int expectNeutral, expectSmulle, expectMafia;
    QStringList expectMessages;
};

TEST_F(Clock, MondaySettlesTheBanks)
{
    // The Swedish locale makes the rate print with a decimal comma, as in "23,45%".
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const QString halved = QStringLiteral(
        "Smul som äger SmulleBanken har dålig ekonomi så han bestämmer sig för att ta hälften av dina pengar.");
    const QString doubled = QStringLiteral(
        "Smul som äger SmulleBanken bestämmer sig för att dubbla ditt kapital i hans bank.");
    const QString emptied = QStringLiteral(
        "Du har otur Buffeln bestämmer sig för att ta alla pengarna du har i hans bank.");
    // Worked numbers: the neutral bank gives 1000→1020 and SmulleBanken gives 1000→1100. A halving
    // gives 5000→2500→2750 with interest, and 5001 also ends at 2750. A doubling gives
    // 2000→4000→4400. The mafia bank at 23,45% gives 1000→1234.5, which rounds to the even 1234,
    // and at 50% gives 1500. A balance of 1 stays 1. Balances near the top stop at 2147483647.
    const MondayCase cases[] = {
        {"fixed interest", 1000, 1000, 0, 51, 0.5, 1020, 1100, 0, {}},
        {"a balance of 1 earns nothing", 1, 1, 1, 51, 0.5, 1, 1, 1, {}},
        {"halved to 1: no message, no interest", 0, 3, 0, 57, 0.5, 0, 1, 0, {}},
        {"halved with the message, then interest", 0, 5000, 0, 55, 0.5, 0, 2750, 0, {halved}},
        {"halved at roll 60", 0, 5001, 0, 60, 0.5, 0, 2750, 0, {halved}},
        {"doubled, then interest", 0, 2000, 0, 68, 0.5, 0, 4400, 0, {doubled}},
        {"the mafia empties its bank", 0, 0, 100, 28, 0.5, 0, 0, 0, {emptied}},
        {"the mafia rate, ties to even", 0, 0, 1000, 29, 0.449, 0, 0, 1234,
         {QStringLiteral("Du har nu 1234 kr i Buffelns Maffia bank. räntan den här Måndagen är 23,45%.")}},
        {"the event message comes before the interest message", 0, 2000, 1000, 68, 0.98, 0, 4400, 1500,
         {doubled, QStringLiteral("Du har nu 1500 kr i Buffelns Maffia bank. räntan den här Måndagen är 50%.")}},
        {"nothing stops past the top", 2147483000, 2147483000, 2147483000, 68, 0.5,
         2147483647, 2147483647, 2147483647,
         {doubled, QStringLiteral("Du har nu 2147483647 kr i Buffelns Maffia bank. räntan den här Måndagen är 26%.")}},
    };
    startNewGame();
    for (const MondayCase& c : cases) {
        SCOPED_TRACE(c.name);
        currentGame().neutralBalance = c.neutral;
        currentGame().smulleBalance = c.smulle;
        currentGame().mafiaBalance = c.mafia;
        // Setting Sunday makes this advance land on Monday, which is the only day that settles.
        setWeekday(QStringLiteral("Söndag"));
        // Messages are cleared for each case because the expected list is compared whole.
        messages.clear();
        nextDay(c.bankRoll, c.rateDraw);
        EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Måndag"));
        EXPECT_EQ(currentGame().bankRoll, c.bankRoll);
        EXPECT_EQ(currentGame().neutralBalance, c.expectNeutral);
        EXPECT_EQ(currentGame().smulleBalance, c.expectSmulle);
        EXPECT_EQ(currentGame().mafiaBalance, c.expectMafia);
        EXPECT_EQ(messages, c.expectMessages);
    }
}

TEST_F(Clock, OtherDaysOnlyDrawTheRolls)
{
    startNewGame();
    currentGame().neutralBalance = 1000;
    currentGame().smulleBalance = 5000;
    currentGame().mafiaBalance = 1000;
    nextDay(28, 0.449);  // Monday to Tuesday: roll 28 would empty the mafia bank on a Monday
    EXPECT_EQ(currentGame().bankRoll, 28);
    // Draw 0.449 gives the same 23,45% as on a Monday, so the rate is drawn and stored every day,
    // even when nothing is paid.
    EXPECT_EQ(currentGame().mafiaRate, rules::Currency::fromRaw(2345));
    EXPECT_EQ(currentGame().neutralBalance, 1000);
    EXPECT_EQ(currentGame().smulleBalance, 5000);
    EXPECT_EQ(currentGame().mafiaBalance, 1000);
    EXPECT_TRUE(messages.isEmpty());
}

// A whole game of each length ends on its last advance, showing the name,
// money and dealers of the game that has just ended.
TEST_F(Clock, EveryGameLengthEndsOnItsLastAdvance)
{
    // The identity screen's buttons Command3 to Command6 choose games of 1, 2, 3 and 5 years.
    const std::pair<const char*, int> lengths[] = {{"Command3", 1}, {"Command4", 2}, {"Command5", 3},
                                                    {"Command6", 5}};
    start();
    bool first = true;
    for (const auto& [button, years] : lengths) {
        SCOPED_TRACE(years);
        if (!first) form(kMainMenu)->show();  // as after a death in the street
        first = false;
        click(kMainMenu, kMenuNewGame);
        click(kIdentityScreen, button);
        click(kIdentityScreen, kIdentityDone);
        // The money and dealers differ for each length, so the end screen must show the game that
        // just ended and not an earlier one.
        currentGame().money = 12345 + years;
        currentGame().dealers = static_cast<std::int16_t>(years);
        // The game starts on day 1, so 365×years−1 advances leave it one day short and still
        // running.
        for (int advance = 1; advance < 365 * years; ++advance) nextDay();
        ASSERT_TRUE(form(kGameScreen)->isVisible());
        ASSERT_TRUE(form(kEndScreen) == nullptr || !form(kEndScreen)->isVisible());
        nextDay();
        EXPECT_EQ(currentGame().year, 2000 + years);
        ASSERT_NE(form(kEndScreen), nullptr);
        EXPECT_TRUE(form(kEndScreen)->isVisible());
        EXPECT_FALSE(form(kGameScreen)->isVisible());
        EXPECT_EQ(form(kEndScreen)->windowTitle(), QStringLiteral("Grattis Du klarade dig till slutet"));
        EXPECT_EQ(caption(kEndScreen, kEndName), QStringLiteral("Snok"));
        EXPECT_EQ(caption(kEndScreen, kEndMoney), QString::number(12345 + years));
        // On the end screen, Label5 is expected to show the dealer count, which is set to the
        // number of years.
        EXPECT_EQ(caption(kEndScreen, "Label5"), QString::number(years));
        form(kEndScreen)->hide();
    }
}

TEST_F(Clock, TheYear2005EndsAnyGameAndTheEndScreenEndsTheProgram)
{
    startNewGame();
    // A one-year game moved to day 365 of 2004: the turn to 2005 ends it whatever its length.
    currentGame().gameYears = 1;
    currentGame().year = 2004;
    currentGame().day = 365;
    currentGame().neutralBalance = 5000;  // money in the banks is not counted
    nextDay();
    ASSERT_TRUE(form(kEndScreen) && form(kEndScreen)->isVisible());
    // 7000 is a new game's money. The 5000 in the neutral bank is not added.
    EXPECT_EQ(caption(kEndScreen, kEndMoney), QStringLiteral("7000"));
    click(kEndScreen, kEndQuit);
    EXPECT_TRUE(programEnded);
}
