// How a year was played, played through the screens: a save loaded from a
// day before the furthest its game had reached marks the game rewound for
// good; a later game of a code already played is practice; only a first
// try played straight enters the week's list. The end screen and Topplista
// say so.
#include "support/controls.h"
#include "support/files.h"
#include "support/harness.h"

#include "player_files/highscores.h"
#include "rules/game_code.h"

#include <QDateTime>

using namespace test_files;
using namespace screen;

namespace {

class Marks : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        defaultDraw = 0.5;  // quiet days: no bank event, no customer
    }
    void saveAs(const QString& name)
    {
        answers({name});
        click(kGameScreen, kSave);
    }
    void load(const QString& name)
    {
        click(kGameScreen, kToMainMenu);
        click(kMainMenu, kMenuLoad);
        pick(name);
        click(kLoadDialog, kLoadPicked);
        ASSERT_TRUE(form(kGameScreen)->isVisible());
    }
    void endTheGame()
    {
        currentGame().day = 365;
        click(kGameScreen, kNextDay);
        ASSERT_NE(form(kEndScreen), nullptr);
        ASSERT_TRUE(form(kEndScreen)->isVisible());
    }
    player_files::highscores::Lists storedLists()
    {
        return player_files::highscores::read(fileBytes(playerFolder() + QStringLiteral("/topplista")))
            .value_or(player_files::highscores::Lists{});
    }
};

}  // namespace

// Saved, one day on, loaded: the save's tomorrow has been seen, so the game
// is rewound, and stays so through further saves and loads. A save of the
// furthest day, and "Spela vidare" on the game left, rewind nothing.
TEST_F(Marks, ASaveLoadedAfterItsNextDayMarksTheGameRewoundForGood)
{
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kOneYear);  // one year
    click(kIdentityScreen, kIdentityDone);
    saveAs(QStringLiteral("idag"));
    load(QStringLiteral("idag"));
    EXPECT_FALSE(currentGame().rewound);  // the furthest day itself
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuContinue);  // "Spela vidare"
    EXPECT_FALSE(currentGame().rewound);

    click(kGameScreen, kNextDay);  // tomorrow seen
    load(QStringLiteral("idag"));
    EXPECT_TRUE(currentGame().rewound);
    EXPECT_EQ(currentGame().day, 1);
    saveAs(QStringLiteral("sedan"));
    click(kGameScreen, kNextDay);
    click(kGameScreen, kNextDay);
    load(QStringLiteral("sedan"));
    EXPECT_TRUE(currentGame().rewound);

    endTheGame();
    EXPECT_EQ(caption(kEndScreen, kEndPlayed), QStringLiteral("Spolat tillbaka"));
    const player_files::highscores::Lists lists = storedLists();
    ASSERT_EQ(lists[0].size(), 1u);
    EXPECT_TRUE(lists[0].front().rewound);
    EXPECT_FALSE(lists[0].front().practice);
    click(kEndScreen, kEndTopplista);
    EXPECT_TRUE(items(kTopplista, kOneYearList).value(0).endsWith(QStringLiteral("  (spolat tillbaka)")))
        << items(kTopplista, kOneYearList).join(u'\n').toStdString();
}

// The week's game: the first try played straight enters the week's list;
// the same code again, by "Veckans spel" or by "Spela samma år igen", is
// practice and enters Topplista alone.
TEST_F(Marks, OnlyTheFirstTryOfTheWeeksCodeEntersTheWeeksList)
{
    start();
    for (int game = 0; game < 2; ++game) {
        if (game > 0) click(kEndScreen, kEndMainMenu);  // "Huvudmeny"
        click(kMainMenu, kMenuNewGame);
        click(kIdentityScreen, kWeekGame);  // "Veckans spel"
        click(kIdentityScreen, kIdentityDone);
        EXPECT_EQ(currentGame().practice, game > 0);
        endTheGame();
    }
    EXPECT_EQ(caption(kEndScreen, kEndPlayed), QStringLiteral("Spelat rakt igenom, övning"));
    EXPECT_EQ(caption(kEndScreen, kEndPlace), QStringLiteral("Du kom på plats 2 i Topplista för 1 år."));
    click(kEndScreen, kEndPlayAgain);  // "Spela samma år igen"
    EXPECT_TRUE(currentGame().practice);
    endTheGame();

    const rules::IsoWeek week = rules::weekAt(QDateTime::currentDateTimeUtc());
    const std::optional<player_files::highscores::WeekLists> weeks =
        player_files::highscores::readWeeks(fileBytes(playerFolder() + QStringLiteral("/veckans spel")));
    ASSERT_TRUE(weeks);
    EXPECT_EQ(player_files::highscores::weekList(*weeks, week).size(), 1u);
    const player_files::highscores::Lists lists = storedLists();
    ASSERT_EQ(lists[0].size(), 3u);
    EXPECT_EQ(std::count_if(lists[0].begin(), lists[0].end(), [](const auto& e) { return e.practice; }), 2);
}

// A save loaded after its game has ended: the end was the furthest day, so
// the game is rewound.
TEST_F(Marks, ASaveLoadedAfterItsGameEndedIsRewound)
{
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kOneYear);  // one year
    click(kIdentityScreen, kIdentityDone);
    saveAs(QStringLiteral("tidigt"));
    endTheGame();
    click(kEndScreen, kEndMainMenu);  // "Huvudmeny"
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("tidigt"));
    click(kLoadDialog, kLoadPicked);
    ASSERT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_TRUE(currentGame().rewound);
}
