// A year's run through the windows: copied or saved from the end screen,
// opened again in Topplista's "Öppna spelbevis" it verifies and is kept
// among the friends' runs; the same code played again races the first year
// as a ghost, on the game screen and the charts; the watch window steps,
// plays and jumps through it.
#include "support/controls.h"
#include "support/files.h"
#include "support/harness.h"

#include "player_files/run_file.h"
#include "rules/game_code.h"
#include "ui/kit/worth_chart.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>

using namespace screen;

namespace {

class RunScreens : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The code decides every roll, as in a real game: a run is played
        // again from its code alone.
        useRealDraws(true);
    }

    static QString code() { return rules::codeText(rules::weekCode({2026, 10})); }

    // "nästa dag" until the game ends; the customer, when he comes, gets
    // the money.
    void playToTheEnd()
    {
        for (int day = 0; day < 400 && !(form(kEndScreen) && form(kEndScreen)->isVisible()); ++day) {
            if (form(kCustomer) && form(kCustomer)->isVisible()) click(kCustomer, kCustomerGive);
            click(kGameScreen, kNextDay);
        }
        ASSERT_TRUE(form(kEndScreen) && form(kEndScreen)->isVisible());
    }

    // Buys hg of sugar in the supply shop.
    void buySugar(int hg)
    {
        click(kGameScreen, kSupplyShop);
        type(kGameScreen, kSugarAmount, QString::number(hg));
        click(kGameScreen, kBuySugar);
    }

    void openRun(const QString& text)
    {
        click(kTopplista, "Command6");
        auto* box = control<QPlainTextEdit>(kOpenRun, "Text1");
        ASSERT_NE(box, nullptr);
        box->setPlainText(text);
        click(kOpenRun, "Command2");
    }
};

}  // namespace

TEST_F(RunScreens, AYearCopiedOrSavedVerifiesWhenOpenedAndIsKeptAmongFriends)
{
    startGameOfCode(code());
    buySugar(10);
    playToTheEnd();

    // The result line: the game, the code, the length, and the year as a sparkline.
    click(kEndScreen, "Command11");
    const QString result = QGuiApplication::clipboard()->text();
    EXPECT_EQ(result, caption(kEndScreen, "Label19"));
    EXPECT_TRUE(result.startsWith(QStringLiteral("Drankbaronen · ") + code() + QStringLiteral(" · 1 år · "))) << result.toStdString();
    EXPECT_EQ(result.right(12).size(), 12);
    for (const QChar c : result.right(12)) EXPECT_TRUE(c.unicode() >= 0x2581 && c.unicode() <= 0x2588) << result.toStdString();

    click(kEndScreen, "Command10");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Drankbaronen spelbevis 1"))) << copied.toStdString();

    const QString saved = gameFolder() + QStringLiteral("/året.drankbaron");
    onSaveFile = [&](const QString&, const QString& suggested) {
        EXPECT_TRUE(suggested.endsWith(code() + QStringLiteral(".drankbaron")));
        return saved;
    };
    click(kEndScreen, "Command9");
    EXPECT_EQ(QString::fromLatin1(test_files::fileBytes(saved)), copied);

    messages.clear();
    // Pasted text that was tampered with is refused, and nothing can be kept.
    click(kEndScreen, kEndTopplista);
    QString tampered = copied;
    tampered.replace(QStringLiteral("identity 1"), QStringLiteral("identity 2"));
    openRun(tampered);
    EXPECT_FALSE(caption(kOpenRun, "Label2").startsWith(QStringLiteral("✓")));
    EXPECT_FALSE(enabled(kOpenRun, "Command3"));

    // The file opened again verifies, and is kept among the friends' runs once.
    onOpenFile = [&](const QString&) { return saved; };
    click(kOpenRun, "Command1");
    EXPECT_TRUE(caption(kOpenRun, "Label2").startsWith(QStringLiteral("✓"))) << caption(kOpenRun, "Label2").toStdString();
    click(kOpenRun, "Command3");
    EXPECT_FALSE(enabled(kOpenRun, "Command3"));
    openRun(copied);
    click(kOpenRun, "Command3");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    click(kTopplista, "Command7");
    const QStringList friends = items(kFriends, "List1");
    ASSERT_EQ(friends.size(), 1);
    EXPECT_TRUE(friends[0].startsWith(code()));
    replies({true});
    click(kFriends, "Command3");
    EXPECT_TRUE(items(kFriends, "List1").isEmpty());
    EXPECT_TRUE(visible(kFriends, "Label2"));
}

TEST_F(RunScreens, TheSameCodePlayedAgainRacesTheFirstYearAsAGhost)
{
    startGameOfCode(code());
    playToTheEnd();
    const std::vector<std::int64_t> first = currentGame().history.worth;
    const QString name = currentGame().playerName;

    // The same year again races the first: equal while the same days are
    // played, and ahead by what the sugar cost once it is bought.
    click(kEndScreen, kEndPlayAgain);
    ASSERT_TRUE(visible(kGameScreen, kGhostLine));
    const QString ghost = QStringLiteral("Spöket (") + name + QStringLiteral(")");
    EXPECT_EQ(caption(kGameScreen, kGhostLine), ghost + QStringLiteral(": lika"));
    click(kGameScreen, kNextDay);
    EXPECT_EQ(caption(kGameScreen, kGhostLine), ghost + QStringLiteral(": lika"));
    const int money = currentGame().money;
    buySugar(10);
    const int cost = money - currentGame().money;
    ASSERT_GT(cost, 0);
    if (form(kCustomer) && form(kCustomer)->isVisible()) GTEST_SKIP() << "the customer came on day 1";
    click(kGameScreen, kNextDay);
    const std::int64_t lead = first[1] - rules::worthOf(currentGame());
    EXPECT_EQ(lead, cost);
    EXPECT_EQ(caption(kGameScreen, kGhostLine),
              ghost + QStringLiteral(": ") + QString::number(lead) + QStringLiteral(" kr före"));

    // The Dagbok draws the ghost's line, named, beside the player's.
    click(kGameScreen, kGameJournal);
    auto* chart = control<ui::WorthChart>(kJournal, "Chart");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->ghost(), first);
    EXPECT_EQ(chart->ghostLabel(), ghost);
    click(kJournal, "Command1");

    // The identity screen offers the run of a code typed, and none.
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    type(kIdentityScreen, kCodeBox, code());
    auto* choice = control<QComboBox>(kIdentityScreen, kGhostChoice);
    ASSERT_NE(choice, nullptr);
    // None, the first year (chosen), and par's once its search has ended.
    const QStringList ghosts = items(kIdentityScreen, kGhostChoice);
    ASSERT_GE(ghosts.size(), 2);
    EXPECT_TRUE(ghosts[1].startsWith(QStringLiteral("Du själv (") + name + QStringLiteral("): "))) << ghosts[1].toStdString();
    if (ghosts.size() == 3) {
        EXPECT_TRUE(ghosts[2].startsWith(QStringLiteral("Par: ")));
    }
    EXPECT_EQ(choice->currentIndex(), 1);
    choice->setCurrentIndex(0);
    click(kIdentityScreen, kIdentityDone);
    EXPECT_FALSE(visible(kGameScreen, kGhostLine));
}

TEST_F(RunScreens, TheWatchWindowStepsPlaysAndJumps)
{
    startGameOfCode(code());
    playToTheEnd();
    click(kEndScreen, "Command8");
    ASSERT_TRUE(visible(kWatch, "Label2"));
    EXPECT_TRUE(caption(kWatch, "Label2").startsWith(QStringLiteral("År 2000, dag 1,")));

    // A day forward, by its button and by Right.
    click(kWatch, "Command2");
    EXPECT_TRUE(caption(kWatch, "Label2").startsWith(QStringLiteral("År 2000, dag 2,")));
    QTest::keyClick(form(kWatch), Qt::Key_Right);
    EXPECT_TRUE(caption(kWatch, "Label2").startsWith(QStringLiteral("År 2000, dag 3,")));
    EXPECT_EQ(control<ui::WorthChart>(kWatch, "Chart")->days().size(), 2u);

    // To March: the days of January and February played.
    auto* months = control<QComboBox>(kWatch, "Combo2");
    months->setCurrentIndex(2);
    click(kWatch, "Command3");
    EXPECT_TRUE(caption(kWatch, "Label2").startsWith(QStringLiteral("År 2000, dag 60,"))) << caption(kWatch, "Label2").toStdString();
    EXPECT_EQ(control<ui::WorthChart>(kWatch, "Chart")->days().size(), 59u);

    // Space plays at the speed chosen and pauses again.
    control<QComboBox>(kWatch, "Combo1")->setCurrentIndex(2);
    QTest::keyClick(form(kWatch), Qt::Key_Space);
    EXPECT_EQ(caption(kWatch, "Command1"), QStringLiteral("Paus"));
    QTest::qWait(300);
    QTest::keyClick(form(kWatch), Qt::Key_Space);
    EXPECT_EQ(caption(kWatch, "Command1"), QStringLiteral("Spela"));
    const std::size_t played = control<ui::WorthChart>(kWatch, "Chart")->days().size();
    EXPECT_GT(played, 59u);
    QTest::qWait(100);
    EXPECT_EQ(control<ui::WorthChart>(kWatch, "Chart")->days().size(), played);

    // Played to its end, it ends where the game did.
    months->setCurrentIndex(months->count() - 1);
    click(kWatch, "Command3");
    control<QComboBox>(kWatch, "Combo1")->setCurrentIndex(2);
    click(kWatch, "Command1");
    for (int wait = 0; wait < 100 && caption(kWatch, "Command1") == QStringLiteral("Paus"); ++wait) QTest::qWait(20);
    EXPECT_EQ(control<ui::WorthChart>(kWatch, "Chart")->days(), currentGame().history.worth);
    EXPECT_FALSE(enabled(kWatch, "Command2"));

    // Esc closes it, playing or not, and a closed window plays no further.
    months->setCurrentIndex(0);
    click(kWatch, "Command3");
    QTest::keyClick(form(kWatch), Qt::Key_Space);
    ASSERT_EQ(caption(kWatch, "Command1"), QStringLiteral("Paus"));
    QTest::keyClick(form(kWatch), Qt::Key_Escape);
    EXPECT_FALSE(form(kWatch)->isVisible());
    EXPECT_EQ(caption(kWatch, "Command1"), QStringLiteral("Spela"));
    const std::size_t stopped = control<ui::WorthChart>(kWatch, "Chart")->days().size();
    QTest::qWait(100);
    EXPECT_EQ(control<ui::WorthChart>(kWatch, "Chart")->days().size(), stopped);
}

// Par is searched for in the background while the year is played, shown
// on the end screen with the share reached, kept in the player's files, and
// the coach says where the year fell behind it. Par's year can be raced
// only once the code has been played to its end.
TEST_F(RunScreens, TheEndScreenShowsParAndTheCoach)
{
    searchPar();
    start();
    click(kMainMenu, kMenuNewGame);
    type(kIdentityScreen, kCodeBox, code());
    EXPECT_EQ(items(kIdentityScreen, kGhostChoice).size(), 1);  // no par before the code has been played
    click(kIdentityScreen, kIdentityDone);
    playToTheEnd();
    for (int wait = 0; wait < 500 && !caption(kEndScreen, kEndPar).startsWith(QStringLiteral("Par för året: ")); ++wait)
        QTest::qWait(20);
    const QString parLine = caption(kEndScreen, kEndPar);
    EXPECT_TRUE(parLine.startsWith(QStringLiteral("Par för året: ")) && parLine.contains(QStringLiteral(" kr. Du nådde ")) &&
                parLine.endsWith(QStringLiteral("\u00a0%.")))
        << parLine.toStdString();
    EXPECT_TRUE(QFile::exists(playerFolder() + QStringLiteral("/par/") + code() + QStringLiteral("-") +
                              QString::number(currentGame().identity) + QStringLiteral(".drankbaron")));

    ASSERT_TRUE(enabled(kEndScreen, kEndCoach));
    click(kEndScreen, kEndCoach);
    ASSERT_TRUE(visible(kCoach, "Label2"));
    EXPECT_TRUE(caption(kCoach, "Label2").startsWith(QStringLiteral("dag "))) << caption(kCoach, "Label2").toStdString();
    EXPECT_TRUE(caption(kCoach, "Label2").contains(QStringLiteral("Du tappade ")));
    // Into par's year at the stretch's first day.
    const QString firstDay = caption(kCoach, "Label2").section(u' ', 1, 1).section(u'–', 0, 0).remove(u':');
    click(kCoach, "Command1");
    ASSERT_TRUE(visible(kWatch, "Label2"));
    EXPECT_TRUE(caption(kWatch, "Label2").startsWith(QStringLiteral("År 2000, dag ") + firstDay + QStringLiteral(",")))
        << caption(kWatch, "Label2").toStdString() << " / " << firstDay.toStdString();
    click(kWatch, "Command4");
    form(kCoach)->activateWindow();
    processEvents();
    QTest::keyClick(form(kCoach), Qt::Key_Escape);
    EXPECT_FALSE(form(kCoach)->isVisible());

    // The code played to its end: par's year is offered to race.
    click(kEndScreen, kEndMainMenu);
    click(kMainMenu, kMenuNewGame);
    type(kIdentityScreen, kCodeBox, code());
    const QStringList ghosts = items(kIdentityScreen, kGhostChoice);
    ASSERT_EQ(ghosts.size(), 3);
    EXPECT_TRUE(ghosts[2].startsWith(QStringLiteral("Par: "))) << ghosts[2].toStdString();
}
