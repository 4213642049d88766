// A player's saves are theirs and whole: which folder they go to, what the
// game refuses to write or read there, the question before a save is
// replaced, the file's extension, and the silent save of a game that is left.
#include "support/files.h"
#include "support/harness.h"
#include "support/records.h"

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
using player_files::saves::SavedGame;
using player_files::saves::SaveRecord;
using player_files::saves::writeSaveFile;

using namespace test_files;
using namespace test_records;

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
    putFile(personalFolder() + QStringLiteral("/mitt"), *writeSaveFile(saturdayGame(), saturdayExtension()));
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
    putFile(ownFolder() + QStringLiteral("/vanlig"), *writeSaveFile(saturdayGame()));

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
    putFile(ownFolder() + QStringLiteral("/spel"), *writeSaveFile(saturdayGame()));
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
    QByteArray broken = *writeSaveFile(saturdayGame(), saturdayExtension());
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
