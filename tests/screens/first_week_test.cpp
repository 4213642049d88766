// A first week that teaches (the tips on the game screen, each once, never
// taking the focus, off when turned off) and a day a screen reader can
// follow (the day and what it changed, told through the accessibility
// interface).
#include "support/files.h"
#include "support/harness.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QScrollArea>

namespace {

class FirstWeek : public GameTest {
protected:
    static bool tipShown() { return visible("Form2", "TipPanel") && form("Form2")->findChild<QFrame*>(QStringLiteral("TipPanel"))->isVisible(); }
    static QString tip() { return tipShown() ? caption("Form2", "TipText") : QString(); }
    QByteArray settingsFile() const { return test_files::fileBytes(settingsFolder() + QStringLiteral("/inställningar")); }
    // A player with a game counted in Statistik.
    void playedBefore()
    {
        test_files::putFile(playerFolder() + QStringLiteral("/statistik"), QByteArrayLiteral("something\n"));
        ASSERT_TRUE(test_files::setMode(playerFolder(), 0700));
    }
    static QCheckBox* tipsBox() { return control<QCheckBox>("Form3", "Check1"); }
    // The day's line, read through the accessibility interface as a screen
    // reader reads it. (This platform has no accessibility bridge to report
    // its changes to: the line is read as a screen reader would on a change.)
    static QString heard()
    {
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(control("Form2", "DayNews"));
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
    click("Form1", "Command3");
    ASSERT_NE(tipsBox(), nullptr);
    EXPECT_TRUE(tipsBox()->isChecked());
    click("Form3", "Command2");
    QWidget* const screen = form("Form2");
    QWidget* const focusBefore = QApplication::focusWidget();
    EXPECT_TRUE(tip().contains(QStringLiteral("brännare"))) << tip().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);

    // Seen, the first tip does not come again though still no still is bought.
    click("Form2", "TipOk");
    EXPECT_FALSE(tipShown());
    click("Form2", "Command10");
    EXPECT_FALSE(tipShown());

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* tip;  // a piece of the tip that follows
    };
    const Step steps[] = {
        {"a still bought", [] { click("Form2", "Command5"); click("Form2", "Command12"); }, "Affär"},
        {"sugar and yeast bought",
         [] {
             click("Form2", "Command6");
             type("Form2", "Text1", QStringLiteral("60"));
             click("Form2", "Command13");
             type("Form2", "Text2", QStringLiteral("1"));
             click("Form2", "Command14");
         },
         "Starta jäsning"},
        {"a batch set to ferment", [] { click("Form2", "Command7"); click("Form2", "Command16"); }, "14 dagar"},
        {"the batch ready", [] { currentGame().queue.front().daysLeft = 1; click("Form2", "Command10"); }, "Bränna"},
        {"liquor distilled",
         [] {
             currentGame().cabbage = 10;
             click("Form2", "Command8");
             click("Form2", "Command17");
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
        const QRect panel = control("Form2", "TipPanel")->geometry();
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
    click("Form2", "TipOff");
    EXPECT_FALSE(tipShown());
    EXPECT_TRUE(settingsFile().contains("tips av\n"));
    // Buying a still would bring the next tip: it does not come.
    click("Form2", "Command5");
    click("Form2", "Command12");
    EXPECT_FALSE(tipShown());
    // Nor in the next game: the box is not ticked.
    click("Form2", "Command3");
    click("Form1", "Command3");
    EXPECT_FALSE(tipsBox()->isChecked());
    click("Form3", "Command2");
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
    click("Form1", "Command3");
    EXPECT_FALSE(tipsBox()->isChecked());
    click("Form3", "Command2");
    EXPECT_FALSE(tipShown());

    click("Form2", "Command3");
    click("Form1", "Command3");
    tipsBox()->click();
    click("Form3", "Command2");
    EXPECT_TRUE(tip().contains(QStringLiteral("brännare"))) << tip().toStdString();
    EXPECT_TRUE(settingsFile().contains("tips p\xc3\xa5\n"));
}

// The help lists every tip again.
TEST_F(FirstWeek, TheHelpListsEveryTip)
{
    startNewGame();
    click("Form2", "Command26");
    QStringList texts;
    for (QLabel* label : form("Help")->findChildren<QLabel*>()) texts << label->text();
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
    click("Form2", "TipOff");
    // What the player does within a day is not told; the next day is, with
    // only the figures the day changed.
    click("Form2", "Command6");
    type("Form2", "Text1", QStringLiteral("10"));
    click("Form2", "Command13");
    EXPECT_EQ(heard(), QString());
    QWidget* const focused = QApplication::focusWidget();
    click("Form2", "Command10");
    const QString day2 = heard();
    EXPECT_TRUE(day2.startsWith(QStringLiteral("Dag 2 år 2000, Tisdag."))) << day2.toStdString();
    EXPECT_FALSE(day2.contains(QStringLiteral("Pengar"))) << day2.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), focused);

    // A sale on the street takes a day and changes the money and the liquor.
    currentGame().liquor = 30;
    currentGame().dealers = 2;
    click("Form2", "Command9");
    draws({drawFor(3, 15), drawFor(50, 100), drawFor(12, 20)});
    click("Form2", "Command18");
    const QString day3 = heard();
    for (const QString& piece : {QStringLiteral("Dag 3 år 2000"), QStringLiteral("Pengar: ") + QString::number(currentGame().money) + QStringLiteral(" kr."),
                                 QStringLiteral("Sprit: 18 liter.")})
        EXPECT_TRUE(day3.contains(piece)) << day3.toStdString() << " lacks " << piece.toStdString();
    EXPECT_FALSE(day3.contains(QStringLiteral("Langare"))) << day3.toStdString();
    // The line is never one the keyboard goes to.
    EXPECT_EQ(control("Form2", "DayNews")->focusPolicy(), Qt::NoFocus);
}
