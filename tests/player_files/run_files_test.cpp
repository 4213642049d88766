// Run files as untrusted input: only what the writer writes reads, whatever
// a chat or a mail program does to the blanks and the lines; the packing;
// the runs kept beside Topplista; and a run file verified from the command
// line, where the path may name anything.
#include "player_files/files_fixture.h"

#include "player_files/highscores.h"
#include "player_files/run_file.h"
#include "player_files/runs.h"
#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/run_play.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace run_files = player_files::run_files;
namespace runs = player_files::runs;
namespace highscores = player_files::highscores;
using player_files::HighScore;
using rules::Action;
using rules::Verb;

namespace {

// Forty days of a game of a code: a still, supplies, a batch, a deposit at
// the second bank, days.
rules::Run playedRun(std::uint64_t luck = 4242, const QString& name = QStringLiteral("Åsa Öberg"))
{
    rules::RunPlay play;
    play.customer = rules::Answer::Give;
    play.begin(rules::GameCode{rules::kRulesVersion, 1, 2, luck}, 2, name);
    for (const Action& action : std::vector<Action>{{Verb::Still, 1, QString()},
                                                    {Verb::BuySugar, 0, QStringLiteral("60")},
                                                    {Verb::BuyYeast, 0, QStringLiteral("1")},
                                                    {Verb::Mash, 0, QString()},
                                                    {Verb::Bank, 2, QString()},
                                                    {Verb::Deposit, 0, QStringLiteral("1250")},
                                                    {Verb::Day, 40, QString()}})
        play.playFromRun(action);
    return rules::runOf(play.game());
}

QByteArray replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to)
{
    EXPECT_TRUE(bytes.contains(from)) << from.constData();
    return bytes.replace(from, to);
}

}  // namespace

// Each refused case below is the good file with one change. The problem it must give tells whether
// the bytes were taken for a run file at all: NotARunFile or LaterFormat come from the header,
// TooLarge from the size, and Damaged from anything after the header.
TEST(RunFiles, OnlyWhatTheWriterWritesReads)
{
    rules::Run run = playedRun();
    // A queue of two batches and the rewound mark are set so that the written file carries a start
    // line with its queue and a marks line; several refused cases below edit exactly those lines.
    run.startQueue = {{-212, 20}, {3, 40}};
    run.rewound = true;
    const QByteArray file = run_files::write(run);
    // ASSERT rather than EXPECT, because every case below is built from this file and would mean
    // nothing if the file itself did not read back.
    ASSERT_EQ(run_files::read(file).run, run) << file.constData();
    // The name is written percent-encoded with capital hex digits, blank included; the case with
    // small hex digits below is refused, so there is one spelling only.
    EXPECT_TRUE(file.contains("\nname %C3%85sa%20%C3%96berg\n")) << file.constData();
    EXPECT_TRUE(file.contains("\nstart 2000 1 fermenting 2\n-212/20 3/40\nend ")) << file.constData();
    // The writer keeps every line within 64 characters, the packed actions' line included.
    for (const QByteArray& line : file.split('\n')) EXPECT_LE(line.size(), 64) << line.constData();
    // The packed actions' line.
    const QByteArray actions = file.split('\n').at(file.split('\n').size() - 3);

    // The last word, the check, with its last character another.
    QByteArray otherCheck = file;
    // The character at size - 2 is the last one before the final line end. Flipping it between '0'
    // and '1' makes it differ whatever it was.
    otherCheck[otherCheck.size() - 2] = otherCheck[otherCheck.size() - 2] == '0' ? '1' : '0';

    using run_files::Problem;
    struct Case {
        const char* what;
        QByteArray bytes;
        Problem problem;
    };
    // "more than a run file is" adds kLargestFile blanks to a whole file, so it passes the limit
    // by the file's own length. It must give TooLarge and not Damaged.
    const Case refused[] = {
        {"nothing", QByteArray(), Problem::NotARunFile},
        {"a saved game", "Drankbaronen till\xE4gg 7\r\n", Problem::NotARunFile},
        {"a later format", replaced(file, "spelbevis 1\n", "spelbevis 2\n"), Problem::LaterFormat},
        {"a version with a zero in front", replaced(file, "spelbevis 1\n", "spelbevis 01\n"), Problem::NotARunFile},
        {"a word of the header on the next line", replaced(file, "spelbevis 1\n", "spelbevis\n1\n"), Problem::NotARunFile},
        {"more than a run file is", file + QByteArray(run_files::kLargestFile, ' '), Problem::TooLarge},
        {"the last line cut off", file.left(file.lastIndexOf("check")), Problem::Damaged},
        {"the check changed", otherCheck, Problem::Damaged},
        {"a figure changed", replaced(file, " worth ", " worth 1"), Problem::Damaged},
        {"an action changed", replaced(file, actions, "p2" + actions.mid(2)), Problem::Damaged},
        {"a month's check of eight characters", replaced(file, "\nmonths 1\n", "\nmonths 1\nx"), Problem::Damaged},
        {"a code with a character more", replaced(file, " game ", "X game "), Problem::Damaged},
        {"a name in small hex digits", replaced(file, "%C3%85", "%c3%85"), Problem::Damaged},
        {"a name with a line end", replaced(file, "%20", "%0A"), Problem::Damaged},
        {"a name that is no UTF-8", replaced(file, "%C3%85", "%C3"), Problem::Damaged},
        {"a mark that is none", replaced(file, "rewound,first", "rewound,second"), Problem::Damaged},
        {"marks in another order", replaced(file, "rewound,first", "first,rewound"), Problem::Damaged},
        {"a whole run that begins late", replaced(file, "start 2000 1 ", "start 2000 2 "), Problem::Damaged},
        {"five batches", replaced(file, "fermenting 2\n-212/20 3/40", "fermenting 5 1/1 1/1 1/1 1/1 1/1"), Problem::Damaged},
        {"a byte beyond ASCII", replaced(file, "name ", "name \x80"), Problem::Damaged},
        {"a tab inside a word", replaced(file, "code ", "co\tde "), Problem::Damaged},
    };
    // Each refusal must give its own problem, no run, and a text that can be shown for that
    // problem.
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        const run_files::Reading reading = run_files::read(c.bytes);
        EXPECT_EQ(reading.problem, c.problem);
        EXPECT_FALSE(reading.run);
        EXPECT_FALSE(run_files::problemText(reading.problem).isEmpty());
    }

    // What a chat or a mail program does to a text reads as it was.
    // The words flowed anew into lines of 30 characters, the packed actions
    // broken in two where they are too long for one.
    const QByteArray header = "Drankbaronen spelbevis 1\n";
    // The header is kept as its own line, since a header word moved to the next line is refused
    // above; only the words after it are flowed anew.
    QByteArray wrapped = header;
    qsizetype lineLength = 0;
    // The actions' line is first split after its ninth character so that the packed actions also
    // cross a line end. simplified() turns every run of whitespace into one blank before the words
    // are split on it.
    for (QByteArray word : replaced(file, actions, actions.left(9) + ' ' + actions.mid(9)).mid(header.size()).simplified().split(' ')) {
        // lineLength counts each word with the blank after it. For example, after "name " (5), a
        // word of 26 characters gives 31 > 30, so a line end comes before that word instead of a
        // blank.
        if (lineLength > 0 && lineLength + word.size() > 30) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
        }
        wrapped += word;
        lineLength += word.size() + 1;
    }
    const Case read[] = {
        {"line ends of two characters", QByteArray(file).replace('\n', "\r\n"), Problem::None},
        {"every line indented, blank lines around", "\n\n  " + QByteArray(file).replace("\n", "\n    ") + "\n\n", Problem::None},
        {"blanks made no-break spaces", header + file.mid(header.size()).replace(' ', "\xC2\xA0"), Problem::None},
        {"the words flowed anew", wrapped, Problem::None},
    };
    // Every one of these reads to the very run that was written, with no problem.
    for (const Case& c : read) {
        SCOPED_TRACE(c.what);
        const run_files::Reading reading = run_files::read(c.bytes);
        EXPECT_EQ(reading.problem, Problem::None);
        EXPECT_EQ(reading.run, run);
    }
}

TEST(RunFiles, TheActionsReadOnlyAsARunWritesThem)
{
    const std::vector<Action> actions{{Verb::Day, 3660, QString()}, {Verb::Day, 1, QString()},
                                      {Verb::BuyCabbage, 0, QStringLiteral("2.5")}, {Verb::Still, 4, QString()},
                                      {Verb::Bank, 3, QString()},  {Verb::Withdraw, 0, QStringLiteral("0.25")},
                                      {Verb::Give, 0, QString()},  {Verb::Run, 0, QString()}};
    const QString text = run_files::actionText(actions);
    // One letter per verb, with a number after it where the action has one: Day 3660 gives
    // "d3660", a single Day gives a bare "d", and Give and Run have no number.
    EXPECT_EQ(text, QStringLiteral("d3660dc2.5p4k3o0.25gr"));
    EXPECT_EQ(run_files::readActionText(text), actions);
    // Each action has one spelling only. "d1" is refused because one day is written bare, and "d0"
    // and "d3661" fall outside 1 to 3660. "d02", "s060" and "s6.0" carry needless zeros, and "p5",
    // "p0" and "k4" are out of range. Two days in a row read only when the first is already 3660,
    // as in the text above: "dd" and "d2d" are refused.
    for (const char* wrong : {"d1", "d0", "d3661", "dd", "d2d", "d02", "p5", "p0", "k4", "p", "s", "s060", "s6.0",
                              "s.5", "s5.", "s1.2.3", "m1", "gx2", "z", "D", "s-5"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(run_files::readActionText(QString::fromLatin1(wrong)));
    }
}

TEST(RunFiles, PackedTextUnpacksAsItWasAndNoFurther)
{
    QString repeated;
    // 500 pieces, every seventh one the longer piece, so the text is built almost wholly of
    // repeats and must pack to under a twentieth of its size.
    for (int i = 0; i < 500; ++i) repeated += i % 7 == 0 ? QStringLiteral("s60y1c5mxk1i2000d") : QStringLiteral("s60y1c5mtd2");
    QString mixed;
    std::uint32_t seed = 7;
    const QString letters = QStringLiteral("dsycpmxtlwkiaoegr0123456789.");
    for (int i = 0; i < 5000; ++i) {
        // A linear congruential step from seed 7, so the 5000 characters are the same on every
        // run. Its upper bits are taken because the low bits of such a step vary little.
        seed = seed * 1664525u + 1013904223u;
        mixed += letters[static_cast<qsizetype>((seed >> 16) % static_cast<std::uint32_t>(letters.size()))];
    }
    // The empty text, a single character, a plain repeat, the repeating text and the mixed text
    // each unpack to exactly what was packed, and packing never makes a text longer.
    for (const QString& text : {QString(), QStringLiteral("d"), QStringLiteral("dddddddddddddddddddd"), repeated, mixed}) {
        const QString packed = run_files::pack(text);
        EXPECT_EQ(run_files::unpack(packed), text);
        EXPECT_LE(packed.size(), text.size());
    }
    EXPECT_LT(run_files::pack(repeated).size(), repeated.size() / 20);

    // A repeat of one character twelve times over runs on into itself.
    EXPECT_EQ(run_files::unpack(u"aOZ"), QStringLiteral("aaaaaaaaaaaaa"));
    // Each of these is refused rather than unpacked to something.
    for (const char16_t* wrong : {u"A", u"N", u"aNO", u"aON", u"aPO", u"aANO", u"a-", u"a O"}) {
        SCOPED_TRACE(QString::fromUtf16(wrong).toStdString());
        EXPECT_FALSE(run_files::unpack(wrong));
    }
    // No further than it may go.
    EXPECT_TRUE(run_files::unpack(u"aOZ", 13));
    EXPECT_FALSE(run_files::unpack(u"aOZ", 12));
    EXPECT_FALSE(run_files::unpack(u"aOZOZOZ", 30));
}

class Runs : public PlayerFiles {};

TEST_F(Runs, AnEntryKeepsItsRunBesideTopplistaUntilItLeavesTheLists)
{
    // Twelve games of one year end, each better than the one before.
    std::vector<rules::Run> kept;
    // Money rises from 10000 to 21000, so each game ends better than all before it and comes in at
    // place 1. Its run is kept beside the list.
    for (int i = 0; i < 12; ++i) {
        rules::RunPlay play;
        play.begin(rules::GameCode{rules::kRulesVersion, 1, 0, 1000u + static_cast<unsigned>(i)}, 1,
                   QStringLiteral("Spelare %1").arg(i));
        play.game().money = 10000 + 1000 * i;
        play.game().practice = true;  // none of them enters a week's list
        const highscores::EnteredGame entered = highscores::enterEndedGame(play.game(), QDate(2026, 12, 13));
        ASSERT_EQ(entered.place, 1);
        EXPECT_TRUE(entered.runKept);
        kept.push_back(rules::runOf(play.game()));
    }
    const highscores::Stored stored = highscores::load();
    const std::vector<HighScore>& list = stored.lists[highscores::listOf(1)];
    ASSERT_EQ(list.size(), highscores::kPlaces);
    for (std::size_t place = 0; place < list.size(); ++place) {
        SCOPED_TRACE(place);
        const std::optional<rules::Run> run = runs::entryRun(1, list[place]);
        ASSERT_TRUE(run);
        // The list is best first, so place 0 holds the last game, kept[11], and place p holds
        // kept[11 - p].
        EXPECT_EQ(*run, kept[11 - place]);
    }
    // The two games that left the list took their runs with them.
    const QStringList files = QDir(dataFolder() + QStringLiteral("/spelbevis")).entryList(QDir::Files);
    // Only the runs of entries still on the list are left in the folder.
    EXPECT_EQ(files.size(), 10);
    const QFileInfo folder(dataFolder() + QStringLiteral("/spelbevis"));
    // Neither the group nor others may read or write the runs' folder.
    EXPECT_EQ((folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)).toInt(), 0);
    // An entry without a code has no run.
    HighScore old = list.front();
    // With its code cleared the entry names no file, so there is no run to read for it.
    old.code.clear();
    EXPECT_TRUE(runs::entryFileName(1, old).isEmpty());
    EXPECT_FALSE(runs::entryRun(1, old));
}

TEST_F(Runs, AFileToVerifyIsOnlyEverARegularFileReadWhole)
{
    const QString good = scratch() + QStringLiteral("/gott.drankbaron");
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(run_files::write(playedRun()));
    }
    // A good file gives exit code 0, a first line beginning with a check mark, and the name read
    // back from its percent-encoded form.
    const runs::Shown shown = runs::verifyFile(good);
    EXPECT_EQ(shown.exitCode, 0) << shown.lines.join(u'\n').toStdString();
    EXPECT_TRUE(shown.lines.first().startsWith(QStringLiteral("✓")));
    EXPECT_TRUE(shown.lines.contains(QStringLiteral("Namn: Åsa Öberg")));

    const QString fifo = scratch() + QStringLiteral("/rör.drankbaron");
    // No writer ever opens this pipe, so a reader that opened it to wait for data would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = scratch() + QStringLiteral("/stor.drankbaron");
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte past the largest file a run file may be.
        ASSERT_TRUE(file.resize(run_files::kLargestFile + 1));
    }
    // A pipe, a folder, a file one byte too large and a missing path each give exit code 2.
    for (const QString& path : {fifo, scratch(), large, scratch() + QStringLiteral("/saknas.drankbaron")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(runs::verifyFile(path).exitCode, 2);  // and returns at once: a pipe is never waited on
    }
}
