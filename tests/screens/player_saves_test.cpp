// A player's saves are theirs and whole: which folder they go to, what the
// game refuses to write or read there, the question before a save is
// replaced, the file's extension, and the silent save of a game that is left.
#include "support/files.h"
#include "support/harness.h"

#include "rules/ferment_queue.h"
#include "rules/game.h"
#include "rules/game_code.h"
#include "player_files/save_folder.h"
#include "player_files/save_file.h"
#include "player_files/saved_game.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using player_files::saves::readSavedGame;
using player_files::saves::SavedBatch;
using player_files::saves::SavedGame;
using player_files::saves::SaveExtension;
using player_files::saves::SaveRecord;
using player_files::saves::writeSaveFile;

using namespace test_files;

namespace {

SaveRecord someGame()
{
    SaveRecord r;
    r.identity = 2;
    r.playerName = QStringLiteral("Snok");
    r.money = 4321;
    r.stillBrowse = 1;
    r.day = 40;
    r.year = 2001;
    r.savedWeekday = QStringLiteral("Lördag");
    return r;
}

SaveExtension someExtension()
{
    SaveExtension x;
    x.neutralBalance = 100;
    x.smulleBalance = 6251;
    x.mafiaBalance = -7;
    x.gameYears = 1;
    x.queue = {SavedBatch{3, 20}, SavedBatch{14, 40}};
    return x;
}

}  // namespace

// ---- The extension on its own ---------------------------------------------

TEST(SaveExtension, FollowsTheSixteenRecordsAndReadsBack)
{
    const std::optional<QByteArray> plain = writeSaveFile(someGame());
    const std::optional<QByteArray> whole = writeSaveFile(someGame(), someExtension());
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
    const std::optional<SavedGame> back = readSavedGame(*whole);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->record, someGame());
    EXPECT_EQ(back->extension, someExtension());
    // A reader of the sixteen records alone reads it as before.
    EXPECT_EQ(player_files::saves::readSaveFile(*whole), someGame());
    // A file without the extension reads as sixteen records.
    const std::optional<SavedGame> old = readSavedGame(*plain);
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->extension);
}

TEST(SaveExtension, OnlyAWholeExtensionOfAKnownVersionReads)
{
    const QByteArray records = *writeSaveFile(someGame());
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SavedGame> read = readSavedGame(records + c.after);
        ASSERT_EQ(read.has_value(), c.reads);
        if (!read) continue;
        EXPECT_EQ(read->record, someGame());
        EXPECT_EQ(read->extension.has_value(), c.extension);
        if (read->extension) {
            EXPECT_EQ(*read->extension, someExtension());
        }
    }
}

// ---- Which folder ------------------------------------------------------------

class PlayerSaves : public GameTest {
protected:
    QString ownFolder() const { return gameFolder() + QStringLiteral("/sparade spel"); }
    QString personalFolder() const { return playerFolder() + QStringLiteral("/sparade spel"); }

    void save(const QString& name)
    {
        answers({name});
        click("Form2", "Command25");
    }
};

TEST_F(PlayerSaves, TheGameFolderKeepsItsSavesOnlyWhileTheyAreThePlayersAlone)
{
    struct Case {
        const char* what;
        std::function<void(const QString& own, const QString& elsewhere)> arrange;
        bool ownFolderUsed;
    };
    std::vector<Case> cases = {
        {"a folder of the player's only", [](const QString&, const QString&) {}, true},
        {"a folder others may write to",
         [](const QString& own, const QString&) { ::chmod(QFile::encodeName(own).constData(), 0777); }, false},
        {"a folder the group may write to",
         [](const QString& own, const QString&) { ::chmod(QFile::encodeName(own).constData(), 0770); }, false},
        {"no folder",
         [](const QString& own, const QString&) { QDir(own).removeRecursively(); }, false},
        {"a file",
         [](const QString& own, const QString&) {
             QDir(own).removeRecursively();
             putFile(own, "x");
         },
         false},
        {"a link to a folder of the player's",
         [](const QString& own, const QString& elsewhere) {
             QDir(own).removeRecursively();
             QDir().mkpath(elsewhere);
             ::chmod(QFile::encodeName(elsewhere).constData(), 0700);
             QFile::link(elsewhere, own);
         },
         false},
    };
    if (::geteuid() == 0)
        cases.push_back({"a folder of another user's",
                         [](const QString& own, const QString&) {
                             (void)::chown(QFile::encodeName(own).constData(), 65534, 65534);
                         },
                         false});

    const QString elsewhere = gameFolder() + QStringLiteral("/annanstans");
    cases[0].arrange(ownFolder(), elsewhere);
    startNewGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(personalFolder()).removeRecursively();
        c.arrange(ownFolder(), elsewhere);
        save(QStringLiteral("spel"));
        EXPECT_TRUE(messages.isEmpty());
        const QString expected = (c.ownFolderUsed ? ownFolder() : personalFolder()) + QStringLiteral("/spel");
        EXPECT_EQ(player_files::saves::readSaveFile(fileBytes(expected)), player_files::saveRecordOf(currentGame()));
        EXPECT_EQ(modeOf(expected), 0600u);
        if (!c.ownFolderUsed) {
            EXPECT_EQ(modeOf(playerFolder()), 0700u);
            EXPECT_EQ(modeOf(personalFolder()), 0700u);
            EXPECT_FALSE(QFile::exists(elsewhere + QStringLiteral("/spel")));
        }
        // Put things back for the next case.
        QFile::remove(ownFolder() + QStringLiteral("/spel"));
        QFile::remove(ownFolder());
        QDir(ownFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkdir(ownFolder()));
        ::chmod(QFile::encodeName(ownFolder()).constData(), 0700);
    }
}

TEST_F(PlayerSaves, TheLoadDialogListsTheFolderInUse)
{
    ASSERT_TRUE(QDir(ownFolder()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(personalFolder()));
    putFile(personalFolder() + QStringLiteral("/mitt"), *writeSaveFile(someGame(), someExtension()));
    start();
    click("Form1", "Command4");
    EXPECT_EQ(items("Ladda", "File1"), QStringList{QStringLiteral("mitt")});
    pick(QStringLiteral("mitt"));
    click("Ladda", "Command1");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(currentGame().smulleBalance, 6251);
    EXPECT_EQ(caption("Form2", "Label20"), QStringLiteral("Lördag"));
}

// ---- Only plain files, never through links -----------------------------------

TEST_F(PlayerSaves, NoEntryInTheFolderIsWrittenThroughReadOrWaitedOn)
{
    const QString outside = gameFolder() + QStringLiteral("/utanför");
    putFile(outside, "mitt eget\n");
    const QString fifo = gameFolder() + QStringLiteral("/rör");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char* name;
        std::function<bool(const QString& path)> make;
    };
    const Case cases[] = {
        {"länk", [&](const QString& path) { return QFile::link(outside, path); }},
        {"död länk", [&](const QString& path) { return QFile::link(gameFolder() + QStringLiteral("/finns inte"), path); }},
        {"mapp", [](const QString& path) { return QDir().mkdir(path); }},
        {"rör", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"länk till rör", [&](const QString& path) { return QFile::link(fifo, path); }},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(c.make(ownFolder() + u'/' + QString::fromUtf8(c.name))) << c.name;
    putFile(ownFolder() + QStringLiteral("/vanlig"), *writeSaveFile(someGame()));

    start();
    click("Form1", "Command4");
    // Only the regular file is offered.
    EXPECT_EQ(items("Ladda", "File1"), QStringList{QStringLiteral("vanlig")});
    pick(QStringLiteral("vanlig"));
    click("Ladda", "Command1");
    ASSERT_TRUE(messages.isEmpty());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        save(QString::fromUtf8(c.name));
        EXPECT_EQ(messages, QStringList{QStringLiteral("fel i data")});
        EXPECT_TRUE(questions.isEmpty());
        // Nothing reads the player's save through it; nothing changed anywhere.
        EXPECT_EQ(player_files::saves::readPlainFile(ownFolder(), QString::fromUtf8(c.name), 1 << 20), std::nullopt);
        EXPECT_FALSE(QFileInfo(ownFolder() + u'/' + QString::fromUtf8(c.name)).isFile() &&
                     !QFileInfo(ownFolder() + u'/' + QString::fromUtf8(c.name)).isSymLink());
    }
    EXPECT_EQ(fileBytes(outside), QByteArray("mitt eget\n"));
    EXPECT_FALSE(QFile::exists(gameFolder() + QStringLiteral("/finns inte")));
    EXPECT_EQ(QDir(ownFolder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 6);
}

TEST_F(PlayerSaves, AFilePickedAndThenSwappedForAPipeFailsWithoutWaiting)
{
    putFile(ownFolder() + QStringLiteral("/spel"), *writeSaveFile(someGame()));
    start();
    click("Form1", "Command4");
    pick(QStringLiteral("spel"));
    const QString fifo = gameFolder() + QStringLiteral("/rör");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "a link to a pipe" : "a pipe");
        messages.clear();
        ASSERT_TRUE(QFile::remove(ownFolder() + QStringLiteral("/spel")));
        if (throughLink)
            ASSERT_TRUE(QFile::link(fifo, ownFolder() + QStringLiteral("/spel")));
        else
            ASSERT_EQ(::mkfifo(QFile::encodeName(ownFolder() + QStringLiteral("/spel")).constData(), 0600), 0);
        click("Ladda", "Command1");
        EXPECT_EQ(messages, QStringList{QStringLiteral("Något är fel!!!!!!!!!")});
        EXPECT_TRUE(form("Ladda")->isVisible());
    }
}

// ---- Replacing a save asks first ----------------------------------------------

TEST_F(PlayerSaves, ReplacingASaveAsksFirst)
{
    startNewGame();
    save(QStringLiteral("test"));
    const QString path = ownFolder() + QStringLiteral("/test");
    const QByteArray first = fileBytes(path);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(questions.isEmpty());  // a new name asks nothing

    currentGame().money = 1;
    replies({false});
    save(QStringLiteral("test"));
    EXPECT_EQ(questions, QStringList{QStringLiteral(
                             "Det finns redan ett sparat spel som heter test. Vill du ersätta det?")});
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(fileBytes(path), first);

    replies({true});
    save(QStringLiteral("test"));
    EXPECT_EQ(questions.size(), 2);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(player_files::saves::readSaveFile(fileBytes(path))->money, 1);
}

// ---- The whole game in the file ------------------------------------------------

TEST_F(PlayerSaves, BanksLengthAndQueueComeBackAfterASave)
{
    start();
    click("Form1", "Command3");
    click("Form3", "Command3");  // one year
    click("Form3", "Command2");
    defaultDraw = 0.5;
    rules::addBatch(currentGame(), 20);
    click("Form2", "Command10");
    rules::addBatch(currentGame(), 40);
    currentGame().neutralBalance = 100;
    currentGame().smulleBalance = 6251;
    currentGame().mafiaBalance = 300;
    const QStringList days = items("Form2", "List1");
    const QStringList liters = items("Form2", "List2");
    ASSERT_EQ(days, (QStringList{"13", "14"}));
    save(QStringLiteral("helt"));

    // Another game, five years, empty banks, its queue further on (the
    // queue outlives a new game); then back.
    click("Form2", "Command3");
    click("Form1", "Command3");
    click("Form3", "Command2");
    click("Form2", "Command10");
    ASSERT_NE(items("Form2", "List1"), days);
    ASSERT_EQ(currentGame().smulleBalance, 0);
    click("Form2", "Command3");
    click("Form1", "Command4");
    pick(QStringLiteral("helt"));
    click("Ladda", "Command1");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(currentGame().neutralBalance, 100);
    EXPECT_EQ(currentGame().smulleBalance, 6251);
    EXPECT_EQ(currentGame().mafiaBalance, 300);
    EXPECT_EQ(currentGame().gameYears, 1);
    EXPECT_EQ(items("Form2", "List1"), days);
    EXPECT_EQ(items("Form2", "List2"), liters);
    EXPECT_EQ(caption("Form2", "Label19"), QStringLiteral("Du är på dag: 2"));

    // A one-year game still ends when its year is up.
    while (currentGame().year < 2001 && form("Form2")->isVisible()) click("Form2", "Command10");
    ASSERT_NE(form("slutet"), nullptr);
    EXPECT_TRUE(form("slutet")->isVisible());
}

TEST_F(PlayerSaves, AMalformedExtensionChangesNothing)
{
    QByteArray broken = *writeSaveFile(someGame(), someExtension());
    broken.chop(6);  // the last batch's liters are gone
    putFile(ownFolder() + QStringLiteral("/trasig"), broken);
    startNewGame();
    rules::addBatch(currentGame(), 20);
    currentGame().smulleBalance = 55;
    click("Form2", "Command3");
    click("Form1", "Command4");
    const SaveRecord before = player_files::saveRecordOf(currentGame());
    pick(QStringLiteral("trasig"));
    click("Ladda", "Command1");
    EXPECT_EQ(messages, QStringList{QStringLiteral("Något är fel!!!!!!!!!")});
    EXPECT_EQ(player_files::saveRecordOf(currentGame()), before);
    EXPECT_EQ(currentGame().smulleBalance, 55);
    EXPECT_EQ(currentGame().gameYears, 5);
    EXPECT_EQ(items("Form2", "List2"), QStringList{QStringLiteral("20")});
    EXPECT_TRUE(form("Ladda")->isVisible());
}

// ---- Nothing lost when a game is left ------------------------------------------

TEST_F(PlayerSaves, EveryWayOfLeavingAGameKeepsIt)
{
    struct Case {
        const char* what;
        std::function<void(PlayerSaves&)> leave;
        bool ends;
    };
    const Case cases[] = {
        {"Avsluta on the game screen", [](PlayerSaves&) { click("Form2", "Command4"); }, true},
        {"Avsluta on the main menu",
         [](PlayerSaves&) {
             click("Form2", "Command3");
             click("Form1", "Command2");
         },
         true},
        {"the main menu's close box",
         [](PlayerSaves&) {
             click("Form2", "Command3");
             form("Form1")->close();
             processEvents();
         },
         true},
        {"Nytt spel over the game",
         [](PlayerSaves&) {
             click("Form2", "Command3");
             click("Form1", "Command3");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(ownFolder() + QStringLiteral("/Senast spelat"));
        programEnded = false;
        startNewGame();
        defaultDraw = 0.5;
        for (int i = 0; i < 3; ++i) click("Form2", "Command10");
        currentGame().smulleBalance = 77;
        // The weekday runs on from game to currentGame().
        const QString weekday = caption("Form2", "Label20");
        SaveRecord playing = player_files::saveRecordOf(currentGame());
        playing.savedWeekday = weekday;
        c.leave(*this);
        EXPECT_EQ(programEnded, c.ends);
        EXPECT_TRUE(messages.isEmpty());
        const std::optional<SavedGame> kept =
            readSavedGame(fileBytes(ownFolder() + QStringLiteral("/Senast spelat")));
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->record, playing);
        ASSERT_TRUE(kept->extension);
        EXPECT_EQ(kept->extension->smulleBalance, 77);
        if (!c.ends) {
            // It loads like any save and plays on from the same day.
            click("Form3", "Command2");
            click("Form2", "Command3");
            click("Form1", "Command4");
            pick(QStringLiteral("Senast spelat"));
            click("Ladda", "Command1");
            EXPECT_EQ(caption("Form2", "Label19"), QStringLiteral("Du är på dag: 4"));
            EXPECT_EQ(caption("Form2", "Label20"), weekday);
            EXPECT_EQ(currentGame().smulleBalance, 77);
        }
        if (form("Form2")->isVisible()) click("Form2", "Command3");
    }
}

TEST_F(PlayerSaves, NothingIsKeptWhenNoGameIsInProgressOrItHasEnded)
{
    start();
    click("Form1", "Command2");  // no game yet
    EXPECT_TRUE(programEnded);
    EXPECT_FALSE(QFile::exists(ownFolder() + QStringLiteral("/Senast spelat")));

    // Death in the danger encounter.
    click("Form1", "Command3");
    click("Form3", "Command2");
    draws({0.0, 0.0, drawFor(5, 250)});
    click("Form2", "Command10");
    ASSERT_TRUE(form("fara11")->isVisible());
    draws({drawFor(5, 10)});
    click("fara11", "Command2");
    ASSERT_TRUE(form("Form1")->isVisible());
    programEnded = false;
    click("Form1", "Command2");
    EXPECT_TRUE(programEnded);
    EXPECT_FALSE(QFile::exists(ownFolder() + QStringLiteral("/Senast spelat")));

    // A game played to its end screen.
    click("Form1", "Command3");
    click("Form3", "Command3");
    click("Form3", "Command2");
    currentGame().day = 365;
    currentGame().year = 2000;
    draws({0.5, 0.5, 0.5});
    click("Form2", "Command10");
    ASSERT_TRUE(form("slutet")->isVisible());
    programEnded = false;
    click("slutet", "Command1");
    EXPECT_TRUE(programEnded);
    EXPECT_FALSE(QFile::exists(ownFolder() + QStringLiteral("/Senast spelat")));
}

TEST_F(PlayerSaves, AFailedSilentSaveStillLetsTheGameEnd)
{
    // "Senast spelat" is a folder here: it is left alone, and the player
    // told that the game was not kept.
    ASSERT_TRUE(QDir().mkdir(ownFolder() + QStringLiteral("/Senast spelat")));
    startNewGame();
    click("Form2", "Command4");
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Spelet kunde inte sparas som \"Senast spelat\". Filen ") +
                                    ownFolder() + QStringLiteral("/Senast spelat gick inte att skriva.")});
    EXPECT_TRUE(QFileInfo(ownFolder() + QStringLiteral("/Senast spelat")).isDir());
}
