// How a year was played, played through the screens: a save loaded from a
// day before the furthest its game had reached marks the game rewound for
// good; a later game of a code already played is practice; only a first
// try played straight enters the week's list. The end screen and Topplista
// say so.
#include "support/files.h"
#include "support/harness.h"

#include "player_files/highscores.h"
#include "rules/game_code.h"

#include <QDateTime>

using namespace test_files;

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
        click("Form2", "Command25");
    }
    void load(const QString& name)
    {
        click("Form2", "Command3");
        click("Form1", "Command4");
        pick(name);
        click("Ladda", "Command1");
        ASSERT_TRUE(form("Form2")->isVisible());
    }
    void endTheGame()
    {
        currentGame().day = 365;
        click("Form2", "Command10");
        ASSERT_NE(form("slutet"), nullptr);
        ASSERT_TRUE(form("slutet")->isVisible());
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
    click("Form1", "Command3");
    click("Form3", "Command3");  // one year
    click("Form3", "Command2");
    saveAs(QStringLiteral("idag"));
    load(QStringLiteral("idag"));
    EXPECT_FALSE(currentGame().rewound);  // the furthest day itself
    click("Form2", "Command3");
    click("Form1", "Command5");  // "Spela vidare"
    EXPECT_FALSE(currentGame().rewound);

    click("Form2", "Command10");  // tomorrow seen
    load(QStringLiteral("idag"));
    EXPECT_TRUE(currentGame().rewound);
    EXPECT_EQ(currentGame().day, 1);
    saveAs(QStringLiteral("sedan"));
    click("Form2", "Command10");
    click("Form2", "Command10");
    load(QStringLiteral("sedan"));
    EXPECT_TRUE(currentGame().rewound);

    endTheGame();
    EXPECT_EQ(caption("slutet", "Label18"), QStringLiteral("Spolat tillbaka"));
    const player_files::highscores::Lists lists = storedLists();
    ASSERT_EQ(lists[0].size(), 1u);
    EXPECT_TRUE(lists[0].front().rewound);
    EXPECT_FALSE(lists[0].front().practice);
    click("slutet", "Command2");
    EXPECT_TRUE(items("Topplista", "List1").value(0).endsWith(QStringLiteral("  (spolat tillbaka)")))
        << items("Topplista", "List1").join(u'\n').toStdString();
}

// The week's game: the first try played straight enters the week's list;
// the same code again, by "Veckans spel" or by "Spela samma år igen", is
// practice and enters Topplista alone.
TEST_F(Marks, OnlyTheFirstTryOfTheWeeksCodeEntersTheWeeksList)
{
    start();
    for (int game = 0; game < 2; ++game) {
        if (game > 0) click("slutet", "Command3");  // "Huvudmeny"
        click("Form1", "Command3");
        click("Form3", "Command7");  // "Veckans spel"
        click("Form3", "Command2");
        EXPECT_EQ(currentGame().practice, game > 0);
        endTheGame();
    }
    EXPECT_EQ(caption("slutet", "Label18"), QStringLiteral("Spelat rakt igenom, övning"));
    EXPECT_EQ(caption("slutet", "Label12"), QStringLiteral("Du kom på plats 2 i Topplista för 1 år."));
    click("slutet", "Command5");  // "Spela samma år igen"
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
    click("Form1", "Command3");
    click("Form3", "Command3");  // one year
    click("Form3", "Command2");
    saveAs(QStringLiteral("tidigt"));
    endTheGame();
    click("slutet", "Command3");  // "Huvudmeny"
    click("Form1", "Command4");
    pick(QStringLiteral("tidigt"));
    click("Ladda", "Command1");
    ASSERT_TRUE(form("Form2")->isVisible());
    EXPECT_TRUE(currentGame().rewound);
}
