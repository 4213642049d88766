// A year's run through the windows: copied or saved from the end screen,
// opened again in Topplista's "Öppna spelbevis" it verifies and is kept
// among the friends' runs; the same code played again races the first year
// as a ghost, on the game screen and the charts; the watch window steps,
// plays and jumps through it.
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
        for (int day = 0; day < 400 && !(form("slutet") && form("slutet")->isVisible()); ++day) {
            if (form("fara11") && form("fara11")->isVisible()) click("fara11", "Command1");
            click("Form2", "Command10");
        }
        ASSERT_TRUE(form("slutet") && form("slutet")->isVisible());
    }

    // Buys hg of sugar in the supply shop.
    void buySugar(int hg)
    {
        click("Form2", "Command6");
        type("Form2", "Text1", QString::number(hg));
        click("Form2", "Command13");
    }

    void openRun(const QString& text)
    {
        click("Topplista", "Command6");
        auto* box = control<QPlainTextEdit>("Spelbevis", "Text1");
        ASSERT_NE(box, nullptr);
        box->setPlainText(text);
        click("Spelbevis", "Command2");
    }
};

}  // namespace

TEST_F(RunScreens, AYearCopiedOrSavedVerifiesWhenOpenedAndIsKeptAmongFriends)
{
    startGameOfCode(code());
    buySugar(10);
    playToTheEnd();

    // The result line: the game, the code, the length, and the year as a sparkline.
    click("slutet", "Command11");
    const QString result = QGuiApplication::clipboard()->text();
    EXPECT_EQ(result, caption("slutet", "Label19"));
    EXPECT_TRUE(result.startsWith(QStringLiteral("Drankbaronen · ") + code() + QStringLiteral(" · 1 år · "))) << result.toStdString();
    EXPECT_EQ(result.right(12).size(), 12);
    for (const QChar c : result.right(12)) EXPECT_TRUE(c.unicode() >= 0x2581 && c.unicode() <= 0x2588) << result.toStdString();

    click("slutet", "Command10");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Drankbaronen spelbevis 1"))) << copied.toStdString();

    const QString saved = gameFolder() + QStringLiteral("/året.drankbaron");
    onSaveFile = [&](const QString&, const QString& suggested) {
        EXPECT_TRUE(suggested.endsWith(code() + QStringLiteral(".drankbaron")));
        return saved;
    };
    click("slutet", "Command9");
    EXPECT_EQ(QString::fromLatin1(test_files::fileBytes(saved)), copied);

    messages.clear();
    // Pasted text that was tampered with is refused, and nothing can be kept.
    click("slutet", "Command2");
    QString tampered = copied;
    tampered.replace(QStringLiteral("identity 1"), QStringLiteral("identity 2"));
    openRun(tampered);
    EXPECT_FALSE(caption("Spelbevis", "Label2").startsWith(QStringLiteral("✓")));
    EXPECT_FALSE(enabled("Spelbevis", "Command3"));

    // The file opened again verifies, and is kept among the friends' runs once.
    onOpenFile = [&](const QString&) { return saved; };
    click("Spelbevis", "Command1");
    EXPECT_TRUE(caption("Spelbevis", "Label2").startsWith(QStringLiteral("✓"))) << caption("Spelbevis", "Label2").toStdString();
    click("Spelbevis", "Command3");
    EXPECT_FALSE(enabled("Spelbevis", "Command3"));
    openRun(copied);
    click("Spelbevis", "Command3");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    click("Topplista", "Command7");
    const QStringList friends = items("Vänner", "List1");
    ASSERT_EQ(friends.size(), 1);
    EXPECT_TRUE(friends[0].startsWith(code()));
    replies({true});
    click("Vänner", "Command3");
    EXPECT_TRUE(items("Vänner", "List1").isEmpty());
    EXPECT_TRUE(visible("Vänner", "Label2"));
}

TEST_F(RunScreens, TheSameCodePlayedAgainRacesTheFirstYearAsAGhost)
{
    startGameOfCode(code());
    playToTheEnd();
    const std::vector<std::int64_t> first = currentGame().history.worth;
    const QString name = currentGame().playerName;

    // The same year again races the first: equal while the same days are
    // played, and ahead by what the sugar cost once it is bought.
    click("slutet", "Command5");
    ASSERT_TRUE(visible("Form2", "Label39"));
    const QString ghost = QStringLiteral("Spöket (") + name + QStringLiteral(")");
    EXPECT_EQ(caption("Form2", "Label39"), ghost + QStringLiteral(": lika"));
    click("Form2", "Command10");
    EXPECT_EQ(caption("Form2", "Label39"), ghost + QStringLiteral(": lika"));
    const int money = currentGame().money;
    buySugar(10);
    const int cost = money - currentGame().money;
    ASSERT_GT(cost, 0);
    if (form("fara11") && form("fara11")->isVisible()) GTEST_SKIP() << "the customer came on day 1";
    click("Form2", "Command10");
    const std::int64_t lead = first[1] - rules::worthOf(currentGame());
    EXPECT_EQ(lead, cost);
    EXPECT_EQ(caption("Form2", "Label39"),
              ghost + QStringLiteral(": ") + QString::number(lead) + QStringLiteral(" kr före"));

    // The Dagbok draws the ghost's line, named, beside the player's.
    click("Form2", "Command27");
    auto* chart = control<ui::WorthChart>("Dagbok", "Chart");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->ghost(), first);
    EXPECT_EQ(chart->ghostLabel(), ghost);
    click("Dagbok", "Command1");

    // The identity screen offers the run of a code typed, and none.
    click("Form2", "Command3");
    click("Form1", "Command3");
    type("Form3", "Text1", code());
    auto* choice = control<QComboBox>("Form3", "Combo1");
    ASSERT_NE(choice, nullptr);
    // None, the first year (chosen), and par's once its search has ended.
    const QStringList ghosts = items("Form3", "Combo1");
    ASSERT_GE(ghosts.size(), 2);
    EXPECT_TRUE(ghosts[1].startsWith(QStringLiteral("Du själv (") + name + QStringLiteral("): "))) << ghosts[1].toStdString();
    if (ghosts.size() == 3) {
        EXPECT_TRUE(ghosts[2].startsWith(QStringLiteral("Par: ")));
    }
    EXPECT_EQ(choice->currentIndex(), 1);
    choice->setCurrentIndex(0);
    click("Form3", "Command2");
    EXPECT_FALSE(visible("Form2", "Label39"));
}

TEST_F(RunScreens, TheWatchWindowStepsPlaysAndJumps)
{
    startGameOfCode(code());
    playToTheEnd();
    click("slutet", "Command8");
    ASSERT_TRUE(visible("Titta", "Label2"));
    EXPECT_TRUE(caption("Titta", "Label2").startsWith(QStringLiteral("År 2000, dag 1,")));

    // A day forward, by its button and by Right.
    click("Titta", "Command2");
    EXPECT_TRUE(caption("Titta", "Label2").startsWith(QStringLiteral("År 2000, dag 2,")));
    QTest::keyClick(form("Titta"), Qt::Key_Right);
    EXPECT_TRUE(caption("Titta", "Label2").startsWith(QStringLiteral("År 2000, dag 3,")));
    EXPECT_EQ(control<ui::WorthChart>("Titta", "Chart")->days().size(), 2u);

    // To March: the days of January and February played.
    auto* months = control<QComboBox>("Titta", "Combo2");
    months->setCurrentIndex(2);
    click("Titta", "Command3");
    EXPECT_TRUE(caption("Titta", "Label2").startsWith(QStringLiteral("År 2000, dag 60,"))) << caption("Titta", "Label2").toStdString();
    EXPECT_EQ(control<ui::WorthChart>("Titta", "Chart")->days().size(), 59u);

    // Space plays at the speed chosen and pauses again.
    control<QComboBox>("Titta", "Combo1")->setCurrentIndex(2);
    QTest::keyClick(form("Titta"), Qt::Key_Space);
    EXPECT_EQ(caption("Titta", "Command1"), QStringLiteral("Paus"));
    QTest::qWait(300);
    QTest::keyClick(form("Titta"), Qt::Key_Space);
    EXPECT_EQ(caption("Titta", "Command1"), QStringLiteral("Spela"));
    const std::size_t played = control<ui::WorthChart>("Titta", "Chart")->days().size();
    EXPECT_GT(played, 59u);
    QTest::qWait(100);
    EXPECT_EQ(control<ui::WorthChart>("Titta", "Chart")->days().size(), played);

    // Played to its end, it ends where the game did.
    months->setCurrentIndex(months->count() - 1);
    click("Titta", "Command3");
    control<QComboBox>("Titta", "Combo1")->setCurrentIndex(2);
    click("Titta", "Command1");
    for (int wait = 0; wait < 100 && caption("Titta", "Command1") == QStringLiteral("Paus"); ++wait) QTest::qWait(20);
    EXPECT_EQ(control<ui::WorthChart>("Titta", "Chart")->days(), currentGame().history.worth);
    EXPECT_FALSE(enabled("Titta", "Command2"));
}

// Par is searched for in the background while the year is played, shown
// on the end screen with the share reached, kept in the player's files, and
// the coach says where the year fell behind it. Par's year can be raced
// only once the code has been played to its end.
TEST_F(RunScreens, TheEndScreenShowsParAndTheCoach)
{
    searchPar();
    start();
    click("Form1", "Command3");
    type("Form3", "Text1", code());
    EXPECT_EQ(items("Form3", "Combo1").size(), 1);  // no par before the code has been played
    click("Form3", "Command2");
    playToTheEnd();
    for (int wait = 0; wait < 500 && !caption("slutet", "Label20").startsWith(QStringLiteral("Par för året: ")); ++wait)
        QTest::qWait(20);
    const QString parLine = caption("slutet", "Label20");
    EXPECT_TRUE(parLine.startsWith(QStringLiteral("Par för året: ")) && parLine.contains(QStringLiteral(" kr. Du nådde ")) &&
                parLine.endsWith(QStringLiteral(" %.")))
        << parLine.toStdString();
    EXPECT_TRUE(QFile::exists(playerFolder() + QStringLiteral("/par/") + code() + QStringLiteral("-") +
                              QString::number(currentGame().identity) + QStringLiteral(".drankbaron")));

    ASSERT_TRUE(enabled("slutet", "Command12"));
    click("slutet", "Command12");
    ASSERT_TRUE(visible("Coach", "Label2"));
    EXPECT_TRUE(caption("Coach", "Label2").startsWith(QStringLiteral("dag "))) << caption("Coach", "Label2").toStdString();
    EXPECT_TRUE(caption("Coach", "Label2").contains(QStringLiteral("Du tappade ")));
    // Into par's year at the stretch's first day.
    const QString firstDay = caption("Coach", "Label2").section(u' ', 1, 1).section(u'–', 0, 0).remove(u':');
    click("Coach", "Command1");
    ASSERT_TRUE(visible("Titta", "Label2"));
    EXPECT_TRUE(caption("Titta", "Label2").startsWith(QStringLiteral("År 2000, dag ") + firstDay + QStringLiteral(",")))
        << caption("Titta", "Label2").toStdString() << " / " << firstDay.toStdString();
    click("Titta", "Command4");
    click("Coach", "Command4");

    // The code played to its end: par's year is offered to race.
    click("slutet", "Command3");
    click("Form1", "Command3");
    type("Form3", "Text1", code());
    const QStringList ghosts = items("Form3", "Combo1");
    ASSERT_EQ(ghosts.size(), 3);
    EXPECT_TRUE(ghosts[2].startsWith(QStringLiteral("Par: "))) << ghosts[2].toStdString();
}
