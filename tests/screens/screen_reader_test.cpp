// What a screen reader is told of the game screen and the identity screen:
// the pictures by what they show, each bank's balance with its button, the
// days left without their mark, and the length chosen.
#include "support/controls.h"
#include "support/harness.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

using namespace screen;

namespace {

// The name a screen reader reads for a control, through the accessibility
// interface as it asks for it.
QString spoken(QWidget* control, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(what) : QString();
}

class ScreenReader : public GameTest {};

}  // namespace

TEST_F(ScreenReader, PicturesBalancesDaysLeftAndTheLengthAreNamed)
{
    start();
    click(kMainMenu, kMenuNewGame);
    EXPECT_EQ(spoken(control<QWidget>(kIdentityScreen, kLengthChosen)), QStringLiteral("Vald längd: 5 år"));
    click(kIdentityScreen, kOneYear);
    EXPECT_EQ(spoken(control<QWidget>(kIdentityScreen, kLengthChosen)), QStringLiteral("Vald längd: 1 år"));
    const QString who = caption(kIdentityScreen, "Label2");  // the identity on show
    click(kIdentityScreen, kIdentityDone);

    EXPECT_EQ(spoken(control<QWidget>(kGameScreen, kPortrait)), QStringLiteral("Porträtt av ") + who);
    click(kGameScreen, kBankPanel);
    EXPECT_TRUE(spoken(control<QWidget>(kGameScreen, kPanelPicture)).startsWith(QStringLiteral("Bild: ")));
    currentGame().neutralBalance = 1234;
    defaultDraw = 0.5;  // a quiet day
    click(kGameScreen, kNextDay);
    EXPECT_EQ(spoken(control<QWidget>(kGameScreen, kNeutralBank), QAccessible::Description), QStringLiteral("Saldo: 1234 kr"));
    EXPECT_EQ(spoken(control<QWidget>(kGameScreen, kSmulleBank), QAccessible::Description), QStringLiteral("Saldo: 0 kr"));

    // The last days: the line shows its mark, the reader says the days.
    currentGame().day = 360;
    click(kGameScreen, kNextDay);
    auto* daysLeft = control<QLabel>(kGameScreen, "Label31");
    ASSERT_NE(daysLeft, nullptr);
    EXPECT_TRUE(daysLeft->text().startsWith(QStringLiteral("! ")));
    EXPECT_FALSE(spoken(daysLeft).contains(u'!'));
    EXPECT_TRUE(spoken(daysLeft).startsWith(QStringLiteral("Dagar kvar: ")));
}
