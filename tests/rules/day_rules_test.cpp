// The day advance on the rules alone: the order of what a day shows, the
// Monday settlement, the fermentation queue and the end of the game.
#include "rules_fixture.h"

#include <QLocale>
#include <vector>

TEST_F(Rules, ADayAsksForItsLinesInTheDaysOrder)
{
    game.weekday = QStringLiteral("Tisdag");
    draws({0.5, 0.5, 0.5});  // bank roll, mafia rate, the customer
    rules::nextDay(game);
    // The expected lines show the order of one day: the fermentation queue first, the weekday
    // after the day, the mash before the year, and the day line again last.
    EXPECT_EQ(shown.seen, (QStringList{"queue", "day", "weekday", "mash", "year", "day"}));
    // One advance moves the fixture's game on to day 2.
    EXPECT_EQ(game.day, 2);
    EXPECT_EQ(game.weekday, QStringLiteral("Onsdag"));
}

TEST_F(Rules, TheWeekGoesRoundThroughItsMarkerDay)
{
    const char* week[] = {"Måndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag", "Söndag", "Måndag"};
    quiet = true;
    // Checking starts at index 1: the first advance must give Tisdag, so the fixture's game begins
    // on Måndag. The eighth entry shows Söndag turning back to Måndag.
    for (int i = 1; i < 8; ++i) {
        rules::nextDay(game);
        EXPECT_EQ(game.weekday, QString::fromUtf8(week[i]));
    }
    game.weekday = QStringLiteral("Fredagen");  // no day of the week: it stays
    rules::nextDay(game);
    EXPECT_EQ(game.weekday, QStringLiteral("Fredagen"));
}

TEST_F(Rules, TheMondaySettlement)
{
    struct Case {
        const char* what;
        int bankRoll;
        double rateDraw;
        int neutral, smulle, mafia;
        int neutralAfter, smulleAfter, mafiaAfter;
        QStringList messages;
    };
    // Each case expects its own message text in full, so a change to a message's words breaks the
    // case.
    const QString seized = QStringLiteral("Du har otur Buffeln bestämmer sig för att ta alla pengarna du har i hans bank.");
    const QString doubled = QStringLiteral("Smul som äger SmulleBanken bestämmer sig för att dubbla ditt kapital i hans bank.");
    const QString halved = QStringLiteral(
        "Smul som äger SmulleBanken har dålig ekonomi så han bestämmer sig för att ta hälften av dina pengar.");
    // These cases show interest added before the banks act. Neutral 1000 becomes 1020, Smulle 1000
    // becomes 1100, and that 1100 is then doubled to 2200 or halved to 550. The mafia rate follows
    // the rate draw: 0.0 gives 1%, and 0.25 gives 13.5%, so 100 becomes 113.5 and is shown as 114.
    const Case cases[] = {
        {"interest only", 50, 0.0, 1000, 1000, 1000, 1020, 1100, 1010,
         {"Du har nu 1010 kr i Buffelns Maffia bank. räntan den här Måndagen är 1%."}},
        {"Buffeln takes it all", 28, 0.5, 1000, 1000, 500, 1020, 1100, 0, {seized}},
        {"Buffeln on roll 1 with nothing to take", 1, 0.5, 0, 0, 1, 0, 0, 1, {}},
        {"Smul doubles", 68, 0.5, 0, 1000, 0, 0, 2200, 0, {doubled}},
        {"Smul halves", 55, 0.5, 0, 1000, 0, 0, 550, 0, {halved}},
        {"Smul halves a balance of 3 to 1, quietly", 60, 0.5, 0, 3, 0, 0, 1, 0, {}},
        {"a mafia rate with decimals", 61, 0.25, 0, 0, 100, 0, 0, 114,
         {"Du har nu 114 kr i Buffelns Maffia bank. räntan den här Måndagen är 13,5%."}},
    };
    // With the Swedish locale the rate prints with a decimal comma, as in 13,5%.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.seen.clear();
        // Söndag moves on to Måndag, the only weekday on which the settlement runs.
        game.weekday = QStringLiteral("Söndag");
        game.neutralBalance = c.neutral;
        game.smulleBalance = c.smulle;
        game.mafiaBalance = c.mafia;
        draws({drawForFloor(c.bankRoll, 100), c.rateDraw, 0.5});
        rules::nextDay(game);
        // The draw sets the bank roll to exactly the case's number, and that number picks the
        // bank's action.
        EXPECT_EQ(game.bankRoll, c.bankRoll);
        EXPECT_EQ(game.neutralBalance, c.neutralAfter);
        EXPECT_EQ(game.smulleBalance, c.smulleAfter);
        EXPECT_EQ(game.mafiaBalance, c.mafiaAfter);
        EXPECT_EQ(shown.messages(), c.messages);
    }
    // Any other day the same roll does nothing.
    game.weekday = QStringLiteral("Måndag");
    // Måndag moves on to Tisdag, so even roll 28, which took everything above, leaves the balance
    // alone.
    game.mafiaBalance = 500;
    draws({drawForFloor(28, 100), 0.5, 0.5});
    rules::nextDay(game);
    EXPECT_EQ(game.mafiaBalance, 500);
}

TEST_F(Rules, TheQueueCountsDownAndDelivers)
{
    using Batches = std::vector<rules::Batch>;
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> adds;  // (before tick n, liters)
        int ticks;
        Batches queue;
        int mash;
    };
    // An expected batch reads as days left, then liters. A lone batch of 20 leaves the queue into
    // the mash after 14 days and shows 1 after 13.
    const Case cases[] = {
        {"one batch a day short", {{0, 20}}, 13, {{1, 20}}, 0},
        {"one batch done", {{0, 20}}, 14, {}, 20},
        {"two batches: the older shows 0 for a day", {{0, 20}, {3, 40}}, 14, {{0, 20}, {3, 40}}, 0},
        {"two batches: the older done below 0", {{0, 20}, {3, 40}}, 15, {{2, 40}}, 20},
        {"two batches of one day finish together", {{0, 20}, {0, 40}}, 14, {}, 60},
        {"three batches, newest counted first", {{0, 20}, {1, 20}, {2, 20}}, 14, {{1, 20}, {2, 20}}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.queue.clear();
        game.mash = 0;
        for (int tick = 0; tick < c.ticks; ++tick) {
            for (const auto& [before, liters] : c.adds)
                if (before == tick) rules::addBatch(game, liters);
            rules::fermentOneDay(game);
        }
        EXPECT_EQ(game.queue, c.queue);
        EXPECT_EQ(game.mash, c.mash);
    }
}

TEST_F(Rules, EachLengthEndsInItsYear)
{
    quiet = true;
    for (const auto& [years, lastYear] : std::vector<std::pair<int, int>>{{1, 2001}, {2, 2002}, {3, 2003}, {5, 2005}}) {
        SCOPED_TRACE(years);
        // The game's end in the previous pass cleared inProgress, so each pass sets it again.
        game.inProgress = true;
        game.gameYears = static_cast<std::uint8_t>(years);
        game.year = static_cast<std::int16_t>(lastYear - 1);
        // The year before the last is set to day 364. The first advance stays in that year; the
        // second turns to the last year, on day 1.
        game.day = 364;
        shown.seen.clear();
        rules::nextDay(game);
        // The first advance does not end the game.
        EXPECT_FALSE(shown.seen.contains("end screen"));
        rules::nextDay(game);
        EXPECT_EQ(game.year, lastYear);
        EXPECT_EQ(game.day, 1);
        // The end screen comes after the year and day lines, before the customer.
        EXPECT_EQ(shown.seen.mid(shown.seen.size() - 3), (QStringList{"year", "day", "end screen"}));
        EXPECT_FALSE(game.inProgress);
    }
}

TEST_F(Rules, TheCustomerComesOnceInTwoHundredFiftyDays)
{
    // The fixed draws are not used here: the rate comes from the real draws.
    realDraws();
    // At 1 in 250, 25000 trials give an expected 100 encounters.
    const int trials = 25000;
    int encounters = 0;
    for (int i = 0; i < trials; ++i) {
        shown.seen.clear();
        // Each trial is reset to year 2000 before its advance.
        game.year = 2000;
        rules::nextDay(game);
        if (shown.seen.contains("danger")) ++encounters;
    }
    expectRate(encounters, trials, 1.0 / 250);
}
