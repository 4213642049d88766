// Topplista's lists on their own: ten places per game length, ranked by
// total worth; the file reads back, and nothing but a whole list reads. No
// window: Topplista on the screen is in tests/screens/topplista_test.cpp.
#include "support/records.h"

#include "player_files/highscores.h"

#include <QByteArray>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using player_files::highscores::Lists;

using namespace test_records;

// Feeds entries one at a time into one Lists and checks the place that enter returns for each,
// then the lists it leaves behind; a place of 0 means the entry did not get in.
TEST(HighScores, RanksCapsAtTenAndKeepsLengthsApart)
{
    struct Step {
        int years;
        std::int64_t worth;
        int place;
    };
    // In order: each entry and the place it gets.
    const Step steps[] = {
        {1, 5000, 1},  {1, 9000, 1},  {1, 7000, 2},  {1, 7000, 3},  // equal worth goes after
        {2, 100, 1},   {5, 100, 1},   {3, -50, 1},   {4, 200, 1},   // 4 years counts as five
        {1, 1, 5},     {1, 2, 5},     {1, 3, 5},     {1, 4, 5},     {1, 6, 5},
        {1, 8000, 2},  {1, 0, 0},     // ten places full: the lowest is out
        {1, 1, 0},     {1, 2, 10},    {1, 99999, 1},
    };
    Lists lists;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.years << " years, " << step.worth << " kr");
        // Traced for 8000: the one-year list then holds nine entries (9000, 7000, 7000, 5000, 6,
        // 4, 3, 2, 1), so it takes place 2 and fills the tenth. After that, 0 cannot beat the
        // lowest entry, 1, and a second 1 ties it and goes after, so both get 0.
        EXPECT_EQ(player_files::highscores::enter(lists, step.years, scored(step.worth)), step.place);
    }
    // The entry of 2 took tenth place and pushed out the 1, and 99999 then pushed out the later 2.
    EXPECT_EQ(worths(lists, 1), (std::vector<std::int64_t>{99999, 9000, 8000, 7000, 7000, 5000, 6, 4, 3, 2}));
    EXPECT_EQ(worths(lists, 2), std::vector<std::int64_t>{100});
    EXPECT_EQ(worths(lists, 3), std::vector<std::int64_t>{-50});
    // The four-year entry of 200 sits in the five-year list, ranked above the 100.
    EXPECT_EQ(worths(lists, 5), (std::vector<std::int64_t>{200, 100}));
    // What the tenth place takes: one krona more than it has.
    EXPECT_EQ(player_files::highscores::shortOfTenth(lists, 1, 0), 3);
    // The two-year list holds one entry and is not full, so nothing more is needed to reach its
    // tenth place.
    EXPECT_EQ(player_files::highscores::shortOfTenth(lists, 2, 0), 0);
}

TEST(HighScores, TheFileReadsBackAndNothingButAWholeListReads)
{
    Lists lists;
    player_files::highscores::enter(lists, 1, scored(51133, "Tokhjärnan"));
    player_files::highscores::enter(lists, 5, scored(-7, "Glappet"));
    const QByteArray bytes = player_files::highscores::write(lists);
    // What write gives must read back equal, negative worth and non-ASCII names included.
    EXPECT_EQ(player_files::highscores::read(bytes), lists);

    const QByteArray header = "Drankbaronen topplista 1\n";
    // The tab-separated fields that the cases below alter are the game length in years, the worth,
    // the dealers, the date and the name.
    const QByteArray line = "1\t500\t2\t1\t2026-12-13\tSnok\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        bool reads;
    };
    const Case cases[] = {
        {"an empty list", header, true},
        {"one line", header + line, true},
        {"ten in a length", header + line.repeated(10), true},
        {"eleven in a length", header + line.repeated(11), false},
        {"nothing at all", "", false},
        {"another header", "Drankbaronen topplista 2\n" + line, false},
        {"cut in the last line", header + line.chopped(3), false},
        {"a length no game has", header + "4\t500\t2\t1\t2026-12-13\tSnok\n", false},
        {"a worth beyond four balances", header + "1\t8589934592\t2\t1\t2026-12-13\tSnok\n", false},
        {"a word for a worth", header + "1\tmycket\t2\t1\t2026-12-13\tSnok\n", false},
        {"dealers beyond 16 bits", header + "1\t500\t40000\t1\t2026-12-13\tSnok\n", false},
        {"no date", header + "1\t500\t2\t1\t\tSnok\n", false},
        {"a field too many", header + "1\t500\t2\t1\t2026-12-13\tSnok\tx\n", false},
        {"a name that is no text", header + "1\t500\t2\t1\t2026-12-13\t\xFF\xFE\n", false},
        {"an empty line", header + "\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case except a whole, in-bounds list must give no value, not a partial list.
        EXPECT_EQ(player_files::highscores::read(c.bytes).has_value(), c.reads);
    }
}

TEST(HighScores, ANameWithATabOrALineEndStaysOnItsLine)
{
    Lists lists;
    player_files::highscores::enter(lists, 2, scored(10, "Snok\tSlukaren\nigen"));
    const std::optional<Lists> back = player_files::highscores::read(player_files::highscores::write(lists));
    ASSERT_TRUE(back);
    // The tab and the line end are each stored as a space, so the name cannot split its line or
    // its fields; index 1 is the two-year list.
    EXPECT_EQ((*back)[1].front().name, QStringLiteral("Snok Slukaren igen"));
}
