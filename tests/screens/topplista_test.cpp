// Topplista: ten places per game length, ranked by total worth, kept in the
// player's own folder, written whole and read safely.
#include "support/controls.h"
#include "support/files.h"
#include "support/harness.h"
#include "support/records.h"

#include "rules/game.h"
#include "player_files/highscores.h"
#include "player_files/save_file.h"
#include "ui/highscore_window.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

using player_files::highscores::Lists;

using namespace test_files;
using namespace test_records;
using namespace screen;

// ---- Games that end ----------------------------------------------------------------

class Topplist : public GameTest {
public:
    // Sets the default draw to 0.5, the value these tests use for a day with no bank event and no
    // customer, so a last day played with it reaches the end screen undisturbed.
    void quietDays() { defaultDraw = 0.5; }
    // The list file the game keeps in the player's folder; tests read it back, break it or check
    // its mode through this path.
    QString listFile() const { return playerFolder() + QStringLiteral("/topplista"); }

    // A one-year game saved on its last day, with the money given.
    void putLastDay(const QString& name, std::int32_t money)
    {
        // The extension makes it a one-year game with smulleBalance 1000; the end total adds that
        // balance to the money, so 9082 kr gives 10082 kr and 100 kr gives 1100.
        player_files::saves::SaveExtension x;
        x.gameYears = 1;
        x.smulleBalance = 1000;
        putSave(name, *player_files::saves::writeSaveFile(lastDay(name, money), x));
    }

    // Loads the named save through the load dialog and plays one day; as putLastDay saves on the
    // last day, that day ends the game. Callers queue or default their draws before calling.
    void loadAndFinish(const QString& name)
    {
        click(kMainMenu, kMenuLoad);
        pick(name);
        click(kLoadDialog, kLoadPicked);
        click(kGameScreen, kNextDay);
    }

    // The entries a list shows; an empty list's note is none.
    QStringList shown(const char* list)
    {
        // Rows flagged Qt::NoItemFlags are left out: an empty list shows one such row, "Inga spel
        // ännu.", which is a note and not an entry. A list control that is not found gives an
        // empty result.
        QStringList entries;
        if (auto* box = control<QListWidget>(kTopplista, list))
            for (int row = 0; row < box->count(); ++row)
                if (box->item(row)->flags() != Qt::NoItemFlags) entries << box->item(row)->text();
        return entries;
    }
};

TEST_F(Topplist, AnEndedGameEntersAndTheListShowsItMarked)
{
    // 9082 kr in money plus the 1000 in smulleBalance gives the 10082 kr total checked on the end
    // screen.
    putLastDay(QStringLiteral("Snok"), 9082);
    start();
    defaultDraw = 0.5;
    loadAndFinish(QStringLiteral("Snok"));
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    EXPECT_EQ(caption(kEndScreen, kEndTotal), QStringLiteral("10082 kr"));
    EXPECT_EQ(caption(kEndScreen, kEndPlace), QStringLiteral("Du kom på plats 1 i Topplista för 1 år."));

    // The player's own file, the player's only.
    EXPECT_EQ(modeOf(listFile()), 0600u);
    EXPECT_EQ(modeOf(playerFolder()), 0700u);
    // Read back with the game's own reader; list 0 is the one-year list and holds just this entry.
    const std::optional<Lists> stored = player_files::highscores::read(fileBytes(listFile()));
    ASSERT_TRUE(stored);
    ASSERT_EQ((*stored)[0].size(), 1u);
    const player_files::HighScore& entry = (*stored)[0].front();
    EXPECT_EQ(entry.name, QStringLiteral("Snok"));
    EXPECT_EQ(entry.identity, 2);
    EXPECT_EQ(entry.worth, 10082);
    EXPECT_EQ(entry.dealers, 4);
    // The entry carries the day it was made, so it must match today's date.
    EXPECT_EQ(entry.date, QDate::currentDate());

    click(kEndScreen, kEndTopplista);
    ASSERT_TRUE(form(kTopplista)->isVisible());
    EXPECT_EQ(shown("List1").size(), 1);
    EXPECT_TRUE(shown("List1").first().startsWith(QStringLiteral("1. Snok  10082 kr  4 langare")));
    EXPECT_TRUE(shown("List2").isEmpty());
    // The window marks the new entry: list 0, row 0, the first place in the one-year list.
    auto& window = static_cast<ui::HighscoreWindow&>(*form(kTopplista));
    EXPECT_EQ(window.markedList(), 0);
    EXPECT_EQ(window.markedRow(), 0);
}

TEST_F(Topplist, TwoGamesEndingInOneRunBothEnter)
{
    putLastDay(QStringLiteral("Snok"), 100);
    putLastDay(QStringLiteral("Slukaren"), 5000);
    start();
    // The first game ends; the customer turns up on the same day and the
    // player dies running, back to the main menu.
    draws({0.5, 0.5, drawFor(5, 250)});
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("Snok"));
    click(kLoadDialog, kLoadPicked);
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    draws({drawFor(5, 10)});
    click(kCustomer, kCustomerRun);
    ASSERT_TRUE(form(kMainMenu)->isVisible());
    // The run goes on after the death: the second game is loaded and finished in the same run,
    // with quiet days.
    defaultDraw = 0.5;
    loadAndFinish(QStringLiteral("Slukaren"));
    EXPECT_EQ(caption(kEndScreen, kEndPlace), QStringLiteral("Du kom på plats 1 i Topplista för 1 år."));
    const std::optional<Lists> stored = player_files::highscores::read(fileBytes(listFile()));
    ASSERT_TRUE(stored);
    // Both games are in the one-year list, highest first: 5000 + 1000 = 6000 and 100 + 1000 =
    // 1100, so the later game still takes place 1.
    EXPECT_EQ(worths(*stored, 1), (std::vector<std::int64_t>{6000, 1100}));
}

TEST_F(Topplist, AFullListSaysHowFarTheGameWasFromTheTenth)
{
    Lists lists;
    // Ten entries worth 20000 to 20009 fill the one-year list; its tenth place holds 20000.
    for (int i = 0; i < 10; ++i) player_files::highscores::enter(lists, 1, scored(20000 + i));
    putFile(listFile(), player_files::highscores::write(lists));
    putLastDay(QStringLiteral("Snok"), 9000);
    start();
    defaultDraw = 0.5;
    loadAndFinish(QStringLiteral("Snok"));
    // The game's total is 9000 + 1000 = 10000; the message asks for 10001, one more than the 10000
    // gap to the tenth place.
    EXPECT_EQ(caption(kEndScreen, kEndPlace),
              QStringLiteral("Det fattades 10001 kr till tionde platsen i Topplista för 1 år."));
    // A game that does not enter leaves the stored lists equal to what was put there.
    EXPECT_EQ(player_files::highscores::read(fileBytes(listFile())), lists);
}

TEST_F(Topplist, ABrokenListIsSetAsideAndANewOneBegins)
{
    const QString told = QStringLiteral(
        "Topplistan gick inte att läsa. Den har lagts undan som topplista.trasig och en ny lista börjar.");
    struct Case {
        const char* what;
        std::function<void(Topplist&)> open;
    };
    const Case cases[] = {
        {"a game ends", [](Topplist& t) {
             t.putLastDay(QStringLiteral("Snok"), 9000);
             t.quietDays();
             t.loadAndFinish(QStringLiteral("Snok"));
         }},
        {"the main menu opens it", [](Topplist&) { click(kMainMenu, kMenuTopplista); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets the same broken file, and any copy set aside by an earlier case is
        // removed, so the message names topplista.trasig and the check below sees this case's
        // copy.
        putFile(listFile(), QByteArray("Drankbaronen topplista 1\n1\t500\t2\n\0\xFF", 30));
        QFile::remove(listFile() + QStringLiteral(".trasig"));
        messages.clear();
        // A fresh start per case, so the broken file is first read by the way that case opens the
        // list.
        start();
        c.open(*this);
        EXPECT_EQ(messages, QStringList{told});
        EXPECT_TRUE(fileBytes(listFile() + QStringLiteral(".trasig")).startsWith("Drankbaronen topplista 1\n1\t500"));
        // The broken file has been set aside, so opening the list again finds nothing broken and
        // adds no message.
        click(kMainMenu, kMenuTopplista);  // read again: no second message
        EXPECT_EQ(messages.size(), 1);
    }
}

TEST_F(Topplist, DeathEntersNothing)
{
    startNewGame();
    draws({0.5, 0.5, drawFor(5, 250)});
    click(kGameScreen, kNextDay);
    draws({drawFor(5, 10)});
    click(kCustomer, kCustomerRun);
    ASSERT_TRUE(form(kMainMenu)->isVisible());
    // A death writes no list file at all.
    EXPECT_FALSE(QFile::exists(listFile()));
    click(kMainMenu, kMenuTopplista);
    // Each list is empty and says so, in a row that cannot be chosen.
    for (const char* list : {"List1", "List2", "List3", "List4"}) {
        EXPECT_TRUE(shown(list).isEmpty());
        EXPECT_EQ(items(kTopplista, list), QStringList{QStringLiteral("Inga spel ännu.")});
    }
    // With nothing entered, the PlayAgain button stays disabled.
    EXPECT_FALSE(enabled(kTopplista, kTopplistaPlayAgain));
}
