// The saved-game file on its own: the sixteen records as the game has
// always written them, the game's extension after them, and the history the
// extension carries. No window: saving and loading from the screens are in
// tests/screens/ (saves_test.cpp, player_saves_test.cpp, history_test.cpp).
#include "support/records.h"

#include "player_files/save_file.h"
#include "player_files/saved_game.h"
#include "rules/game_code.h"
#include "rules/history.h"

#include <QByteArray>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>

using player_files::saves::readSavedGame;
using player_files::saves::readSaveFile;
using player_files::saves::SavedGame;
using player_files::saves::SaveExtension;
using player_files::saves::SaveRecord;
using player_files::saves::writeSaveFile;

using namespace test_records;

namespace {

// Three days of worth, the last beyond 32 bits: 8589934588 is four below 8589934592, which the
// reader refuses further down as a worth no game can reach.
SaveExtension withHistory()
{
    SaveExtension x;
    x.gameYears = 1;
    x.history.litersMade = 45;
    x.history.litersSold = 30;
    x.history.worth = {7000, -12, 8589934588LL};
    return x;
}

}  // namespace

// ---- The sixteen records ---------------------------------------------------

TEST(SaveFile, FreshGameIsTheNinetyBytesAndReadsBack)
{
    const std::optional<QByteArray> bytes = writeSaveFile(freshGame());
    ASSERT_TRUE(bytes);
    // A fresh game writes exactly the 90 bytes of kFreshGameFile and reads back equal to
    // freshGame().
    EXPECT_EQ(bytes->size(), 90);
    EXPECT_EQ(*bytes, kFreshGameFile);
    const std::optional<SaveRecord> back = readSaveFile(kFreshGameFile);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, freshGame());
}

TEST(SaveFile, WriterFormsEachKindOfRecord)
{
    struct Case {
        const char* what;
        std::function<void(SaveRecord&)> change;
        int line;
        QByteArray text;
    };
    // A number is written with a blank before it when it is not negative, the minus taking that
    // blank's place, and a blank after it. A text is written bare, one byte per character.
    const Case cases[] = {
        {"negative money", [](SaveRecord& r) { r.money = -25; }, 3, "-25 "},
        {"lowest money", [](SaveRecord& r) { r.money = INT32_MIN; }, 3, "-2147483648 "},
        {"16-bit alike", [](SaveRecord& r) { r.dealers = 32767; }, 7, " 32767 "},
        {"8-bit alike", [](SaveRecord& r) { r.stillModel = 255; }, 11, " 255 "},
        {"Saturday", [](SaveRecord& r) { r.savedWeekday = QStringLiteral("Lördag"); }, 16, "L\xF6rdag"},
        {"name with å", [](SaveRecord& r) { r.playerName = QStringLiteral("Tokhjärnan"); }, 2, "Tokhj\xE4rnan"},
        {"empty name", [](SaveRecord& r) { r.playerName.clear(); }, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveRecord record = freshGame();
        c.change(record);
        const std::optional<QByteArray> bytes = writeSaveFile(record);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, withLine(c.line, c.text));
        // Each changed record also reads back unchanged, so writer and reader agree at the edges
        // of every field's range.
        EXPECT_EQ(readSaveFile(*bytes), record);
    }
}

TEST(SaveFile, WriterRefusesTextsThatWouldNotReadBack)
{
    // The writer returns nothing rather than a file that would read back otherwise. A comma ends a
    // field early, as the comma case below shows, and line ends split a record. A leading blank is
    // dropped on reading. Ω and the emoji have no one-byte form in the file.
    for (const char* name : {"Snok,5", "Sn\nok", "Sn\rok", " Snok", "Ωmega", "😀"}) {
        SCOPED_TRACE(name);
        SaveRecord record = freshGame();
        record.playerName = QString::fromUtf8(name);
        EXPECT_FALSE(writeSaveFile(record));
    }
    SaveRecord record = freshGame();
    record.savedWeekday = QStringLiteral("Mån,dag");
    EXPECT_FALSE(writeSaveFile(record));
}

TEST(SaveFile, ReaderFollowsTheReadingRules)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        std::function<void(SaveRecord&)> expected;  // nullptr: the read fails
    };
    // With the weekday's line gone the file holds fifteen records and must be refused.
    QByteArray fifteenLines = kFreshGameFile;
    fifteenLines.chop(10);  // "Måndag" and its line end
    QByteArray lastLineOpen = kFreshGameFile;
    // The final CR LF is dropped; the last record may end at the end of the file.
    lastLineOpen.chop(2);
    QByteArray lineFeedsOnly = kFreshGameFile;
    lineFeedsOnly.replace("\r\n", "\n");
    const auto same = [](SaveRecord&) {};
    const Case cases[] = {
        {"the file as written", kFreshGameFile, same},
        {"15 lines", fifteenLines, nullptr},
        {"empty file", QByteArray(), nullptr},
        {"blanks only", QByteArray(200, ' '), nullptr},
        {"last line without line end", lastLineOpen, same},
        {"line feeds alone", lineFeedsOnly, same},
        {"bytes after the 16th record", kFreshGameFile + "junk\r\n 5 \r\n", same},
        {"blanks before a number", withLine(3, "      7000"), same},
        {"255 in line 1", withLine(1, " 255 "), [](SaveRecord& r) { r.identity = 255; }},
        {"300 in line 1", withLine(1, " 300 "), nullptr},
        {"-1 in line 1", withLine(1, "-1 "), nullptr},
        {"lowest dealers", withLine(7, "-32768 "), [](SaveRecord& r) { r.dealers = -32768; }},
        {"dealers too many", withLine(7, " 32768 "), nullptr},
        {"highest money", withLine(3, " 2147483647 "), [](SaveRecord& r) { r.money = INT32_MAX; }},
        {"money too much", withLine(3, " 2147483648 "), nullptr},
        {"money of 30 digits", withLine(3, " 999999999999999999999999999999 "), nullptr},
        {"money not a number", withLine(3, " 70x0 "), nullptr},
        {"money with decimals", withLine(3, " 7000.5 "), nullptr},
        {"money a lone minus", withLine(3, "- "), nullptr},
        {"money an empty line", withLine(3, ""), nullptr},
        {"empty name", withLine(2, ""), [](SaveRecord& r) { r.playerName.clear(); }},
        {"name with trailing blanks", withLine(2, "Snok  "),
         [](SaveRecord& r) { r.playerName = QStringLiteral("Snok  "); }},
        {"Saturday as F6", withLine(16, "L\xF6rdag"),
         [](SaveRecord& r) { r.savedWeekday = QStringLiteral("Lördag"); }},
        // A comma ends the name early: every later record is read one line
        // early and the last line is left unread.
        {"comma in the name line", withLine(2, "Snok,5"),
         [](SaveRecord& r) {
             // The comma splits the name's line, so its 5 becomes the money and the money's 7000
             // becomes the mash, each later field taking the line before its own. The weekday then
             // holds the number line before it read as text: its leading blank dropped, its
             // trailing blank kept. The sixteenth line is never read.
             r.money = 5;
             r.mash = 7000;
             r.stillModel = 0;
             r.stillBrowse = 0;
             r.stillUses = 1;
             r.day = 0;
             r.year = 1;
             r.savedWeekday = QStringLiteral("2000 ");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SaveRecord> read = readSaveFile(c.bytes);
        // A null expected means the read must fail; otherwise the fresh record with the change
        // applied must be read.
        if (!c.expected) {
            EXPECT_FALSE(read);
            continue;
        }
        ASSERT_TRUE(read);
        SaveRecord expected = freshGame();
        c.expected(expected);
        EXPECT_EQ(*read, expected);
    }
}

TEST(SaveFile, EveryCutOfTheFileIsReadOrRefusedWhole)
{
    // The last record may end at the end of the file; before its first
    // letter the file is one record short.
    const qsizetype lastRecord = kFreshGameFile.indexOf("M\xE5ndag");
    for (qsizetype length = 0; length <= kFreshGameFile.size(); ++length) {
        SCOPED_TRACE(length);
        const std::optional<SaveRecord> read = readSaveFile(kFreshGameFile.left(length));
        EXPECT_EQ(read.has_value(), length > lastRecord);
    }
}

TEST(SaveFile, DamagedFilesNeverBreakTheReader)
{
    // Whatever a damaged file reads as, saving it again gives a file that
    // reads back the same.
    std::mt19937 random(7);
    // The length is given so all 21 bytes are taken: separators, digits, letters and bytes above
    // 127, which are the kinds of byte the reader must judge.
    const QByteArray alphabet(" ,\r\n-0123456789abc\xE5\xF6\x81", 21);
    int read = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes = kFreshGameFile;
        // One to six edits per round, each a replacement, an insertion or a removal of up to eight
        // bytes, all at random places.
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const qsizetype at = random() % bytes.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0: bytes[at] = c; break;
            case 1: bytes.insert(at, c); break;
            default: bytes.remove(at, 1 + random() % 8); break;
            }
        }
        const std::optional<SaveRecord> record = readSaveFile(bytes);
        if (!record) continue;
        ++read;
        // Whatever the reader accepts, the writer must accept too, and the file it writes must
        // read back to the same record. A reader that let through a text the writer refuses would
        // fail here.
        const std::optional<QByteArray> again = writeSaveFile(*record);
        ASSERT_TRUE(again) << bytes.toHex().toStdString();
        ASSERT_EQ(readSaveFile(*again), record) << bytes.toHex().toStdString();
    }
    // At least 100 of the 20000 rounds must read, so that the writer half of the check is reached.
    EXPECT_GT(read, 100);  // the rounds did reach the writer
}

// ---- The extension ------------------------------------------------------------

TEST(SaveExtension, FollowsTheSixteenRecordsAndReadsBack)
{
    const std::optional<QByteArray> plain = writeSaveFile(saturdayGame());
    // The extension begins with its marker and version, here 3, and is written after the sixteen
    // records.
    const std::optional<QByteArray> whole = writeSaveFile(saturdayGame(), saturdayExtension());
    ASSERT_TRUE(plain && whole);
    // The sixteen records stay byte for byte; the extension follows them.
    EXPECT_TRUE(whole->startsWith(*plain));
    EXPECT_EQ(whole->mid(plain->size()),
              QByteArray("Drankbaronen till\xE4gg 3\r\n 100 \r\n 6251 \r\n-7 \r\n 1 \r\n 2 \r\n"
                         " 3 \r\n 20 \r\n 14 \r\n 40 \r\n"
                         // no history yet: nothing made, nothing sold, no days
                         " 0 \r\n 0 \r\n 0 \r\n"
                         // no identity of its own
                         " 0 \r\n"));
    // readSavedGame gives the record and an optional extension; the extension is present only when
    // a whole one of a known version follows the records.
    const std::optional<SavedGame> back = readSavedGame(*whole);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->record, saturdayGame());
    EXPECT_EQ(back->extension, saturdayExtension());
    // A reader of the sixteen records alone reads it as before.
    EXPECT_EQ(player_files::saves::readSaveFile(*whole), saturdayGame());
    // A file without the extension reads as sixteen records.
    const std::optional<SavedGame> old = readSavedGame(*plain);
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->extension);
}

TEST(SaveExtension, OnlyAWholeExtensionOfAKnownVersionReads)
{
    // Each case's bytes are appended to the same sixteen records.
    const QByteArray records = *writeSaveFile(saturdayGame());
    const QByteArray marker = "Drankbaronen till\xE4gg 1\r\n";
    const QByteArray body = " 100 \r\n 6251 \r\n-7 \r\n 1 \r\n 2 \r\n 3 \r\n 20 \r\n 14 \r\n 40 \r\n";
    const QByteArray noHistory = " 0 \r\n 0 \r\n 0 \r\n";
    // Version 4's luck: a code, the day, two kinds of roll counted.
    const QByteArray luck = rules::codeText(rules::GameCode{}).toLatin1() + "\r\n 2001 \r\n 40 \r\n 2 \r\n 1 \r\n 0 \r\n";
    // Version 7's run: whole, begun on the first day with nothing
    // fermenting, still played; no months, two actions in one record.
    const QByteArray runHead = " 0 \r\n 0 \r\n 2000 \r\n 1 \r\n 0 \r\n 0 \r\n 2000 \r\n 3 \r\n 7000 \r\n 7000 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    const QByteArray run = runHead + " 1 \r\n 1 \r\nd2\r\n";
    struct Case {
        const char* what;
        QByteArray after;
        bool reads;
        bool extension;
    };
    // Bytes that are not a marker leave the file as sixteen records with no extension. A marker of
    // a known version that is cut short fails the whole read, not just the extension. A later
    // version than known reads the records it knows and ignores the rest. Each version adds to the
    // one before: history (2), identity (3), luck (4), then the records of 5 and 6, and the run of
    // 7.
    const Case cases[] = {
        {"nothing but line ends", "\r\n\r\n", true, false},
        {"something that is not ours", "hej hopp\r\n 5 \r\n", true, false},
        {"a later version with more records", "Drankbaronen till\xE4gg 8\r\n" + body + noHistory + " 0 \r\n" + luck + " 0 \r\n 0 \r\n 0 \r\n 1 \r\n" + run + " 99 \r\n", true, true},
        {"version 7 with its run", "Drankbaronen till\xE4gg 7\r\n" + body + noHistory + " 0 \r\n" + luck + " 0 \r\n 0 \r\n 0 \r\n 0 \r\n" + run, true, true},
        {"version 7 without its run", "Drankbaronen till\xE4gg 7\r\n" + body + noHistory + " 0 \r\n" + luck + " 0 \r\n 0 \r\n 0 \r\n 0 \r\n", false, false},
        {"version 7 with fewer actions than its records hold", "Drankbaronen till\xE4gg 7\r\n" + body + noHistory + " 0 \r\n" + luck + " 0 \r\n 0 \r\n 0 \r\n 0 \r\n" + runHead + " 0 \r\n 1 \r\nd2\r\n", false, false},
        {"version 7 with actions that are no run's", "Drankbaronen till\xE4gg 7\r\n" + body + noHistory + " 0 \r\n" + luck + " 0 \r\n 0 \r\n 0 \r\n 0 \r\n" + runHead + " 1 \r\n 1 \r\nd1\r\n", false, false},
        {"version 6, rewound, practice", "Drankbaronen till\xE4gg 6\r\n" + body + noHistory + " 0 \r\n" + luck + " 0 \r\n 0 \r\n 1 \r\n 1 \r\n", true, true},
        {"version 6 without its marks", "Drankbaronen till\xE4gg 6\r\n" + body + noHistory + " 0 \r\n" + luck + " 0 \r\n 0 \r\n", false, false},
        {"version 6 with a mark that is neither 0 nor 1", "Drankbaronen till\xE4gg 6\r\n" + body + noHistory + " 0 \r\n" + luck + " 0 \r\n 0 \r\n 2 \r\n 0 \r\n", false, false},
        {"version 5 without its journal", "Drankbaronen till\xE4gg 5\r\n" + body + noHistory + " 0 \r\n" + luck, false, false},
        {"version 2, from before games had an identity", "Drankbaronen till\xE4gg 2\r\n" + body + noHistory, true, true},
        {"version 3 without its identity", "Drankbaronen till\xE4gg 3\r\n" + body + noHistory, false, false},
        {"a negative identity", "Drankbaronen till\xE4gg 3\r\n" + body + noHistory + "-5 \r\n", false, false},
        {"version 2 without its history", "Drankbaronen till\xE4gg 2\r\n" + body, false, false},
        {"version 4 without its luck", "Drankbaronen till\xE4gg 4\r\n" + body + noHistory + " 0 \r\n", false, false},
        {"no version", "Drankbaronen till\xE4gg\r\n" + body, false, false},
        {"a version that is no number", "Drankbaronen till\xE4gg x\r\n" + body, false, false},
        {"version 0", "Drankbaronen till\xE4gg 0\r\n" + body, false, false},
        {"cut after the marker", marker, false, false},
        {"cut inside the queue", marker + body.left(body.size() - 6), false, false},
        {"five batches", marker + " 1 \r\n 2 \r\n 3 \r\n 1 \r\n 5 \r\n" + QByteArray(" 1 \r\n 20 \r\n").repeated(5), false, false},
        {"a negative count", marker + " 1 \r\n 2 \r\n 3 \r\n 1 \r\n-1 \r\n", false, false},
        {"negative liters", marker + " 1 \r\n 2 \r\n 3 \r\n 1 \r\n 1 \r\n 5 \r\n-20 \r\n", false, false},
        {"a balance beyond 32 bits", marker + " 2147483648 \r\n 2 \r\n 3 \r\n 1 \r\n 0 \r\n", false, false},
        {"a game length beyond 8 bits", marker + " 1 \r\n 2 \r\n 3 \r\n 300 \r\n 0 \r\n", false, false},
        {"a word for a balance", marker + " mycket \r\n 2 \r\n 3 \r\n 1 \r\n 0 \r\n", false, false},
    };
    // Wherever a read succeeds, the sixteen records are saturdayGame() and any extension read
    // equals saturdayExtension().
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SavedGame> read = readSavedGame(records + c.after);
        ASSERT_EQ(read.has_value(), c.reads);
        if (!read) continue;
        EXPECT_EQ(read->record, saturdayGame());
        EXPECT_EQ(read->extension.has_value(), c.extension);
        if (read->extension) {
            EXPECT_EQ(*read->extension, saturdayExtension());
        }
    }
}

// ---- The history ----------------------------------------------------------------

TEST(SavedHistory, FollowsTheQueueAndReadsBack)
{
    const QByteArray bytes = *writeSaveFile(wednesdayGame(), withHistory());
    // After the queue come the liters made, the liters sold and the count of days, then one worth
    // per day, then the file's last line. The 8589934588 is written whole, beyond 32 bits.
    EXPECT_TRUE(bytes.endsWith(" 0 \r\n 45 \r\n 30 \r\n 3 \r\n 7000 \r\n-12 \r\n 8589934588 \r\n 0 \r\n"));
    const std::optional<player_files::saves::SavedGame> back = readSavedGame(bytes);
    ASSERT_TRUE(back && back->extension);
    EXPECT_EQ(back->extension->history, withHistory().history);
}

TEST(SavedHistory, OnlyAWholeHistoryReads)
{
    const QByteArray records = *writeSaveFile(wednesdayGame());
    const QByteArray v1 = "Drankbaronen till\xE4gg 1\r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n";
    const QByteArray v2 = "Drankbaronen till\xE4gg 2\r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n";
    struct Case {
        const char* what;
        QByteArray after;
        bool reads;
        rules::GameHistory history;
    };
    // Version 1 has no history, so anything after it is ignored. Version 2 needs its two liter
    // counts and a day count, then exactly that many worths. The count may not pass 3660 days (ten
    // years), and no value may be negative.
    const Case cases[] = {
        {"version 1: no history", v1, true, {}},
        {"version 1 with more after it", v1 + " 5 \r\n 5 \r\n", true, {}},
        {"version 2, two days", v2 + " 5 \r\n 4 \r\n 2 \r\n 7000 \r\n 7100 \r\n", true, {5, 4, {7000, 7100}}},
        {"version 2, no days", v2 + " 0 \r\n 0 \r\n 0 \r\n", true, {}},
        {"a day missing", v2 + " 5 \r\n 4 \r\n 2 \r\n 7000 \r\n", false, {}},
        {"the count missing", v2 + " 5 \r\n 4 \r\n", false, {}},
        {"a negative count", v2 + " 5 \r\n 4 \r\n-1 \r\n", false, {}},
        {"more days than ten years", v2 + " 5 \r\n 4 \r\n 3661 \r\n", false, {}},
        {"negative liters made", v2 + "-5 \r\n 4 \r\n 0 \r\n", false, {}},
        {"negative liters sold", v2 + " 5 \r\n-4 \r\n 0 \r\n", false, {}},
        {"a worth no game can reach", v2 + " 5 \r\n 4 \r\n 1 \r\n 8589934592 \r\n", false, {}},
        {"a word for a worth", v2 + " 5 \r\n 4 \r\n 1 \r\n mycket \r\n", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<player_files::saves::SavedGame> read = readSavedGame(records + c.after);
        ASSERT_EQ(read.has_value(), c.reads);
        if (!read) continue;
        ASSERT_TRUE(read->extension);
        EXPECT_EQ(read->extension->history, c.history);
    }
}
