// The code in the player's files: a saved game keeps its code and the
// day's counts of draws (the extension's version 4, older files as before);
// Topplista's lines end with the code (older lines still read); the games
// of the week keep a list per week in a file of their own.
#include "rules/game_code.h"
#include "player_files/highscores.h"
#include "player_files/save_file.h"

#include <gtest/gtest.h>

using player_files::HighScore;
using rules::IsoWeek;
using player_files::saves::SavedGame;
using player_files::saves::SavedLuck;

namespace {

// A saved game whose record and extension (three years, one batch in the queue) hold only fixed
// values, so each test can compare what it reads back field by field.
SavedGame someSavedGame()
{
    SavedGame saved;
    saved.record.identity = 3;
    saved.record.playerName = QStringLiteral("Slukaren");
    saved.record.money = 9000;
    saved.record.day = 40;
    saved.record.year = 2001;
    saved.record.savedWeekday = QStringLiteral("Fredag");
    // The extension must be present for the luck to be written: the test below shows a game
    // without one is refused when it has luck.
    saved.extension = player_files::saves::SaveExtension{};
    saved.extension->gameYears = 3;
    saved.extension->queue = {{5, 20}};
    return saved;
}

// A whole code in capitals of the current rules, three years, weekday 4, luck 31337; it passes
// every check the readers make, so any case refused below is refused for what the case changes.
const QString kCode = rules::codeText(rules::GameCode{rules::kRulesVersion, 3, 4, 31337});

// An entry fixed in every field but its worth and code; passing an empty code stands for an entry
// written before entries had codes.
HighScore scored(std::int64_t worth, const QString& code = kCode)
{
    return HighScore{QStringLiteral("Snok"), 1, worth, 2, QDate(2027, 2, 1), code};
}

}  // namespace

TEST(SavedLuck, TheCodeAndTheDaysCountsReadBackAfterTheHistory)
{
    SavedGame saved = someSavedGame();
    // Eight counts, the last the largest 32-bit value, so the reader must take a count at the very
    // top of its range.
    saved.luck = SavedLuck{kCode, 2001, 40, {1, 1, 1, 2, 2, 3, 0, 4294967295u}};
    const std::optional<QByteArray> bytes = player_files::saves::writeSaveFile(saved);
    ASSERT_TRUE(bytes);
    // Version 3's records as before, then the luck.
    const QByteArray version3 = *player_files::saves::writeSaveFile(saved.record, *saved.extension);
    QByteArray expected = version3;
    // The only change to the earlier records is the extension's version marker, raised from 3 to
    // 4.
    expected.replace("till\xE4gg 3", "till\xE4gg 4");
    // The luck follows the history as the code line, the year, the day, the number of counts (8
    // here) and then each count, each number padded by spaces and ended by CRLF.
    expected += kCode.toLatin1() + "\r\n 2001 \r\n 40 \r\n 8 \r\n 1 \r\n 1 \r\n 1 \r\n 2 \r\n 2 \r\n 3 \r\n 0 \r\n 4294967295 \r\n";
    EXPECT_EQ(*bytes, expected);
    EXPECT_EQ(player_files::saves::readSavedGame(*bytes), saved);
    // A file of version 3 reads without luck, and is what a game without
    // its luck writes.
    const std::optional<SavedGame> old = player_files::saves::readSavedGame(version3);
    ASSERT_TRUE(old && old->extension);
    EXPECT_FALSE(old->luck);
    // With the luck gone the writer falls back to version 3 byte for byte, so older readers keep
    // reading such files.
    saved.luck.reset();
    EXPECT_EQ(player_files::saves::writeSaveFile(saved), version3);
    // A code of other rules is kept as it is (its luck cannot be played).
    rules::GameCode later{rules::kRulesVersion + 1, 5, 0, 7};
    saved.luck = SavedLuck{rules::codeText(later), 2001, 40, {}};
    EXPECT_EQ(player_files::saves::readSavedGame(*player_files::saves::writeSaveFile(saved)), saved);
}

TEST(SavedLuck, OnlyAWholeLuckReadsAndOnlyAWholeOneIsWritten)
{
    const SavedGame saved = someSavedGame();
    // The head is a version 3 file relabelled as version 4, so each case below is only the luck
    // tail that the reader must take or refuse.
    QByteArray head = *player_files::saves::writeSaveFile(saved.record, *saved.extension);
    head.replace("till\xE4gg 3", "till\xE4gg 4");
    const QByteArray code = kCode.toLatin1() + "\r\n";
    struct Case {
        const char* what;
        QByteArray luck;
        bool reads;
    };
    // The limits the cases pin down: at most 64 kinds of count, no negative numbers, counts within
    // 32 bits, the day within 16 bits, and the code whole and in capitals.
    const Case cases[] = {
        {"whole", code + " 2001 \r\n 40 \r\n 2 \r\n 7 \r\n 0 \r\n", true},
        {"no kinds counted", code + " 2001 \r\n 40 \r\n 0 \r\n", true},
        {"sixty-four kinds", code + " 2001 \r\n 40 \r\n 64 \r\n" + QByteArray(" 1 \r\n").repeated(64), true},
        {"nothing after the history", "", false},
        {"cut after the code", code, false},
        {"cut inside the counts", code + " 2001 \r\n 40 \r\n 3 \r\n 1 \r\n 2 \r\n", false},
        {"sixty-five kinds", code + " 2001 \r\n 40 \r\n 65 \r\n" + QByteArray(" 1 \r\n").repeated(65), false},
        {"a negative count of kinds", code + " 2001 \r\n 40 \r\n-1 \r\n", false},
        {"a negative count", code + " 2001 \r\n 40 \r\n 1 \r\n-1 \r\n", false},
        {"a count beyond 32 bits", code + " 2001 \r\n 40 \r\n 1 \r\n 4294967296 \r\n", false},
        {"a day beyond 16 bits", code + " 2001 \r\n 40000 \r\n 0 \r\n", false},
        {"a mistyped code", kCode.left(10).toLatin1() + "2\r\n 2001 \r\n 40 \r\n 0 \r\n", false},
        {"a code in small letters", kCode.toLower().toLatin1() + "\r\n 2001 \r\n 40 \r\n 0 \r\n", false},
        {"no code at all", "\r\n 2001 \r\n 40 \r\n 0 \r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SavedGame> read = player_files::saves::readSavedGame(head + c.luck);
        ASSERT_EQ(read.has_value(), c.reads);
        if (read) {
            EXPECT_EQ(read->record, saved.record);
            EXPECT_EQ(read->extension, saved.extension);
            ASSERT_TRUE(read->luck);
            // A luck that reads must write back to exactly the bytes it was read from.
            EXPECT_EQ(player_files::saves::writeSaveFile(*read), head + c.luck);
        }
    }
    // The writer refuses what would not read back.
    for (const SavedLuck& luck : {SavedLuck{QStringLiteral("not a code"), 2001, 40, {}},
                                  SavedLuck{kCode.toLower(), 2001, 40, {}},
                                  SavedLuck{kCode, 2001, 40, std::vector<std::uint32_t>(65, 1)}}) {
        SavedGame bad = saved;
        bad.luck = luck;
        EXPECT_FALSE(player_files::saves::writeSaveFile(bad)) << luck.code.toStdString();
    }
    // Luck without an extension has nothing to follow, so writing it is refused.
    SavedGame noExtension = saved;
    noExtension.extension.reset();
    noExtension.luck = SavedLuck{kCode, 2001, 40, {}};
    EXPECT_FALSE(player_files::saves::writeSaveFile(noExtension));
}

TEST(TopplistaCodes, EntriesKeepTheirCodeAndLinesFromBeforeCodesStillRead)
{
    player_files::highscores::Lists lists;
    player_files::highscores::enter(lists, 3, scored(500));
    // Worth 900 enters above 500, so the entry without a code is written first.
    player_files::highscores::enter(lists, 3, scored(900, QString()));  // an entry from before codes
    const QByteArray bytes = player_files::highscores::write(lists);
    // A line is years, worth, two small fields, date and name, then the code as a last field; an
    // entry without a code simply has no last field.
    EXPECT_EQ(bytes, "Drankbaronen topplista 1\n"
                     "3\t900\t2\t1\t2027-02-01\tSnok\n"
                     "3\t500\t2\t1\t2027-02-01\tSnok\t" + kCode.toLatin1() + "\n");
    EXPECT_EQ(player_files::highscores::read(bytes), lists);

    struct Case {
        const char* what;
        QByteArray line;
        bool reads;
    };
    // A code of other rules reads, but a mistyped code, a code without its dash, an empty code
    // field or any field after the code makes the whole list refused.
    const Case cases[] = {
        {"a code of other rules", "1\t5\t0\t1\t2027-02-01\tSnok\t" +
                                      rules::codeText(rules::GameCode{rules::kRulesVersion + 1, 1, 0, 3}).toLatin1(), true},
        {"a mistyped code", "1\t5\t0\t1\t2027-02-01\tSnok\t" + kCode.left(10).toLatin1() + "2", false},
        {"a code without its dash", "1\t5\t0\t1\t2027-02-01\tSnok\t" + kCode.toLatin1().replace("-", ""), false},
        {"an empty code field", "1\t5\t0\t1\t2027-02-01\tSnok\t", false},
        {"a field after the code", "1\t5\t0\t1\t2027-02-01\tSnok\t" + kCode.toLatin1() + "\tx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(player_files::highscores::read("Drankbaronen topplista 1\n" + c.line + "\n").has_value(), c.reads);
    }
    // An entry whose code is not whole is written without it, so the list
    // reads back.
    player_files::highscores::Lists odd;
    // The code XYZ is not whole, so the writer drops it and the entry reads back with an empty
    // code.
    player_files::highscores::enter(odd, 1, scored(5, QStringLiteral("XYZ")));
    const std::optional<player_files::highscores::Lists> back = player_files::highscores::read(player_files::highscores::write(odd));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0].front().code, QString());
}

TEST(WeekLists, EachWeekKeepsItsTenBestAndTheLatestWeeksAreKept)
{
    using player_files::highscores::enterWeek;
    player_files::highscores::WeekLists lists;
    const IsoWeek week{2027, 5};
    // Best first; an equal worth goes after the ones already there.
    EXPECT_EQ(enterWeek(lists, week, scored(100)), 1);
    EXPECT_EQ(enterWeek(lists, week, scored(300)), 1);
    // An equal worth of 100 goes after the 100 already there, behind 300 and 100, so it takes
    // place 3.
    EXPECT_EQ(enterWeek(lists, week, scored(100, kCode)), 3);
    // Seven entries of 200 bring the week to ten: 300, seven of 200, then two of 100.
    for (int i = 0; i < 7; ++i) enterWeek(lists, week, scored(200));
    EXPECT_EQ(player_files::highscores::weekList(lists, week).size(), 10u);
    EXPECT_EQ(enterWeek(lists, week, scored(50)), 0);   // below the ten
    // 250 takes place 2 and one 100 falls out; the other 100 is still last.
    EXPECT_EQ(enterWeek(lists, week, scored(250)), 2);  // the last falls out
    EXPECT_EQ(player_files::highscores::weekList(lists, week).back().worth, 100);
    EXPECT_TRUE(player_files::highscores::weekList(lists, {2027, 6}).empty());

    // Twelve weeks kept, the latest first; an older week does not push in.
    for (int w = 6; w <= 17; ++w) EXPECT_EQ(enterWeek(lists, {2027, w}, scored(w)), 1);
    ASSERT_EQ(lists.size(), player_files::highscores::kWeeksKept);
    EXPECT_EQ(lists.front().week, (IsoWeek{2027, 17}));
    EXPECT_EQ(lists.back().week, (IsoWeek{2027, 6}));
    // Week 5 is now older than every week kept, so its entry is not taken whatever its worth.
    EXPECT_EQ(enterWeek(lists, week, scored(1000)), 0);
    EXPECT_EQ(enterWeek(lists, {2026, 53}, scored(1000)), 0);
    // A newer week enters at place 1 and pushes out the oldest, week 6, so week 7 becomes the
    // last.
    EXPECT_EQ(enterWeek(lists, {2027, 18}, scored(1)), 1);
    EXPECT_EQ(lists.back().week, (IsoWeek{2027, 7}));

    // The file reads back as it was written.
    const QByteArray bytes = player_files::highscores::writeWeeks(lists);
    // The latest week is written first, as an ISO week label followed by its entries' fields and
    // code.
    EXPECT_TRUE(bytes.startsWith("Drankbaronen veckans spel 1\n2027-W18\t1\t1\t2\t1\t2027-02-01\tSnok\t"));
    EXPECT_EQ(player_files::highscores::readWeeks(bytes), lists);
    // An entry without a code is no game of a week: left out, so it reads.
    enterWeek(lists, {2027, 18}, scored(2, QString()));
    const std::optional<player_files::highscores::WeekLists> back = player_files::highscores::readWeeks(player_files::highscores::writeWeeks(lists));
    ASSERT_TRUE(back);
    EXPECT_EQ(player_files::highscores::weekList(*back, {2027, 18}).size(), 1u);
}

TEST(WeekLists, OnlyAWholeListOfWeeksReads)
{
    const QByteArray header = "Drankbaronen veckans spel 1\n";
    // An entry line without its week label: the game length 1 first, and the code last.
    const QByteArray entry = "\t1\t500\t2\t1\t2027-02-01\tSnok\t" + kCode.toLatin1() + "\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        bool reads;
    };
    // The reader needs its own header, a final line end, a real week, a game length other than
    // five years, a code on each entry, at most ten entries a week and at most twelve weeks.
    const Case cases[] = {
        {"an empty list", header, true},
        {"one entry", header + "2027-W05" + entry, true},
        {"no header", "2027-W05" + entry, false},
        {"Topplista's header", "Drankbaronen topplista 1\n2027-W05" + entry, false},
        {"no final line end", (header + "2027-W05" + entry).chopped(1), false},
        {"no week", header + entry.mid(1), false},
        {"a week that is none", header + "2027-W60" + entry, false},
        {"a game of five years", header + "2027-W05\t5" + entry.mid(2), false},
        {"an entry without a code", header + "2027-W05\t1\t500\t2\t1\t2027-02-01\tSnok\n", false},
        {"eleven in a week", header + ("2027-W05" + entry).repeated(11), false},
        {"thirteen weeks",
         [&] {
             // Thirteen different weeks, one more than the list keeps.
             QByteArray all = header;
             for (int w = 1; w <= 13; ++w) all += rules::isoWeekText({2027, w}).toLatin1() + entry;
             return all;
         }(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(player_files::highscores::readWeeks(c.bytes).has_value(), c.reads);
    }
}
