// A first week that teaches (the tips on the game screen, each once, never
// taking the focus, off when turned off) and a day a screen reader can
// follow (the day and what it changed, told through the accessibility
// interface).
#include "support/controls.h"
#include "support/files.h"
#include "support/harness.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QScrollArea>

using namespace screen;

namespace {

class FirstWeek : public GameTest {
protected:
    static bool tipShown() { return visible(kGameScreen, "TipPanel") && form(kGameScreen)->findChild<QFrame*>(QStringLiteral("TipPanel"))->isVisible(); }
    static QString tip() { return tipShown() ? caption(kGameScreen, "TipText") : QString(); }
    QByteArray settingsFile() const { return test_files::fileBytes(settingsFolder() + QStringLiteral("/inställningar")); }
    // A player with a game counted in Statistik.
    void playedBefore()
    {
        test_files::putFile(playerFolder() + QStringLiteral("/statistik"), QByteArrayLiteral("something\n"));
        ASSERT_TRUE(test_files::setMode(playerFolder(), 0700));
    }
    static QCheckBox* tipsBox() { return control<QCheckBox>(kIdentityScreen, "Check1"); }
    // The day's line, read through the accessibility interface as a screen
    // reader reads it. (This platform has no accessibility bridge to report
    // its changes to: the line is read as a screen reader would on a change.)
    static QString heard()
    {
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(control(kGameScreen, "DayNews"));
        return line ? line->text(QAccessible::Name) : QStringLiteral("(no line)");
    }
};

}  // namespace

// A new player's tips come as the game calls for them, each once, in a
// panel that covers no control and leaves the keyboard where it was.
TEST_F(FirstWeek, ANewPlayerIsTaughtOneTipAtATime)
{
    defaultDraw = 0.5;  // quiet days
    start();
    click(kMainMenu, kMenuNewGame);
    ASSERT_NE(tipsBox(), nullptr);
    EXPECT_TRUE(tipsBox()->isChecked());
    click(kIdentityScreen, kIdentityDone);
    QWidget* const screen = form(kGameScreen);
    QWidget* const focusBefore = QApplication::focusWidget();
    EXPECT_TRUE(tip().contains(QStringLiteral("brännare"))) << tip().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);

    // Seen, the first tip does not come again though still no still is bought.
    click(kGameScreen, "TipOk");
    EXPECT_FALSE(tipShown());
    click(kGameScreen, kNextDay);
    EXPECT_FALSE(tipShown());

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* tip;  // a piece of the tip that follows
    };
    const Step steps[] = {
        {"a still bought", [] { click(kGameScreen, kStillShop); click(kGameScreen, kBuyStill); }, "Affär"},
        {"sugar and yeast bought",
         [] {
             click(kGameScreen, kSupplyShop);
             type(kGameScreen, kSugarAmount, QStringLiteral("60"));
             click(kGameScreen, kBuySugar);
             type(kGameScreen, kYeastAmount, QStringLiteral("1"));
             click(kGameScreen, kBuyYeast);
         },
         "Starta jäsning"},
        {"a batch set to ferment", [] { click(kGameScreen, kMashRoom); click(kGameScreen, kStartFermentation); }, "14 dagar"},
        {"the batch ready", [] { currentGame().queue.front().daysLeft = 1; click(kGameScreen, kNextDay); }, "Bränna"},
        {"liquor distilled",
         [] {
             currentGame().cabbage = 10;
             click(kGameScreen, kDistilling);
             click(kGameScreen, kDistil);
         },
         "Sälja sprit"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_TRUE(tip().contains(QString::fromUtf8(step.tip))) << tip().toStdString();
        // The panel never takes the keyboard from where the action left it.
        EXPECT_FALSE(QApplication::focusWidget() && QApplication::focusWidget()->parentWidget() &&
                     QApplication::focusWidget()->parentWidget()->objectName() == QLatin1String("TipPanel"));
        // ... and covers no control of the game screen.
        const QRect panel = control(kGameScreen, "TipPanel")->geometry();
        for (QWidget* other : screen->findChildren<QWidget*>()) {
            if (other->parentWidget() == screen && other->isVisible() && other->focusPolicy() != Qt::NoFocus) {
                EXPECT_FALSE(panel.intersects(other->geometry())) << other->objectName().toStdString();
            }
        }
    }
    // Every tip shown is kept as shown for the next start.
    for (const char* seen : {"brannare", "affar", "jasning", "vanta", "branna", "salja"})
        EXPECT_TRUE(settingsFile().contains(QByteArray("sett ") + seen + '\n')) << seen;
}

TEST_F(FirstWeek, TipsTurnedOffStayOff)
{
    defaultDraw = 0.5;
    startNewGame();
    ASSERT_TRUE(tipShown());
    click(kGameScreen, "TipOff");
    EXPECT_FALSE(tipShown());
    EXPECT_TRUE(settingsFile().contains("tips av\n"));
    // Buying a still would bring the next tip: it does not come.
    click(kGameScreen, kStillShop);
    click(kGameScreen, kBuyStill);
    EXPECT_FALSE(tipShown());
    // Nor in the next game: the box is not ticked.
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    EXPECT_FALSE(tipsBox()->isChecked());
    click(kIdentityScreen, kIdentityDone);
    EXPECT_FALSE(tipShown());
}

// A player who has played before gets tips only by ticking the box, and
// then every tip again from the first.
TEST_F(FirstWeek, TheBoxGivesTipsToAnyone)
{
    playedBefore();
    test_files::putFile(settingsFolder() + QStringLiteral("/inställningar"),
                        QByteArrayLiteral("Drankbaronen inst\xc3\xa4llningar 1\nsett brannare\n"));
    ASSERT_TRUE(test_files::setMode(settingsFolder(), 0700));
    start();
    click(kMainMenu, kMenuNewGame);
    EXPECT_FALSE(tipsBox()->isChecked());
    click(kIdentityScreen, kIdentityDone);
    EXPECT_FALSE(tipShown());

    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    tipsBox()->click();
    click(kIdentityScreen, kIdentityDone);
    EXPECT_TRUE(tip().contains(QStringLiteral("brännare"))) << tip().toStdString();
    EXPECT_TRUE(settingsFile().contains("tips p\xc3\xa5\n"));
}

// The help lists every tip again.
TEST_F(FirstWeek, TheHelpListsEveryTip)
{
    startNewGame();
    click(kGameScreen, kGameHelp);
    QStringList texts;
    for (QLabel* label : form(kHelp)->findChildren<QLabel*>()) texts << label->text();
    const QString help = texts.join(u'\n');
    for (const char* piece : {"Tips första veckan", "Köp en brännare", "Socker, jäst och kål", "Mäsken jäser",
                              "Dags att bränna", "Sälj spriten", "Bankerna: I Bank", "Inställningar"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(piece))) << piece;
}

// ---- A day a screen reader can follow ------------------------------------

TEST_F(FirstWeek, TheDayAndWhatItChangedAreToldToAScreenReader)
{
    defaultDraw = 0.5;
    startNewGame();
    click(kGameScreen, "TipOff");
    // What the player does within a day is not told; the next day is, with
    // only the figures the day changed.
    click(kGameScreen, kSupplyShop);
    type(kGameScreen, kSugarAmount, QStringLiteral("10"));
    click(kGameScreen, kBuySugar);
    EXPECT_EQ(heard(), QString());
    QWidget* const focused = QApplication::focusWidget();
    click(kGameScreen, kNextDay);
    const QString day2 = heard();
    EXPECT_TRUE(day2.startsWith(QStringLiteral("Dag 2 år 2000, Tisdag."))) << day2.toStdString();
    EXPECT_FALSE(day2.contains(QStringLiteral("Pengar"))) << day2.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), focused);

    // A sale on the street takes a day and changes the money and the liquor.
    currentGame().liquor = 30;
    currentGame().dealers = 2;
    click(kGameScreen, kSales);
    draws({drawFor(3, 15), drawFor(50, 100), drawFor(12, 20)});
    click(kGameScreen, kStreetSale);
    const QString day3 = heard();
    for (const QString& piece : {QStringLiteral("Dag 3 år 2000"), QStringLiteral("Pengar: ") + QString::number(currentGame().money) + QStringLiteral(" kr."),
                                 QStringLiteral("Sprit: 18 liter.")})
        EXPECT_TRUE(day3.contains(piece)) << day3.toStdString() << " lacks " << piece.toStdString();
    EXPECT_FALSE(day3.contains(QStringLiteral("Langare"))) << day3.toStdString();
    // The line is never one the keyboard goes to.
    EXPECT_EQ(control(kGameScreen, "DayNews")->focusPolicy(), Qt::NoFocus);
}
