// What a game has been: the worth of every day and the liquor made and
// sold, kept by the day advance, carried by the saved-game file and shown
// on the end screen.
#include "support/controls.h"
#include "support/harness.h"
#include "support/records.h"

#include "rules/game.h"
#include "rules/history.h"
#include "player_files/save_file.h"
#include "ui/kit/worth_chart.h"

#include <QDir>

using player_files::saves::writeSaveFile;

using namespace test_records;
using namespace screen;

// ---- In play ------------------------------------------------------------------

class History : public GameTest {
protected:
    std::vector<std::int64_t> days() const { return currentGame().history.worth; }
};

TEST_F(History, EveryDayKeepsMoneyAndTheThreeBanksAcrossAMondaySettlement)
{
    startNewGame();
    ASSERT_TRUE(days().empty());
    currentGame().neutralBalance = 1000;
    currentGame().smulleBalance = 1000;
    currentGame().mafiaBalance = 1000;
    // A bank roll of 51 (no event), a mafia rate of 26 %, no customer.
    defaultDraw = 0.5;
    for (int i = 0; i < 7; ++i) click(kGameScreen, kNextDay);
    ASSERT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Måndag"));
    // Six quiet days, then Monday: 2 %, 10 % and the mafia's 26 %.
    const std::vector<std::int64_t> expected{10000, 10000, 10000, 10000, 10000, 10000,
                                             7000 + 1020 + 1100 + 1260};
    EXPECT_EQ(days(), expected);
    // The money in hand counts as much as the banks.
    currentGame().money -= 500;
    currentGame().smulleBalance += 500;
    click(kGameScreen, kNextDay);
    EXPECT_EQ(days().back(), expected.back());
}

TEST_F(History, LiquorMadeAndSoldAndTheDaysComeBackAfterASaveAndLoad)
{
    startNewGame();
    defaultDraw = 0.5;  // street roll 8, no new dealer, 11 liters wanted
    currentGame().stillModel = 1;
    currentGame().mash = 40;
    currentGame().cabbage = 5;
    click(kGameScreen, kDistilling);
    click(kGameScreen, kDistil);  // 20 liters of mash make 5 of liquor
    click(kGameScreen, kSales);
    click(kGameScreen, kStreetSale);  // all 5 sold on the street
    ASSERT_EQ(currentGame().liquor, 0);
    currentGame().neutralBalance = 300;
    click(kGameScreen, kNextDay);
    const rules::GameHistory played = currentGame().history;
    EXPECT_EQ(played.litersMade, 5);
    EXPECT_EQ(played.litersSold, 5);
    EXPECT_EQ(played.worth, (std::vector<std::int64_t>{7000, 7750, 8050}));

    answers({QStringLiteral("historia")});
    click(kGameScreen, kSave);
    // A new game starts with no history.
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    EXPECT_EQ(currentGame().history, rules::GameHistory());
    click(kIdentityScreen, kIdentityDone);
    click(kGameScreen, kNextDay);
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("historia"));
    click(kLoadDialog, kLoadPicked);
    EXPECT_EQ(currentGame().history, played);
    click(kGameScreen, kNextDay);
    EXPECT_EQ(currentGame().history.worth.size(), 4u);
}

TEST_F(History, AGameFromAFileWithoutHistoryStartsItsHistoryAtTheLoad)
{
    QFile file(gameFolder() + QStringLiteral("/sparade spel/gammal"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*writeSaveFile(wednesdayGame()));
    file.close();
    startNewGame();
    defaultDraw = 0.5;
    click(kGameScreen, kNextDay);
    ASSERT_EQ(days().size(), 1u);
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("gammal"));
    click(kLoadDialog, kLoadPicked);
    EXPECT_TRUE(days().empty());
    click(kGameScreen, kNextDay);
    EXPECT_EQ(days(), std::vector<std::int64_t>{900});
}

TEST_F(History, TheEndScreenReportsTheWholeYear)
{
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kOneYear);  // one year
    click(kIdentityScreen, kIdentityDone);
    defaultDraw = 0.5;
    currentGame().smulleBalance = 1000;  // grows every Monday
    currentGame().liquor = 0;
    while (form(kGameScreen)->isVisible()) click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    const std::int64_t worth = currentGame().money + currentGame().neutralBalance + currentGame().smulleBalance + currentGame().mafiaBalance;
    EXPECT_GT(currentGame().smulleBalance, 1000);
    // The design's figures as before; the report below them.
    EXPECT_EQ(caption(kEndScreen, kEndMoney), QStringLiteral("7000"));
    EXPECT_EQ(caption(kEndScreen, kEndTotal), QString::number(worth) + QStringLiteral(" kr"));
    EXPECT_EQ(caption(kEndScreen, "Label9"), QStringLiteral("0 liter sprit"));
    EXPECT_EQ(caption(kEndScreen, "Label11"), QStringLiteral("0 liter sprit"));
    auto* chart = control<ui::WorthChart>(kEndScreen, "Chart");
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->days().size(), 365u);
    EXPECT_EQ(chart->days().back(), worth);
    // The first day is day 2 of 2000; the last is day 1 of 2001.
    ASSERT_EQ(chart->yearMarks().size(), 2u);
    EXPECT_EQ(chart->yearMarks()[0].index, 0u);
    EXPECT_EQ(chart->yearMarks()[0].year, 2000);
    EXPECT_EQ(chart->yearMarks()[1].index, 364u);
    EXPECT_EQ(chart->yearMarks()[1].year, 2001);
    EXPECT_EQ(caption(kEndScreen, kEndPlace), QStringLiteral("Du kom på plats 1 i Topplista för 1 år."));
}
