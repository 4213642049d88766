// A player's saves are theirs and whole: which folder they go to, what the
// game refuses to write or read there, the question before a save is
// replaced, the file's extension, and the silent save of a game that is left.
#include "support/controls.h"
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
using namespace screen;

// ---- Which folder ------------------------------------------------------------

class PlayerSaves : public GameTest {
protected:
    // The name is handed to answers() before the click, so it is waiting when the Save button asks
    // for one; each call uses up exactly one answer.
    void save(const QString& name)
    {
        answers({name});
        click(kGameScreen, kSave);
    }
};

// Each case reshapes the game's own save folder, saves "spel" and checks which folder got it: the
// game folder only in the first case, where the fixture's owner-only folder is left as it is, and
// the player's folder in every other case.
TEST_F(PlayerSaves, TheGameFolderKeepsItsSavesOnlyWhileTheyAreThePlayersAlone)
{
    // what labels the trace, arrange receives the game folder's path and the outside path and
    // changes the first, and ownFolderUsed says whether the save must land in the game folder
    // rather than the player's.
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
    // Changing a folder's owner needs root, so this seventh case runs only under root; other users
    // run the first six.
    if (::geteuid() == 0)
        cases.push_back({"a folder of another user's",
                         [](const QString& own, const QString&) {
                             (void)::chown(QFile::encodeName(own).constData(), 65534, 65534);
                         },
                         false});

    // The link case points the game folder here; nothing may be written through that link, which
    // the check on "spel" below confirms.
    const QString elsewhere = gameFolder() + QStringLiteral("/annanstans");
    cases[0].arrange(gameSaves(), elsewhere);
    startNewGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player's folder is removed before every case, so each fallback has to create it
        // again, and the 0700 checks test a fresh creation and not a folder left from the case
        // before.
        QDir(playerSaves()).removeRecursively();
        c.arrange(gameSaves(), elsewhere);
        save(QStringLiteral("spel"));
        // Falling back to the player's folder happens silently; no message is shown.
        EXPECT_TRUE(messages.isEmpty());
        const QString expected = (c.ownFolderUsed ? gameSaves() : playerSaves()) + QStringLiteral("/spel");
        // The file is compared as a decoded record and not as raw bytes, so the check does not
        // depend on how the bytes are laid out.
        EXPECT_EQ(player_files::saves::readSaveFile(fileBytes(expected)), player_files::saveRecordOf(currentGame()));
        // In both folders the save is readable and writable by its owner only.
        EXPECT_EQ(modeOf(expected), 0600u);
        if (!c.ownFolderUsed) {
            // Both levels created on fallback, the player folder and its saves folder, are
            // owner-only.
            EXPECT_EQ(modeOf(playerFolder()), 0700u);
            EXPECT_EQ(modeOf(playerSaves()), 0700u);
            EXPECT_FALSE(QFile::exists(elsewhere + QStringLiteral("/spel")));
        }
        // Put things back for the next case.
        QFile::remove(gameSaves() + QStringLiteral("/spel"));
        // The file and link cases leave something in place of the folder that QFile::remove takes
        // away, and removeRecursively clears a real folder; mkdir then gives the next case the
        // fresh owner-only folder that the first case expects.
        QFile::remove(gameSaves());
        QDir(gameSaves()).removeRecursively();
        ASSERT_TRUE(QDir().mkdir(gameSaves()));
        ::chmod(QFile::encodeName(gameSaves()).constData(), 0700);
    }
}

// With the game folder gone, the load dialog lists the player's folder, and a save found there
// loads with its extension: the smulle balance and the Saturday weekday both come back.
TEST_F(PlayerSaves, TheLoadDialogListsTheFolderInUse)
{
    // The ASSERT makes sure the game folder is really gone, so the list can only come from the
    // player's folder.
    ASSERT_TRUE(QDir(gameSaves()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(playerSaves()));
    putFile(playerSaves() + QStringLiteral("/mitt"), *writeSaveFile(saturdayGame(), saturdayExtension()));
    start();
    click(kMainMenu, kMenuLoad);
    EXPECT_EQ(items(kLoadDialog, kSaveList), QStringList{QStringLiteral("mitt")});
    pick(QStringLiteral("mitt"));
    click(kLoadDialog, kLoadPicked);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(currentGame().smulleBalance, 6251);
    EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Lördag"));
}

// ---- Only plain files, never through links -----------------------------------

TEST_F(PlayerSaves, NoEntryInTheFolderIsWrittenThroughReadOrWaitedOn)
{
    // A file outside the saves folder whose content must still be exactly the same at the end,
    // whichever entry pointed at it.
    const QString outside = gameFolder() + QStringLiteral("/utanför");
    putFile(outside, "mitt eget\n");
    // A named pipe outside the saves folder is the target of the link-to-pipe case; opening a pipe
    // for reading would block until a writer turns up.
    const QString fifo = gameFolder() + QStringLiteral("/rör");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char* name;
        std::function<bool(const QString& path)> make;
    };
    // Five entries that are not regular files, each named by the save name that will later be
    // tried on it: a link, a dangling link, a folder, a pipe and a link to a pipe.
    const Case cases[] = {
        {"länk", [&](const QString& path) { return QFile::link(outside, path); }},
        {"död länk", [&](const QString& path) { return QFile::link(gameFolder() + QStringLiteral("/finns inte"), path); }},
        {"mapp", [](const QString& path) { return QDir().mkdir(path); }},
        {"rör", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"länk till rör", [&](const QString& path) { return QFile::link(fifo, path); }},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(c.make(gameSaves() + u'/' + QString::fromUtf8(c.name))) << c.name;
    // One regular save gives the list one entry and gives the game screen a loaded game to save
    // from.
    putFile(gameSaves() + QStringLiteral("/vanlig"), *writeSaveFile(saturdayGame()));

    start();
    click(kMainMenu, kMenuLoad);
    // Only the regular file is offered.
    EXPECT_EQ(items(kLoadDialog, kSaveList), QStringList{QStringLiteral("vanlig")});
    pick(QStringLiteral("vanlig"));
    click(kLoadDialog, kLoadPicked);
    ASSERT_TRUE(messages.isEmpty());

    // Saving under each special name must be refused with "fel i data" and must ask no replace
    // question; a save that opened the pipe and waited would hang the test here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        save(QString::fromUtf8(c.name));
        EXPECT_EQ(messages, QStringList{QStringLiteral("fel i data")});
        EXPECT_TRUE(questions.isEmpty());
        // Nothing reads the player's save through it; nothing changed anywhere.
        EXPECT_EQ(player_files::saves::readPlainFile(gameSaves(), QString::fromUtf8(c.name), 1 << 20), std::nullopt);
        // The entry must not have turned into a regular file, so the save did not replace the link
        // or pipe with one of its own.
        EXPECT_FALSE(QFileInfo(gameSaves() + u'/' + QString::fromUtf8(c.name)).isFile() &&
                     !QFileInfo(gameSaves() + u'/' + QString::fromUtf8(c.name)).isSymLink());
    }
    // Neither the outside file nor the dangling link's target was touched, so no write went
    // through a link.
    EXPECT_EQ(fileBytes(outside), QByteArray("mitt eget\n"));
    EXPECT_FALSE(QFile::exists(gameFolder() + QStringLiteral("/finns inte")));
    // Six entries means the five special ones plus "vanlig", with nothing new left behind: no save
    // and no leftover file.
    EXPECT_EQ(QDir(gameSaves()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 6);
}

// The file is swapped for a pipe after it has been picked in the open dialog, so the load has to
// check it again when Load is clicked; it must fail with the general error and not block, and the
// dialog stays open.
TEST_F(PlayerSaves, AFilePickedAndThenSwappedForAPipeFailsWithoutWaiting)
{
    putFile(gameSaves() + QStringLiteral("/spel"), *writeSaveFile(saturdayGame()));
    start();
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("spel"));
    const QString fifo = gameFolder() + QStringLiteral("/rör");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The second pass removes the pipe made in the first pass and puts a link to the outside pipe
    // in its place.
    for (bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "a link to a pipe" : "a pipe");
        messages.clear();
        ASSERT_TRUE(QFile::remove(gameSaves() + QStringLiteral("/spel")));
        if (throughLink)
            ASSERT_TRUE(QFile::link(fifo, gameSaves() + QStringLiteral("/spel")));
        else
            ASSERT_EQ(::mkfifo(QFile::encodeName(gameSaves() + QStringLiteral("/spel")).constData(), 0600), 0);
        click(kLoadDialog, kLoadPicked);
        EXPECT_EQ(messages, QStringList{QStringLiteral("Något är fel!!!!!!!!!")});
        EXPECT_TRUE(form(kLoadDialog)->isVisible());
    }
}

// ---- Replacing a save asks first ----------------------------------------------

TEST_F(PlayerSaves, ReplacingASaveAsksFirst)
{
    // A new name writes at once; saving again under the same name asks first, "no" keeps the old
    // bytes and "yes" writes the new game.
    startNewGame();
    save(QStringLiteral("test"));
    const QString path = gameSaves() + QStringLiteral("/test");
    const QByteArray first = fileBytes(path);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(questions.isEmpty());  // a new name asks nothing

    // Changing the money makes a replaced file differ from the first one, so the "no" case can be
    // told apart by comparing bytes.
    currentGame().money = 1;
    replies({false});
    save(QStringLiteral("test"));
    EXPECT_EQ(questions, QStringList{QStringLiteral(
                             "Det finns redan ett sparat spel som heter test. Vill du ersätta det?")});
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(fileBytes(path), first);

    replies({true});
    save(QStringLiteral("test"));
    // Questions pile up without being cleared, so two means the second save under the same name
    // asked once more.
    EXPECT_EQ(questions.size(), 2);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(player_files::saves::readSaveFile(fileBytes(path))->money, 1);
}

// ---- The whole game in the file ------------------------------------------------

TEST_F(PlayerSaves, BanksLengthAndQueueComeBackAfterASave)
{
    // A one-year game with two batches a day apart, odd balances and a day played is saved, then a
    // different five-year game is started and played, and loading the save has to bring back all
    // of it: banks, length, queue and day.
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kOneYear);  // one year
    click(kIdentityScreen, kIdentityDone);
    defaultDraw = 0.5;
    // The first batch spends one day in the queue before the second is added, so their remaining
    // days are 13 and 14.
    rules::addBatch(currentGame(), 20);
    click(kGameScreen, kNextDay);
    rules::addBatch(currentGame(), 40);
    currentGame().neutralBalance = 100;
    currentGame().smulleBalance = 6251;
    currentGame().mafiaBalance = 300;
    const QStringList days = items(kGameScreen, kBatchDays);
    const QStringList liters = items(kGameScreen, kBatchLiters);
    ASSERT_EQ(days, (QStringList{"13", "14"}));
    save(QStringLiteral("helt"));

    // Another game, five years, empty banks, its queue further on (the
    // queue outlives a new game); then back.
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityDone);
    click(kGameScreen, kNextDay);
    // The new game's queue has moved on by a day, so the queue lists can only match again if the
    // load restores them.
    ASSERT_NE(items(kGameScreen, kBatchDays), days);
    ASSERT_EQ(currentGame().smulleBalance, 0);
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("helt"));
    click(kLoadDialog, kLoadPicked);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(currentGame().neutralBalance, 100);
    EXPECT_EQ(currentGame().smulleBalance, 6251);
    EXPECT_EQ(currentGame().mafiaBalance, 300);
    // The one-year length comes back even though the five-year game was the one running.
    EXPECT_EQ(currentGame().gameYears, 1);
    EXPECT_EQ(items(kGameScreen, kBatchDays), days);
    EXPECT_EQ(items(kGameScreen, kBatchLiters), liters);
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 2"));

    // A one-year game still ends when its year is up.
    while (currentGame().year < 2001 && form(kGameScreen)->isVisible()) click(kGameScreen, kNextDay);
    ASSERT_NE(form(kEndScreen), nullptr);
    EXPECT_TRUE(form(kEndScreen)->isVisible());
}

// A save whose extension is cut short is refused as a whole: the current game, its batch of 20 and
// its five-year length stay, and the dialog stays open.
TEST_F(PlayerSaves, AMalformedExtensionChangesNothing)
{
    // chop(6) removes the last six bytes of the file, which cuts into the extension that
    // writeSaveFile adds after the record.
    QByteArray broken = *writeSaveFile(saturdayGame(), saturdayExtension());
    broken.chop(6);  // the last batch's liters are gone
    putFile(gameSaves() + QStringLiteral("/trasig"), broken);
    startNewGame();
    rules::addBatch(currentGame(), 20);
    currentGame().smulleBalance = 55;
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    // The record is taken after leaving for the menu, so it is the state the failed load has to
    // leave untouched.
    const SaveRecord before = player_files::saveRecordOf(currentGame());
    pick(QStringLiteral("trasig"));
    click(kLoadDialog, kLoadPicked);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Något är fel!!!!!!!!!")});
    EXPECT_EQ(player_files::saveRecordOf(currentGame()), before);
    EXPECT_EQ(currentGame().smulleBalance, 55);
    EXPECT_EQ(currentGame().gameYears, 5);
    EXPECT_EQ(items(kGameScreen, kBatchLiters), QStringList{QStringLiteral("20")});
    EXPECT_TRUE(form(kLoadDialog)->isVisible());
}

// ---- Nothing lost when a game is left ------------------------------------------

TEST_F(PlayerSaves, EveryWayOfLeavingAGameKeepsIt)
{
    // Each way of leaving a game that is in progress writes it silently to "Senast spelat"; three
    // of the ways end the program, and starting a new game does not.
    struct Case {
        const char* what;
        std::function<void(PlayerSaves&)> leave;
        bool ends;
    };
    const Case cases[] = {
        {"Avsluta on the game screen", [](PlayerSaves&) { click(kGameScreen, kGameQuit); }, true},
        {"Avsluta on the main menu",
         [](PlayerSaves&) {
             click(kGameScreen, kToMainMenu);
             click(kMainMenu, kMenuQuit);
         },
         true},
        {"the main menu's close box",
         [](PlayerSaves&) {
             click(kGameScreen, kToMainMenu);
             form(kMainMenu)->close();
             processEvents();
         },
         true},
        {"Nytt spel over the game",
         [](PlayerSaves&) {
             click(kGameScreen, kToMainMenu);
             click(kMainMenu, kMenuNewGame);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's save is deleted, so each case has to write its own.
        QFile::remove(gameSaves() + QStringLiteral("/Senast spelat"));
        programEnded = false;
        startNewGame();
        defaultDraw = 0.5;
        // Three days from day 1 put the game on day 4, which the reload below has to show again.
        for (int i = 0; i < 3; ++i) click(kGameScreen, kNextDay);
        currentGame().smulleBalance = 77;
        // The weekday runs on from game to currentGame().
        const QString weekday = caption(kGameScreen, kWeekday);
        // saveRecordOf does not fill in the weekday, so the expected record takes the one the
        // screen shows.
        SaveRecord playing = player_files::saveRecordOf(currentGame());
        playing.savedWeekday = weekday;
        c.leave(*this);
        EXPECT_EQ(programEnded, c.ends);
        EXPECT_TRUE(messages.isEmpty());
        // The kept file must decode with both parts: the record equal to the game being played and
        // an extension that carries the smulle balance of 77.
        const std::optional<SavedGame> kept =
            readSavedGame(fileBytes(gameSaves() + QStringLiteral("/Senast spelat")));
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->record, playing);
        ASSERT_TRUE(kept->extension);
        EXPECT_EQ(kept->extension->smulleBalance, 77);
        // Only the new-game case reaches the identity screen; it is confirmed so that the main
        // menu can load the kept game.
        if (!c.ends) {
            // It loads like any save and plays on from the same day.
            click(kIdentityScreen, kIdentityDone);
            click(kGameScreen, kToMainMenu);
            click(kMainMenu, kMenuLoad);
            pick(QStringLiteral("Senast spelat"));
            click(kLoadDialog, kLoadPicked);
            EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 4"));
            EXPECT_EQ(caption(kGameScreen, kWeekday), weekday);
            EXPECT_EQ(currentGame().smulleBalance, 77);
        }
        // Back to the main menu when the game screen is still showing, so the next case starts its
        // new game from the same place.
        if (form(kGameScreen)->isVisible()) click(kGameScreen, kToMainMenu);
    }
}

// No silent save is written when nothing is in progress: before any game, after a death that
// returns to the main menu, and after a game that reached its end screen.
TEST_F(PlayerSaves, NothingIsKeptWhenNoGameIsInProgressOrItHasEnded)
{
    start();
    click(kMainMenu, kMenuQuit);  // no game yet
    EXPECT_TRUE(programEnded);
    EXPECT_FALSE(QFile::exists(gameSaves() + QStringLiteral("/Senast spelat")));

    // Death in the danger encounter.
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityDone);
    // These draws make the next day bring the customer encounter, and the one after the next click
    // makes running from it end the game at the main menu, as the ASSERTs check.
    draws({0.0, 0.0, drawFor(5, 250)});
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kCustomer)->isVisible());
    draws({drawFor(5, 10)});
    click(kCustomer, kCustomerRun);
    ASSERT_TRUE(form(kMainMenu)->isVisible());
    programEnded = false;
    click(kMainMenu, kMenuQuit);
    EXPECT_TRUE(programEnded);
    EXPECT_FALSE(QFile::exists(gameSaves() + QStringLiteral("/Senast spelat")));

    // A game played to its end screen.
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kOneYear);
    click(kIdentityScreen, kIdentityDone);
    // Day 365 of 2000 in a one-year game, so one more day reaches the end screen.
    currentGame().day = 365;
    currentGame().year = 2000;
    draws({0.5, 0.5, 0.5});
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    programEnded = false;
    click(kEndScreen, kEndQuit);
    EXPECT_TRUE(programEnded);
    EXPECT_FALSE(QFile::exists(gameSaves() + QStringLiteral("/Senast spelat")));
}

// Quitting still ends the program when the silent save cannot be written; the message names the
// full path, and the folder in its way is left as it was.
TEST_F(PlayerSaves, AFailedSilentSaveStillLetsTheGameEnd)
{
    // "Senast spelat" is a folder here: it is left alone, and the player
    // told that the game was not kept.
    ASSERT_TRUE(QDir().mkdir(gameSaves() + QStringLiteral("/Senast spelat")));
    startNewGame();
    click(kGameScreen, kGameQuit);
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Spelet kunde inte sparas som \"Senast spelat\". Filen ") +
                                    gameSaves() + QStringLiteral("/Senast spelat gick inte att skriva.")});
    EXPECT_TRUE(QFileInfo(gameSaves() + QStringLiteral("/Senast spelat")).isDir());
}
