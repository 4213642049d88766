// Saved games: the file's bytes, saving from the game screen and the load
// dialog of the main menu.
#include "support/harness.h"

#include "core/ferment_queue.h"
#include "core/game_state.h"
#include "saves/savefile.h"
#include "ui/controls.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <csignal>
#include <functional>
#include <random>
#include <sys/resource.h>

using saves::readSaveFile;
using saves::SaveRecord;
using saves::writeSaveFile;

namespace {

// The game right after a new game with "Snok", on the first Monday.
SaveRecord freshGame()
{
    // Fields left unset keep SaveRecord's defaults, which kFreshGameFile writes as lines of 0, so
    // freshGame() and that file have to change together.
    SaveRecord r;
    r.identity = 1;
    r.playerName = QStringLiteral("Snok");
    r.money = 7000;
    r.stillBrowse = 1;
    r.day = 1;
    r.year = 2000;
    r.savedWeekday = QStringLiteral("Måndag");
    return r;
}

// Sixteen records, each ended by CR LF. Numbers carry a blank before and after, and a minus sign
// takes the front blank's place, as the writer cases show. The name and weekday are bare text with
// one byte per letter. The lengths add up to the 90 bytes checked below: 5 + 6 + 8, then eight
// lines of 5, then 5 + 5 + 5 + 8 + 8.
const QByteArray kFreshGameFile =
    " 1 \r\nSnok\r\n 7000 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
    " 1 \r\n 0 \r\n 1 \r\n 2000 \r\nM\xE5ndag\r\n";

// The fresh game's file with one line (1 to 16) replaced.
QByteArray withLine(int line, const QByteArray& text)
{
    // The file ends with a line feed, so the split gives 17 pieces, the last one empty. Each piece
    // keeps its CR, which is why the replacement adds one back. For example, withLine(3, "-25 ")
    // turns the money line " 7000 " CR into "-25 " CR and leaves the other 15 records as they
    // were.
    QList<QByteArray> lines = kFreshGameFile.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// ---- The file on its own -------------------------------------------------

TEST(SaveFile, FreshGameIsTheNinetyBytesAndReadsBack)
{
    const std::optional<QByteArray> bytes = writeSaveFile(freshGame());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 90);
    EXPECT_EQ(*bytes, kFreshGameFile);
    // Reading the literal bytes rather than the writer's output checks the reader apart from the
    // writer.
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
    // Each case changes one field and names the single line of the fresh file that must differ.
    // The re-read at the end then checks that the new value survives the round trip.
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
        EXPECT_EQ(readSaveFile(*bytes), record);
    }
}

TEST(SaveFile, WriterRefusesTextsThatWouldNotReadBack)
{
    // Each of these names would come back different or not at all. A comma or a line end splits
    // the record, a leading blank is dropped by the reader, and the last two hold letters that the
    // file's one-byte text cannot hold.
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
    QByteArray fifteenLines = kFreshGameFile;
    fifteenLines.chop(10);  // "Måndag" and its line end
    QByteArray lastLineOpen = kFreshGameFile;
    lastLineOpen.chop(2);
    QByteArray lineFeedsOnly = kFreshGameFile;
    lineFeedsOnly.replace("\r\n", "\n");
    // A case built from same expects exactly freshGame(), because the loop below applies each
    // expected change to a fresh record.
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
    // The weekday starts at byte 82, so cuts of 0 to 82 bytes must fail. Cuts of 83 to 90 bytes
    // must read, a one-letter weekday included.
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
    // Separators, digits, letters and three high bytes, so the edits reach number parsing, line
    // splitting and the one-byte text alike.
    const QByteArray alphabet(" ,\r\n-0123456789abc\xE5\xF6\x81", 21);
    int read = 0;
    // The generator is seeded with 7, so the 20000 rounds are the same on every run.
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes = kFreshGameFile;
        const int edits = 1 + static_cast<int>(random() % 6);
        // The emptiness check keeps random() % bytes.size() from dividing by zero once deletions
        // have used up the file.
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const qsizetype at = random() % bytes.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0: bytes[at] = c; break;
            case 1: bytes.insert(at, c); break;
            // QByteArray::remove stops at the end, so a deletion near the end just shortens the
            // file.
            default: bytes.remove(at, 1 + random() % 8); break;
            }
        }
        const std::optional<SaveRecord> record = readSaveFile(bytes);
        if (!record) continue;
        ++read;
        const std::optional<QByteArray> again = writeSaveFile(*record);
        // The damaged input is printed in hex so a failing round can be replayed by hand.
        ASSERT_TRUE(again) << bytes.toHex().toStdString();
        ASSERT_EQ(readSaveFile(*again), record) << bytes.toHex().toStdString();
    }
    EXPECT_GT(read, 100);  // the rounds did reach the writer
}
