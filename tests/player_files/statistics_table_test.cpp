// Statistik's table on its own: its file reads back, and nothing but a
// whole table reads; a full length keeps its newest games; the figures of a
// length. No window: Statistik on the screen is in
// tests/screens/statistics_test.cpp.
#include "support/records.h"

#include "player_files/statistics.h"
#include "rules/history.h"

#include <QByteArray>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using player_files::statistics::Figures;
using player_files::statistics::GameSummary;
using player_files::statistics::Table;

using namespace test_records;

TEST(StatisticsTable, TheFileReadsBackAndNothingButAWholeTableReads)
{
    // Each length keeps its own list, and 4 years is stored as five. Index 3 therefore holds the
    // five-year games and index 2 the three-year ones, as the checks below read them.
    Table table;
    player_files::statistics::add(table, game(1, kEnded, 51133, 120, 100, 1, 2));
    player_files::statistics::add(table, game(5, kDied, -7));
    player_files::statistics::add(table, game(1, kDied, 3, 1, 1, 1, 1));
    // Beyond what the file keeps: kept within its bounds, and 4 years is five.
    player_files::statistics::add(table, game(4, kEnded, rules::kLeastWorth - 1, -5, INT32_MAX, -1, 0));
    player_files::statistics::add(table, game(3, kEnded, INT64_MAX, 0, 0, 0, 0));
    // The fourth game comes back with its worth raised to kLeastWorth, its -5 and -1 raised to 0
    // and its INT32_MAX kept. It sits at index 3 with the five-year game added before it.
    EXPECT_EQ(table[3].back(), game(5, kEnded, rules::kLeastWorth, 0, INT32_MAX, 0, 0));
    // INT64_MAX is brought down to kMostWorth before it is kept.
    EXPECT_EQ(table[2].back().worth, rules::kMostWorth);
    // Writing and reading give back the same table, the clamped games included.
    EXPECT_EQ(player_files::statistics::read(player_files::statistics::write(table)), table);
    // An empty table writes a file that reads back as an empty table, not as a refusal.
    EXPECT_EQ(player_files::statistics::read(player_files::statistics::write(Table{})), Table{});

    // Every case is built on this header, and its line end belongs to it: without that line end
    // the file is refused.
    const QByteArray header = "Drankbaronen statistik 1\n";
    // One game per line with seven tab-separated fields: the length in years, the outcome word,
    // the worth and four counts. Every bad-line case below changes one thing in such a line.
    const QByteArray line = "1\tslut\t500\t10\t9\t1\t0\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        bool reads;
    };
    // The worth bounds follow from the cases. 8589934588 (four times INT32_MAX) reads and
    // 8589934589 is refused; -8589934592 (four times INT32_MIN) reads and -8589934593 is refused.
    const Case cases[] = {
        {"no games", header, true},
        {"one game", header + line, true},
        {"a death at the lowest worth", header + "5\tdog\t-8589934592\t0\t0\t0\t0\n", true},
        {"every count at its largest", header + "2\tslut\t8589934588\t2147483647\t2147483647\t2147483647\t2147483647\n", true},
        {"nothing at all", "", false},
        {"the header alone without its line end", header.chopped(1), false},
        {"another version", "Drankbaronen statistik 2\n" + line, false},
        {"Topplista's header", "Drankbaronen topplista 1\n" + line, false},
        // A game that stopped while adding its line: the whole lines read.
        {"cut in the last line", header + line + line.chopped(3), true},
        {"an empty line", header + "\n", false},
        {"a length no game has", header + "4\tslut\t500\t10\t9\t1\t0\n", false},
        {"an outcome no game has", header + "1\tvann\t500\t10\t9\t1\t0\n", false},
        {"a worth beyond four balances", header + "1\tslut\t8589934589\t10\t9\t1\t0\n", false},
        {"a worth below four balances", header + "1\tslut\t-8589934593\t10\t9\t1\t0\n", false},
        {"liters below nothing", header + "1\tslut\t500\t-1\t9\t1\t0\n", false},
        {"raids beyond 32 bits", header + "1\tslut\t500\t10\t9\t2147483648\t0\n", false},
        {"a word for a count", header + "1\tslut\t500\t10\t9\tmånga\t0\n", false},
        {"a number with a plus", header + "1\tslut\t+500\t10\t9\t1\t0\n", false},
        {"a worth of nineteen digits", header + "1\tslut\t9999999999999999999\t10\t9\t1\t0\n", false},
        {"a count of nineteen digits", header + "1\tslut\t500\t1000000000000000000\t9\t1\t0\n", false},
        {"a number with a leading zero", header + "1\tslut\t500\t010\t9\t1\t0\n", false},
        {"a number with a blank", header + "1\tslut\t500\t10 \t9\t1\t0\n", false},
        {"a field too few", header + "1\tslut\t500\t10\t9\t1\n", false},
        {"a field too many", header + "1\tslut\t500\t10\t9\t1\t0\t0\n", false},
        {"a good line after a broken one", header + "1\tslut\n" + line, false},
        {"a line end of another system", header + "1\tslut\t500\t10\t9\t1\t0\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only whether a table comes back is checked here; what it holds is checked by the round
        // trip above.
        EXPECT_EQ(player_files::statistics::read(c.bytes).has_value(), c.reads);
    }
}

TEST(StatisticsTable, AFullLengthKeepsItsNewestGames)
{
    Table table;
    // This adds kMostGames + 2 games whose worths run 0, 1, 2 and so on. The two oldest, worth 0
    // and 1, have no room, so the newest kMostGames stay.
    for (std::size_t i = 0; i < player_files::statistics::kMostGames + 2; ++i)
        player_files::statistics::add(table, game(2, kEnded, static_cast<std::int64_t>(i)));
    ASSERT_EQ(table[1].size(), player_files::statistics::kMostGames);
    EXPECT_EQ(table[1].front().worth, 2);
    const QByteArray bytes = player_files::statistics::write(table);
    // A full length writes and reads back whole, so the file holds no more games than the table.
    EXPECT_EQ(player_files::statistics::read(bytes), table);
    // A game added at the end of a full length pushes its oldest out.
    const std::optional<Table> grown = player_files::statistics::read(bytes + "2\tslut\t1\t0\t0\t0\t0\n");
    ASSERT_TRUE(grown);
    ASSERT_EQ((*grown)[1].size(), player_files::statistics::kMostGames);
    // Reading applies the same limit as add. The appended game of worth 1 goes to the back, and
    // the oldest, worth 2, leaves, so worth 3 is now first.
    EXPECT_EQ((*grown)[1].front().worth, 3);
    EXPECT_EQ((*grown)[1].back().worth, 1);
    // Another length has room of its own.
    EXPECT_TRUE(player_files::statistics::read(bytes + "3\tslut\t1\t0\t0\t0\t0\n"));
}

TEST(StatisticsTable, TheFiguresOfALength)
{
    struct Case {
        const char* what;
        std::vector<GameSummary> games;
        std::optional<std::int64_t> best;
        std::optional<std::int64_t> median;
        std::int64_t total;
    };
    // The median is the mean of the two middle worths, rounded half to even. 2, 4, 10, 100 sorted
    // gives (4 + 10) / 2 = 7. 2 and 5 give 3.5, which becomes 4; 1 and 4 give 2.5, which becomes
    // 2; -1 and -4 give -2.5, which becomes -2. The two bounds sum to -4, so their median is -2.
    const Case cases[] = {
        {"no games", {}, std::nullopt, std::nullopt, 0},
        {"one game", {game(1, kEnded, -40)}, -40, -40, -40},
        {"an odd count: the middle one", {game(1, kEnded, 9), game(1, kDied, 1), game(1, kEnded, 5)}, 9, 5, 15},
        {"an even count: the middle two's mean", {game(1, kEnded, 10), game(1, kEnded, 2), game(1, kDied, 4), game(1, kEnded, 100)}, 100, 7, 116},
        {"a half krona up to the even krona", {game(1, kEnded, 2), game(1, kEnded, 5)}, 5, 4, 7},
        {"a half krona down to the even krona", {game(1, kEnded, 1), game(1, kEnded, 4)}, 4, 2, 5},
        {"below nothing, half to even", {game(1, kEnded, -1), game(1, kEnded, -4)}, -1, -2, -5},
        {"both bounds", {game(1, kEnded, rules::kLeastWorth), game(1, kEnded, rules::kMostWorth)}, rules::kMostWorth, -2, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Figures f = player_files::statistics::figuresOf(c.games);
        // played is the number of games given, the empty list included.
        EXPECT_EQ(f.played, static_cast<std::int64_t>(c.games.size()));
        EXPECT_EQ(f.best, c.best);
        EXPECT_EQ(f.median, c.median);
        EXPECT_EQ(f.totalWorth, c.total);
    }
    // A full length at the highest of everything sums without wrapping.
    const auto full = static_cast<std::int64_t>(player_files::statistics::kMostGames);
    // kMostGames copies of one died game at the top of every bound, so each total is a plain
    // product.
    const std::vector<GameSummary> rich(player_files::statistics::kMostGames,
                                        game(5, kDied, rules::kMostWorth, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX));
    const Figures f = player_files::statistics::figuresOf(rich);
    EXPECT_EQ(f.totalWorth, full * rules::kMostWorth);
    EXPECT_EQ(f.litersMade, full * INT32_MAX);
    EXPECT_EQ(f.bankEvents, full * INT32_MAX);
    EXPECT_EQ(f.died, full);
    // None of these games ended, so the ended count stays at 0 while died counts every one.
    EXPECT_EQ(f.ended, 0);
}
