// Saved games: saving from the game screen and the load dialog of the main
// menu (the file's bytes on their own: tests/player_files/save_file_test.cpp).
#include "support/controls.h"
#include "support/files.h"
#include "support/harness.h"
#include "support/records.h"

#include "rules/ferment_queue.h"
#include "rules/game.h"
#include "rules/journal.h"
#include "player_files/save_file.h"
#include "player_files/saved_game.h"
#include "ui/kit/controls.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <csignal>
#include <functional>
#include <random>
#include <sys/resource.h>

using player_files::saves::SaveRecord;
using player_files::saves::writeSaveFile;

using namespace test_files;
using namespace test_records;
using namespace screen;

namespace {

// A saved file's sixteen records, without the game's extension after them.
QByteArray sixteenRecords(const QByteArray& bytes)
{
    // The extension starts at this marker, so the bytes before it are the sixteen records; a file
    // with no marker is given back whole and is compared in full.
    const qsizetype at = bytes.indexOf("Drankbaronen till\xE4gg ");
    return at < 0 ? bytes : bytes.left(at);
}

}  // namespace

// ---- Saving from the game screen ------------------------------------------

using Saving = GameTest;

namespace {

// Every file below the game folder, by its path from there.
QStringList filesBelow(const QString& folder)
{
    QStringList found;
    // Hidden files are listed too, so a dot file left by a save would show.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) found << QDir(folder).relativeFilePath(it.next());
    // Sorted, so two listings of the same files compare equal whatever order the iterator walked
    // them in.
    found.sort();
    return found;
}
}  // namespace

TEST_F(Saving, AFreshGameSavesAsTheNinetyBytes)
{
    startNewGame();
    // Kept so the test can show that saving leaves the working directory where it was.
    const QString before = QDir::currentPath();
    answers({QStringLiteral("test")});
    click(kGameScreen, kSave);
    EXPECT_EQ(prompts, QStringList{QStringLiteral("Skriv in i vilket filnamn spelet ska sparas i.")});
    EXPECT_TRUE(messages.isEmpty());
    // The file is named exactly as typed, with no extension added.
    const QByteArray bytes = fileBytes(gameSaves() + QStringLiteral("/test"));
    EXPECT_EQ(sixteenRecords(bytes), kFreshGameFile);
    // Then the extension: empty banks, five years, an empty queue.
    const std::optional<player_files::saves::SavedGame> whole = player_files::saves::readSavedGame(bytes);
    ASSERT_TRUE(whole && whole->extension);
    // A nonzero id shows that the extension's last field was written from the game and not left at
    // zero.
    EXPECT_NE(currentGame().gameId, 0);
    EXPECT_EQ(*whole->extension, (player_files::saves::SaveExtension{0, 0, 0, 5, {}, {}, currentGame().gameId}));
    EXPECT_EQ(currentGame().weekday, QStringLiteral("Måndag"));
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_EQ(currentGame().day, 1);  // a save takes no day
    // A status line says it worked, with no box to close.
    EXPECT_TRUE(visible(kGameScreen, "Status"));
    EXPECT_EQ(caption(kGameScreen, "Status"), QStringLiteral("Spelet är sparat som \"test\"."));
}

TEST_F(Saving, SavingAgainReplacesTheFile)
{
    startNewGame();
    answers({QStringLiteral("test")});
    click(kGameScreen, kSave);
    defaultDraw = 0.5;  // quiet days
    // Five quiet days from Måndag, day 1, reach Lördag, day 6; the expected record below uses
    // both.
    for (int i = 0; i < 5; ++i) click(kGameScreen, kNextDay);
    ASSERT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Lördag"));
    // A negative sum checks how a minus sign is written in the records.
    currentGame().money = -25;
    answers({QStringLiteral("test")});
    // The second save under the same name needs a yes before it replaces the file.
    replies({true});
    click(kGameScreen, kSave);
    // Built from a fresh game with only these three fields changed, so no other record may differ
    // after the five days.
    SaveRecord expected = freshGame();
    expected.money = -25;
    expected.day = 6;
    expected.savedWeekday = QStringLiteral("Lördag");
    const QByteArray bytes = sixteenRecords(fileBytes(gameSaves() + QStringLiteral("/test")));
    EXPECT_EQ(bytes, writeSaveFile(expected));
    // Numbers are written with a trailing blank between CRLF line ends, as the line for -25 shows.
    EXPECT_TRUE(bytes.contains("\r\n-25 \r\n"));
    // The weekday is the last record, written in single bytes with no trailing blank.
    EXPECT_TRUE(bytes.endsWith("L\xF6rdag\r\n"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Saving, CancelWritesNothingAndAMissingFolderIsMadeWhenNeeded)
{
    // Without a saved-game folder in the game folder, saves go to the
    // player's own, made at the first save.
    startNewGame();
    // rmdir only removes an empty folder, so the assert also shows that the game folder's
    // saved-game folder held nothing.
    ASSERT_TRUE(QDir(gameFolder()).rmdir(QStringLiteral("sparade spel")));
    // An empty answer cancels the save.
    answers({QString()});
    click(kGameScreen, kSave);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(visible(kGameScreen, "Status"));  // nothing saved, nothing said
    EXPECT_FALSE(QDir(gameFolder()).exists(QStringLiteral("sparade spel")));
    // A cancelled save makes neither folder.
    EXPECT_FALSE(QDir(playerFolder()).exists(QStringLiteral("sparade spel")));
    // A name of blanks is a name.
    answers({QStringLiteral("  ")});
    click(kGameScreen, kSave);
    EXPECT_TRUE(messages.isEmpty());
    // The player's folder is made at this first real save, and the file is named by the two blanks
    // alone.
    EXPECT_EQ(sixteenRecords(fileBytes(playerFolder() + QStringLiteral("/sparade spel/  "))), kFreshGameFile);
    EXPECT_FALSE(QDir(gameFolder()).exists(QStringLiteral("sparade spel")));
}

TEST_F(Saving, ANameIsNeverAPath)
{
    startNewGame();
    const QStringList before = filesBelow(gameFolder());
    // Forward and back slashes, dot names and an absolute path, each of which must be refused
    // before any file is opened.
    for (const char* name : {"../../utanför", "../utanför", "a/b", "a\\b", "..\\bin\\x", ".", "..", "/tmp/x"}) {
        SCOPED_TRACE(name);
        messages.clear();
        answers({QString::fromUtf8(name)});
        click(kGameScreen, kSave);
        EXPECT_EQ(messages, QStringList{QStringLiteral("fel i data")});
    }
    // No file was added anywhere below the game folder.
    EXPECT_EQ(filesBelow(gameFolder()), before);
    // Nor one level above it, where the dotted names would lead.
    EXPECT_FALSE(QFile::exists(QDir(gameFolder()).filePath(QStringLiteral("../utanför"))));
}

TEST_F(Saving, AFailedSaveKeepsTheEarlierFileWhole)
{
    startNewGame();
    answers({QStringLiteral("test")});
    click(kGameScreen, kSave);
    const QString path = gameSaves() + QStringLiteral("/test");
    const QByteArray first = fileBytes(path);
    ASSERT_EQ(sixteenRecords(first), kFreshGameFile);

    // Each case breaks the save in one way and mends it afterwards, so the next case and later
    // tests start whole.
    struct Case {
        const char* what;
        std::function<void()> breakIt, mendIt;
    };
    // The process's own file size limit, kept here so the mend can put it back.
    rlimit saved{};
    const Case cases[] = {
        {"a name the file cannot hold",
         [] { currentGame().playerName = QStringLiteral("Ωmega"); },
         [] { currentGame().playerName = QStringLiteral("Snok"); }},
        {"the disk takes only ten bytes",
         [&saved] {
             // Ignored so that writing past the limit makes the write fail with an error instead
             // of killing the test process.
             std::signal(SIGXFSZ, SIG_IGN);
             getrlimit(RLIMIT_FSIZE, &saved);
             rlimit tiny = saved;
             // With only ten bytes allowed, the save's records cannot all be written.
             tiny.rlim_cur = 10;
             setrlimit(RLIMIT_FSIZE, &tiny);
         },
         [&saved] { setrlimit(RLIMIT_FSIZE, &saved); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        // A changed sum means a file that was written would differ from the first one.
        currentGame().money = 123;
        c.breakIt();
        answers({QStringLiteral("test")});
        replies({true});
        const std::size_t lines = currentGame().journal.entries.size();
        click(kGameScreen, kSave);
        // Mended before the checks, since a failed ASSERT leaves the test and would keep the name
        // or the limit in place.
        c.mendIt();
        EXPECT_EQ(messages, QStringList{QStringLiteral("fel i data")});
        // The Dagbok tells of the failure, not of a save.
        ASSERT_EQ(currentGame().journal.entries.size(), lines + 1);
        EXPECT_EQ(currentGame().journal.entries.back().event, rules::JournalEvent::SaveFailed);
        // The earlier file is unchanged, byte for byte.
        EXPECT_EQ(fileBytes(path), first);
        // Still one saved-game folder holding only "test": a failed save leaves no partial or
        // extra file behind.
        EXPECT_EQ(QDir(gameFolder()).entryList({QStringLiteral("sparade spel")}).size(), 1);
        EXPECT_EQ(QDir(QDir(gameFolder()).filePath(QStringLiteral("sparade spel")))
                      .entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("test")});
    }
}

TEST_F(Saving, ASaveFolderThatIsAFileFails)
{
    // No saved-game folder in the game folder, and the player's own is a file.
    startNewGame();
    QDir folder(gameFolder());
    ASSERT_TRUE(folder.rmdir(QStringLiteral("sparade spel")));
    ASSERT_TRUE(QDir().mkpath(playerFolder()));
    // An empty file takes the path where the player's saved-game folder would be made.
    QFile blocker(playerFolder() + QStringLiteral("/sparade spel"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The folder is tried before a name is asked for, and the player is
    // told which folder is wrong.
    click(kGameScreen, kSave);
    // Two messages in this order: the general one first, then the one naming the folder.
    EXPECT_EQ(messages, (QStringList{QStringLiteral("fel i data"),
                                     QStringLiteral("Mappen ") + playerFolder() +
                                         QStringLiteral("/sparade spel används inte: där finns något annat än en mapp.")}));
    // No name is asked for, since the folder is checked first.
    EXPECT_TRUE(prompts.isEmpty());
}

// ---- The load dialog -------------------------------------------------------


class Loading : public GameTest {
protected:
    // The load dialog's list, used where the test needs its selected item and not only its texts.
    static QListWidget* fileList() { return control<QListWidget>(kLoadDialog, kSaveList); }

};

TEST_F(Loading, TheFreshGameFileLoadsAsTheFirstActionOfARun)
{
    putSave(QStringLiteral("test"), kFreshGameFile);
    start();
    currentGame().spareCount = 9;  // carried through files only: the file's 0 replaces it
    click(kMainMenu, kMenuLoad);
    QWidget* dialog = form(kLoadDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Ladda spel"));
    EXPECT_EQ(caption(kLoadDialog, kLoadPicked), QStringLiteral("Ladda Spel"));
    EXPECT_EQ(caption(kLoadDialog, kLoadClose), QStringLiteral("Avsluta"));
    EXPECT_EQ(control(kLoadDialog, kSaveList)->geometry(), ui::place(600, 360, 3855, 3600));
    EXPECT_EQ(control(kLoadDialog, kLoadClose)->geometry(), ui::place(2640, 4440, 1815, 615));
    // The dialog made the one move into the game folder.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(gameFolder()).canonicalPath());
    // The list shows the file name as it is, with no extension to strip.
    EXPECT_EQ(items(kLoadDialog, kSaveList), QStringList{QStringLiteral("test")});

    pick(QStringLiteral("test"));
    EXPECT_EQ(caption(kLoadDialog, kPickedSave), QStringLiteral("test"));
    click(kLoadDialog, kLoadPicked);
    EXPECT_TRUE(messages.isEmpty());
    // Every record of the loaded game equals a fresh game's, spare count included.
    EXPECT_EQ(player_files::saveRecordOf(currentGame()), freshGame());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(form(kMainMenu)->isVisible());
    ASSERT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_EQ(currentGame().playerName, QStringLiteral("Snok"));
    EXPECT_EQ(caption(kGameScreen, kPlayerName), QStringLiteral("Snok"));  // the screen's activation
    EXPECT_EQ(caption(kGameScreen, kStill), QStringLiteral("Du har ingen brännare."));
    EXPECT_EQ(caption(kGameScreen, kYear), QStringLiteral("År: 2000"));
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("7000"));
    EXPECT_EQ(caption(kGameScreen, kLiquor), QStringLiteral("0"));
    EXPECT_EQ(caption(kGameScreen, kMash), QStringLiteral("0"));
    EXPECT_EQ(caption(kGameScreen, kDealers), QStringLiteral("0"));
    EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Måndag"));
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 1"));
    EXPECT_EQ(control(kGameScreen, kPortrait)->property("picturePath").toString(),
              QStringLiteral("logos\\003\\003.jpg"));
}

TEST_F(Loading, WhatTheFileHoldsReachesTheGameScreen)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* name;
        int money;
        const char* stillLine;
        const char* portrait;
    };
    const Case cases[] = {
        {"an empty name", withLine(2, ""), "Anonym", 7000, "Du har ingen brännare.", "logos\\003\\003.jpg"},
        {"a comma in the name line", withLine(2, "Snok,5"), "Snok", 5, "Du har ingen brännare.", "logos\\003\\003.jpg"},
        {"still 1 and identity 2", withLines({{1, " 2 "}, {11, " 1 "}}), "Snok", 7000,
         "Du har en brännare som bränner 5 liter per dag och håller 200 bränningar.", "logos\\002\\001.jpg"},
        {"still 3 and identity 4", withLines({{1, " 4 "}, {11, " 3 "}}), "Snok", 7000,
         "Du har en brännare som bränner 20 liter per dag och håller 300 bränningar.", "logos\\004\\004.jpg"},
        {"still 4", withLine(11, " 4 "), "Snok", 7000,
         "Du har en brännare som bränner 100 liter per dag och håller 400 bränningar.", "logos\\003\\003.jpg"},
        // No such identity shows no portrait; no such still keeps the line.
        {"identity 0 and still 9", withLines({{1, " 0 "}, {11, " 9 "}}), "Snok", 7000,
         "Du har en brännare som bränner 100 liter per dag och håller 400 bränningar.", ""},
    };
    int n = 0;
    // Each case is saved under its index, "0" to "5", and is later picked by that name.
    for (const Case& c : cases) putSave(QString::number(n++), c.bytes);
    startNewGame();
    // Each load then starts from the main menu, as a player's would.
    click(kGameScreen, kToMainMenu);
    n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(kMainMenu, kMenuLoad);
        pick(QString::number(n++));
        click(kLoadDialog, kLoadPicked);
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(currentGame().playerName, QString::fromUtf8(c.name));
        EXPECT_EQ(currentGame().money, c.money);
        EXPECT_EQ(caption(kGameScreen, kMoney), QString::number(c.money));
        EXPECT_EQ(caption(kGameScreen, kStill), QString::fromUtf8(c.stillLine));
        EXPECT_EQ(control(kGameScreen, kPortrait)->property("picturePath").toString(),
                  QString::fromUtf8(c.portrait));
        // Back to the menu so the next case loads from there.
        click(kGameScreen, kToMainMenu);
    }
}

TEST_F(Loading, TheBonusNameCountsOnlyWhenTheLoadCreatesTheGameScreen)
{
    // The first load, which makes the game screen, shows 17000 instead of the file's 7000; the
    // second load reuses the screen and keeps the file's 7000.
    putSave(QStringLiteral("vindel"), withLine(2, "Vindel Q"));
    start();
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("vindel"));
    click(kLoadDialog, kLoadPicked);
    EXPECT_EQ(currentGame().money, 17000);
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("17000"));
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    click(kLoadDialog, kLoadPicked);  // the selection is kept
    EXPECT_EQ(currentGame().money, 7000);
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("7000"));
}

TEST_F(Loading, AFailedLoadLeavesTheGameAsItWas)
{
    QByteArray fifteenLines = kFreshGameFile;
    // Chopping the tail leaves the file short of its last record.
    fifteenLines.chop(10);
    putSave(QStringLiteral("15 rader"), fifteenLines);
    // An identity line of 300 is refused, while identity 0 in the earlier test loads with no
    // portrait.
    putSave(QStringLiteral("300"), withLine(1, " 300 "));
    // A word where a number is expected.
    putSave(QStringLiteral("ord"), withLine(3, " sjutusen "));
    putSave(QStringLiteral("borta"), kFreshGameFile);
    startNewGame();
    defaultDraw = 0.5;
    click(kGameScreen, kNextDay);
    currentGame().liquor = 12;
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    // Removed after the dialog has listed it, so picking it names a file that is gone.
    ASSERT_TRUE(QFile::remove(gameSaves() + QStringLiteral("/borta")));
    // The record and six captions, taken before the loads, are what each failed load must leave
    // unchanged.
    const SaveRecord before = player_files::saveRecordOf(currentGame());
    const QStringList labels = {"Label1", "Label7", "Label10", "Label19", "Label20", "Label30"};
    QStringList captions;
    for (const QString& label : labels) captions << caption(kGameScreen, label.toLatin1());
    for (const char* name : {"15 rader", "300", "ord", "borta"}) {
        SCOPED_TRACE(name);
        messages.clear();
        pick(QString::fromUtf8(name));
        click(kLoadDialog, kLoadPicked);
        // Every kind of failure gets the same message.
        EXPECT_EQ(messages, QStringList{QStringLiteral("Något är fel!!!!!!!!!")});
        EXPECT_EQ(player_files::saveRecordOf(currentGame()), before);
        for (int i = 0; i < labels.size(); ++i)
            EXPECT_EQ(caption(kGameScreen, labels[i].toLatin1()), captions[i]);
        EXPECT_TRUE(form(kLoadDialog)->isVisible());
        EXPECT_TRUE(form(kMainMenu)->isVisible());
        // The dialog and the menu stay open, and the game screen stays hidden.
        EXPECT_FALSE(form(kGameScreen)->isVisible());
    }
}

TEST_F(Loading, NothingPickedLoadsNothing)
{
    putSave(QStringLiteral("test"), kFreshGameFile);
    start();
    click(kMainMenu, kMenuLoad);
    EXPECT_TRUE(caption(kLoadDialog, kPickedSave).isEmpty());
    // Typing a name is not picking a file.
    type(kLoadDialog, kPickedSave, QStringLiteral("test"));
    click(kLoadDialog, kLoadPicked);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(form(kLoadDialog)->isVisible());
    // No game screen was ever made, so none exists to compare.
    EXPECT_EQ(form(kGameScreen), nullptr);
}

TEST_F(Loading, LoadingDuringAGameKeepsBanksQueueAndLength)
{
    // The file was saved on a Lördag; the other records are those of the fresh game.
    putSave(QStringLiteral("test"), withLine(16, "L\xF6rdag"));
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kTwoYears);  // two years
    click(kIdentityScreen, kIdentityDone);
    defaultDraw = 0.5;
    // One batch in the ferment queue, so the queue lists a row that loading must keep.
    rules::addBatch(currentGame(), 20);
    click(kGameScreen, kNextDay);
    // The balances are set after the day, so they are what loading must keep.
    currentGame().neutralBalance = 100;
    currentGame().smulleBalance = 200;
    currentGame().mafiaBalance = 300;
    const QStringList days = items(kGameScreen, kBatchDays);
    const QStringList liters = items(kGameScreen, kBatchLiters);
    ASSERT_EQ(days.size(), 1);
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("test"));
    click(kLoadDialog, kLoadPicked);
    // The file holds only the sixteen records and no extension, so the length, banks and queue are
    // kept from the game being played while the day comes from the file.
    EXPECT_EQ(currentGame().day, 1);
    EXPECT_EQ(currentGame().gameYears, 2);
    EXPECT_EQ(currentGame().neutralBalance, 100);
    EXPECT_EQ(currentGame().smulleBalance, 200);
    EXPECT_EQ(currentGame().mafiaBalance, 300);
    EXPECT_EQ(items(kGameScreen, kBatchDays), days);
    EXPECT_EQ(items(kGameScreen, kBatchLiters), liters);
    EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Lördag"));
    click(kGameScreen, kNextDay);
    // The next weekday follows from the one in the file.
    EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Söndag"));
}

TEST_F(Loading, TheListIsReadAgainEachTimeAndSortedByName)
{
    QDir folder(gameFolder());
    ASSERT_TRUE(folder.rmdir(QStringLiteral("sparade spel")));
    start();
    click(kMainMenu, kMenuLoad);
    // A missing saved-game folder gives an empty list and no message.
    EXPECT_TRUE(items(kLoadDialog, kSaveList).isEmpty());
    click(kLoadDialog, kLoadClose);
    EXPECT_FALSE(form(kLoadDialog)->isVisible());
    EXPECT_TRUE(form(kMainMenu)->isVisible());

    ASSERT_TRUE(folder.mkdir(QStringLiteral("sparade spel")));
    ASSERT_TRUE(QFile::setPermissions(folder.filePath(QStringLiteral("sparade spel")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // A dot file is listed as well; a subfolder is not.
    for (const char* name : {"b", "A", "c", "Övrigt", ".dold"})
        putSave(QString::fromUtf8(name), kFreshGameFile);
    ASSERT_TRUE(folder.mkdir(QStringLiteral("sparade spel/mapp")));
    click(kMainMenu, kMenuLoad);
    // Sorted without regard to case, with Ö after c: "A" comes before "a2" and "b".
    EXPECT_EQ(items(kLoadDialog, kSaveList),
              (QStringList{".dold", "A", "b", "c", QString::fromUtf8("Övrigt")}));
    pick(QStringLiteral("c"));
    // The close box hides the dialog as "Avsluta" does.
    form(kLoadDialog)->close();
    EXPECT_FALSE(form(kLoadDialog)->isVisible());
    // Closing the dialog does not end the program.
    EXPECT_FALSE(programEnded);
    putSave(QStringLiteral("a2"), kFreshGameFile);
    click(kMainMenu, kMenuLoad);
    EXPECT_EQ(items(kLoadDialog, kSaveList),
              (QStringList{".dold", "A", "a2", "b", "c", QString::fromUtf8("Övrigt")}));
    // The selection follows the name: "c" moved from the fourth row to the fifth when "a2" came in
    // above it.
    EXPECT_EQ(fileList()->currentItem()->text(), QStringLiteral("c"));
    EXPECT_EQ(caption(kLoadDialog, kPickedSave), QStringLiteral("c"));
}

TEST_F(Loading, ASavedGamePlaysOnAfterANewRun)
{
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityNext);  // Tokhjärnan
    click(kIdentityScreen, kIdentityDone);
    defaultDraw = 0.5;
    // Three days from Måndag, day 1, reach Torsdag, day 4.
    for (int i = 0; i < 3; ++i) click(kGameScreen, kNextDay);
    // Each field is set by hand, so the save must carry every one of them.
    currentGame().money = 4321;
    currentGame().liquor = 17;
    currentGame().sugar = 50;
    currentGame().yeast = 2;
    currentGame().cabbage = 3;
    currentGame().stillModel = 2;
    currentGame().stillUses = 250;
    answers({QStringLiteral("mitt spel")});
    click(kGameScreen, kSave);
    ASSERT_TRUE(messages.isEmpty());
    // Taken after the save, so the loaded game must equal it field by field.
    const SaveRecord saved = player_files::saveRecordOf(currentGame());
    EXPECT_EQ(saved.savedWeekday, QStringLiteral("Torsdag"));

    // Another game in between, then back to the saved one.
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    // A second game in between, played a day, so the load must replace what it changed.
    click(kIdentityScreen, kIdentityDone);
    click(kGameScreen, kNextDay);
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("mitt spel"));
    click(kLoadDialog, kLoadPicked);
    EXPECT_EQ(player_files::saveRecordOf(currentGame()), saved);
    EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Torsdag"));
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 4"));
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("4321"));
    EXPECT_EQ(caption(kGameScreen, kLiquor), QStringLiteral("17"));
    EXPECT_EQ(control(kGameScreen, kPortrait)->property("picturePath").toString(),
              QStringLiteral("logos\\002\\001.jpg"));
    click(kGameScreen, kNextDay);
    // Play goes on from the loaded day 4 to day 5, Fredag.
    EXPECT_EQ(currentGame().day, 5);
    EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Fredag"));
}
