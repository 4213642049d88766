// The bank panel and the bank dialog: opening the banks, moving money in and
// out in part and in whole, the refusals, and the Monday settlement acting
// on money put in through the dialog.
#include "support/controls.h"
#include "support/harness.h"

#include "rules/game.h"
#include "ui/kit/controls.h"

#include <QApplication>
#include <QFrame>
#include <QLocale>

using namespace screen;

using Banking = GameTest;

namespace {

// Finds the top-level window whose object name is formName, the last one if there are several, and
// reads the picturePath property of its child called name. An empty string means a missing window,
// a missing child or no path set.
QString picturePath(const char* formName, const char* name)
{
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(formName)) window = top;
    if (!window) return QString();
    QWidget* box = window->findChild<QWidget*>(QString::fromLatin1(name));
    return box ? box->property("picturePath").toString() : QString();
}

// The long endings follow an amount when a bank is chosen, and after a typed deposit into the
// neutral or Smulle bank. The Mafia bank drops to the short ending with lowercase kr after any
// amount, and every bank does so after the all-in or all-out buttons.
const QString kNeutralLong = QStringLiteral(" Kr in satt i NeutralBanken. Pengarna ökas med 2% varje Måndag.");
const QString kSmulleLong = QStringLiteral(" Kr in satt i SmulleBanken. Dina pengar ökas med 10% varje Måndag.");
const QString kMafiaLong = QStringLiteral(" Kr in satt i Buffelns Maffia Bank.");
const QString kMafiaShort = QStringLiteral(" kr in satt i Buffelns Maffia Bank.");

// The limit line always names the money in hand, for example limit(7000) in a fresh game.
QString limit(int money)
{
    return QStringLiteral("Du kan sätta in max ") + QString::number(money) + QStringLiteral(" Kr i Banken.");
}

}  // namespace

class BankDialog : public GameTest {
protected:
    // A fresh game with the bank panel open.
    void startAtTheBank()
    {
        // Opening the panel also creates the bank dialog, hidden, which every BankDialog test
        // needs before it presses a bank button.
        startNewGame();
        click(kGameScreen, kBankPanel);
    }
    // button is one of the game screen's bank buttons: Command22, Command23 and Command24 for the
    // neutral, Smulle and Mafia banks, as the cases below pair them with their titles.
    void openBank(const char* button) { click(kGameScreen, button); }
    void deposit(const QString& amount)
    {
        type(kBankDialog, kBankAmount, amount);
        click(kBankDialog, kBankDeposit);
    }
    void withdraw(const QString& amount)
    {
        type(kBankDialog, kBankAmount, amount);
        click(kBankDialog, kBankWithdraw);
    }
    // On needs both buttons enabled and Off needs both disabled. A test that expects On to equal
    // one value and Off its opposite therefore also catches a pair split between enabled and
    // disabled.
    bool depositPairOn() { return enabled(kBankDialog, kBankDeposit) && enabled(kBankDialog, kBankDepositAll); }
    bool depositPairOff() { return !enabled(kBankDialog, kBankDeposit) && !enabled(kBankDialog, kBankDepositAll); }
    bool withdrawPairOn() { return enabled(kBankDialog, kBankWithdrawAll) && enabled(kBankDialog, kBankWithdraw); }
    bool withdrawPairOff() { return !enabled(kBankDialog, kBankWithdrawAll) && !enabled(kBankDialog, kBankWithdraw); }
};

TEST_F(Banking, PanelDescribesTheBanksAndSetsOnlyTheDepositButton)
{
    startNewGame();
    click(kGameScreen, kSales);  // the sales panel shares the three description labels
    click(kGameScreen, kBankPanel);
    EXPECT_EQ(caption(kGameScreen, kPanelTitle), QStringLiteral("B a n k e n"));
    EXPECT_TRUE(visible(kGameScreen, kPanelTitle));
    EXPECT_EQ(picturePath(kGameScreen, kPanelPicture), QStringLiteral("bilder\\bank.gif"));
    EXPECT_EQ(caption(kGameScreen, "Label27"),
              QStringLiteral("NeutralBanken.. Här får du ett säkert sparande med låg ränta."));
    EXPECT_EQ(caption(kGameScreen, "Label28"),
              QStringLiteral("SmulleBanken.. Här kan dina pengar utan förvarning halveras men räntan är ganska bra."));
    EXPECT_EQ(caption(kGameScreen, "Label29"),
              QStringLiteral("Buffelns Maffia Bank.. Här får du ett osäkert sparande, med mycket bra ränta."));
    // The three bank buttons and their descriptions show, while buttons 18 to 20 stay hidden even
    // though the sales panel was shown first.
    for (const char* shown : {"Command22", "Command23", "Command24", "Label27", "Label28", "Label29"})
        EXPECT_TRUE(visible(kGameScreen, shown)) << shown;
    for (const char* hidden : {"Command18", "Command19", "Command20"})
        EXPECT_FALSE(visible(kGameScreen, hidden)) << hidden;

    // The panel creates the dialog but does not show it.
    ASSERT_NE(form(kBankDialog), nullptr);
    EXPECT_FALSE(form(kBankDialog)->isVisible());
    // With the fresh game's 7000 in hand, the panel leaves deposit enabled.
    EXPECT_TRUE(enabled(kBankDialog, kBankDeposit));

    // Opening the panel again follows the money in hand; "Sätt in alla
    // pengar" is not its business.
    const std::pair<int, bool> cases[] = {{0, false}, {-5, false}, {1, true}};
    for (const auto& [money, depositOn] : cases) {
        currentGame().money = money;
        click(kGameScreen, kBankPanel);
        EXPECT_EQ(enabled(kBankDialog, kBankDeposit), depositOn) << money;
        EXPECT_TRUE(enabled(kBankDialog, kBankDepositAll)) << money;
    }
}

TEST_F(BankDialog, IsOneModelessWindowWithoutCloseBox)
{
    startAtTheBank();
    openBank("Command22");
    QWidget* dialog = form(kBankDialog);
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Banken"));
    // There is no close box in the title bar, and the close() below is refused too, so only Avbryt
    // hides the dialog.
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    // The size is compared through ui::twips on the design numbers 6840 by 3870, just as each
    // place below goes through ui::place.
    EXPECT_EQ(dialog->size(), QSize(ui::twips(6840), ui::twips(3870)));
    dialog->close();
    // The close request leaves the dialog showing.
    EXPECT_TRUE(dialog->isVisible());
    // The game screen stays usable behind it.
    EXPECT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_TRUE(form(kGameScreen)->isEnabled());

    // Captions, places and fonts (pixels, bold; 0 for no text). What the
    // design does not make bold is in the form's own plain 8.25-point font.
    struct Place { const char* control; const char* caption; int l, t, w, h; int pixels; bool bold; };
    const Place places[] = {
        {"Image1", nullptr, 240, 240, 2055, 3375, 0, false},
        {"Shape1", nullptr, 120, 120, 2295, 3615, 0, false},
        {"Shape2", nullptr, 120, 120, 6615, 3615, 0, false},
        {"Label1", nullptr, 2640, 240, 3855, 495, 32, true},
        {"Label2", nullptr, 2640, 840, 3795, 435, 11, true},
        {"Label3", nullptr, 2640, 1320, 3855, 375, 11, true},
        {"Text1", nullptr, 2640, 1800, 3855, 285, 11, false},
        {"Command1", "Sätt in Pengar", 2640, 2160, 1815, 375, 11, false},
        {"Command4", "Ta ut pengar", 4680, 2160, 1815, 375, 11, false},
        {"Command5", "Sätt in alla pengar", 2640, 2640, 1815, 375, 11, false},
        {"Command3", "Ta ut alla pengar", 4680, 2640, 1815, 375, 11, false},
        {"Command2", "Avbryt", 3600, 3120, 1935, 375, 11, false},
    };
    // Every control's geometry is checked, but caption and font only where the row gives them; 0
    // pixels marks a control with no text.
    for (const Place& p : places) {
        SCOPED_TRACE(p.control);
        QWidget* widget = control(kBankDialog, p.control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), ui::place(p.l, p.t, p.w, p.h));
        if (p.caption) {
            EXPECT_EQ(caption(kBankDialog, p.control), QString::fromUtf8(p.caption));
        }
        if (p.pixels) {
            EXPECT_EQ(widget->font().pixelSize(), p.pixels);
            EXPECT_EQ(widget->font().bold(), p.bold);
        }
    }
    // Both frames draw with a line width of 2.
    for (const char* shape : {"Shape1", "Shape2"})
        EXPECT_EQ(control<QFrame>(kBankDialog, shape)->lineWidth(), 2) << shape;

    // "Avbryt" only hides it; the amount waits for the next opening.
    type(kBankDialog, kBankAmount, QStringLiteral("123"));
    click(kBankDialog, kBankClose);
    EXPECT_FALSE(dialog->isVisible());
    // Avbryt deposits nothing, even with 123 typed.
    EXPECT_EQ(currentGame().neutralBalance, 0);
    // Reopening, even through a different bank, shows the 123 again.
    openBank("Command23");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(caption(kBankDialog, kBankAmount), QStringLiteral("123"));
}

TEST_F(BankDialog, BankButtonsWriteTheirBankAndReTargetTheOpenDialog)
{
    startAtTheBank();
    currentGame().money = 7000;
    currentGame().neutralBalance = 0;
    currentGame().smulleBalance = 250;
    // A negative balance counts as money to take out: the Mafia case expects the withdraw buttons
    // on, while the neutral bank's 0 expects them off.
    currentGame().mafiaBalance = -1;
    struct Case { const char* button; const char* title; const char* picture; QString line; bool withdrawOn; };
    // Neutral comes again after the Mafia bank, to show that going back restores its title,
    // picture and long line.
    const Case cases[] = {
        {"Command23", "SmulleBanken", "bilder\\bank02.gif", QStringLiteral("Du har 250") + kSmulleLong, true},
        {"Command22", "NeutralBanken", "bilder\\bank01.gif", QStringLiteral("Du har 0") + kNeutralLong, false},
        {"Command24", "Buffelns Maffia Bank", "bilder\\bank03.gif", QStringLiteral("Du har -1") + kMafiaLong, true},
        {"Command22", "NeutralBanken", "bilder\\bank01.gif", QStringLiteral("Du har 0") + kNeutralLong, false},
    };
    // Pressed one after the other while the dialog stays open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        openBank(c.button);
        EXPECT_TRUE(form(kBankDialog)->isVisible());
        EXPECT_EQ(caption(kBankDialog, kBankName), QString::fromUtf8(c.title));
        EXPECT_EQ(picturePath(kBankDialog, "Image1"), QString::fromUtf8(c.picture));
        EXPECT_EQ(caption(kBankDialog, kBankBalance), c.line);
        // The limit follows the money in hand, whichever bank is chosen.
        EXPECT_EQ(caption(kBankDialog, kBankLimit), limit(7000));
        EXPECT_EQ(withdrawPairOn(), c.withdrawOn);
        EXPECT_EQ(withdrawPairOff(), !c.withdrawOn);
    }
    // All four presses reuse one window, found by its object name.
    int dialogs = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("Banken")) ++dialogs;
    EXPECT_EQ(dialogs, 1);

    // Money that comes in while the dialog is open shows at the next bank
    // choice, which also gives back both deposit buttons.
    click(kBankDialog, kBankDepositAll);
    EXPECT_TRUE(depositPairOff());
    // Money set directly on the game is not seen until a bank button is pressed, so the limit line
    // still reads 0.
    currentGame().money = 500;
    EXPECT_EQ(caption(kBankDialog, kBankLimit), limit(0));
    openBank("Command23");
    EXPECT_EQ(caption(kBankDialog, kBankLimit), limit(500));
    EXPECT_TRUE(depositPairOn());
}

TEST_F(BankDialog, DepositTakesTheLocaleSeparatorAndRoundsHalfToEven)
{
    // The Swedish locale makes the comma the decimal separator in the amount box.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    startAtTheBank();
    currentGame().money = 100;
    openBank("Command22");
    EXPECT_TRUE(withdrawPairOff());
    // 2,5 is 2.5, which rounds half to even to 2, so 2 goes in and 98 stays in hand.
    deposit(QStringLiteral("2,5"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(currentGame().neutralBalance, 2);
    EXPECT_EQ(currentGame().money, 98);
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("98"));
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 2") + kNeutralLong);
    EXPECT_EQ(caption(kBankDialog, kBankLimit), limit(98));
    // A deposit that goes through clears the amount box.
    EXPECT_EQ(caption(kBankDialog, kBankAmount), QString());
    // The balance of 2 turns the withdraw pair on; it was off before the deposit.
    EXPECT_TRUE(withdrawPairOn());

    // A point is not this locale's separator.
    deposit(QStringLiteral("2.5"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Skriv Bara siffror!!")});
    EXPECT_EQ(currentGame().neutralBalance, 2);
    EXPECT_EQ(currentGame().money, 98);
    // A refused amount is cleared as well.
    EXPECT_EQ(caption(kBankDialog, kBankAmount), QString());
}

TEST_F(BankDialog, DepositingAllTheMoneyInHandOrNothing)
{
    startAtTheBank();
    currentGame().smulleBalance = 250;
    openBank("Command23");
    // Smulle starts with 250, so depositing all 7000 leaves 7250 there and 0 in hand.
    deposit(QStringLiteral("7000"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(currentGame().money, 0);
    EXPECT_EQ(currentGame().smulleBalance, 7250);
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 7250") + kSmulleLong);
    EXPECT_EQ(caption(kBankDialog, kBankLimit), limit(0));
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("0"));
    // Nothing disables the deposit buttons here.
    EXPECT_TRUE(depositPairOn());

    // Depositing 0 with nothing in hand: a bank that holds money keeps its
    // withdraw buttons, an empty one loses them.
    deposit(QStringLiteral("0"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(currentGame().smulleBalance, 7250);
    EXPECT_TRUE(withdrawPairOn());
    // The Mafia bank holds 0 here, so a deposit of 0 leaves it empty and takes its withdraw
    // buttons away.
    openBank("Command24");
    deposit(QStringLiteral("0"));
    EXPECT_EQ(currentGame().mafiaBalance, 0);
    EXPECT_TRUE(withdrawPairOff());
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 0") + kMafiaShort);
}

TEST_F(BankDialog, RefusedAmountsChangeNothing)
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    startAtTheBank();
    currentGame().neutralBalance = 500;
    // Neutral starts with 500 so that both withdraw buttons are on and the withdraw refusals below
    // reach their own checks.
    openBank("Command22");
    const QString line = caption(kBankDialog, kBankBalance);
    const std::string tooLong(400, '9');  // beyond any number
    struct Case { const char* button; const char* typed; const char* message; const char* textAfter; };
    // Empty input asks for an amount. Anything that is not a plain non-negative number in the
    // locale's form, or is too long, is refused as not digits, and a lone blank counts as not
    // digits too. Too much is refused as such. Only the over-large deposit keeps its text; every
    // other refusal clears the box.
    const Case cases[] = {
        {"Command1", "", "Skriv in hur mycket pengar du vill sätta in.", ""},
        {"Command1", "12abc", "Skriv Bara siffror!!", ""},
        {"Command1", "-100", "Skriv Bara siffror!!", ""},
        {"Command1", "7001", "Du kan inte sätta in mer pengar en du har.", "7001"},
        {"Command1", "7000.5", "Skriv Bara siffror!!", ""},  // a point is not the separator here
        {"Command1", tooLong.c_str(), "Skriv Bara siffror!!", ""},
        {"Command4", "", "Skriv in hur mycket pengar du vill ta ut.", ""},
        {"Command4", " ", "Skriv Bara siffror!!", ""},
        {"Command4", "12abc", "Skriv Bara siffror!!", ""},
        {"Command4", "-100", "Skriv Bara siffror!!", ""},
        {"Command4", "500,5", "Du kan inte ta ut mer pengar en du har.", ""},
        {"Command4", tooLong.c_str(), "Skriv Bara siffror!!", ""},
    };
    // Refusals change nothing, so every case starts from the same 7000 in hand and 500 in the
    // bank; only the message list is reset.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " '" + c.typed + "'");
        messages.clear();
        type(kBankDialog, kBankAmount, QString::fromUtf8(c.typed));
        click(kBankDialog, c.button);
        // Each refusal gives exactly one message.
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(caption(kBankDialog, kBankAmount), QString::fromUtf8(c.textAfter));
        EXPECT_EQ(currentGame().money, 7000);
        EXPECT_EQ(currentGame().neutralBalance, 500);
        EXPECT_EQ(caption(kBankDialog, kBankBalance), line);
        EXPECT_EQ(caption(kBankDialog, kBankLimit), limit(7000));
        EXPECT_TRUE(depositPairOn());
        EXPECT_TRUE(withdrawPairOn());
    }
}

TEST_F(BankDialog, WithdrawalFromTheMafiaBankEndsItsLineShort)
{
    startAtTheBank();
    // The balance is set before the bank is chosen so that the dialog shows it on opening.
    currentGame().mafiaBalance = 500;
    openBank("Command24");
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 500") + kMafiaLong);
    withdraw(QStringLiteral("200"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(currentGame().mafiaBalance, 300);
    EXPECT_EQ(currentGame().money, 7200);
    // 200 out of 500 leaves 300 in the bank and 7000 + 200 = 7200 in hand, and the line now ends
    // short.
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 300") + kMafiaShort);
    EXPECT_EQ(caption(kBankDialog, kBankLimit), limit(7200));
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("7200"));
    EXPECT_EQ(caption(kBankDialog, kBankAmount), QString());
    EXPECT_TRUE(withdrawPairOn());

    // Taking out the rest closes the withdraw buttons.
    withdraw(QStringLiteral("300"));
    EXPECT_EQ(currentGame().mafiaBalance, 0);
    EXPECT_EQ(currentGame().money, 7500);
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 0") + kMafiaShort);
    // The balance reaching 0 turns the withdraw pair off.
    EXPECT_TRUE(withdrawPairOff());
    EXPECT_TRUE(depositPairOn());

    // The other banks keep the long ending after an amount.
    openBank("Command23");
    deposit(QStringLiteral("100"));
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 100") + kSmulleLong);
}

TEST_F(BankDialog, AllInAndAllOutAcrossTheBanks)
{
    startAtTheBank();
    currentGame().neutralBalance = 1000;
    currentGame().smulleBalance = 250;
    openBank("Command23");
    click(kBankDialog, kBankDepositAll);
    // What the bank held stays; the money in hand comes on top.
    EXPECT_EQ(currentGame().smulleBalance, 7250);
    EXPECT_EQ(currentGame().money, 0);
    // After an all-in button the line drops the interest sentence and uses lowercase kr.
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 7250 kr in satt i SmulleBanken."));
    EXPECT_EQ(caption(kBankDialog, kBankLimit), limit(0));
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("0"));
    EXPECT_TRUE(depositPairOff());
    EXPECT_TRUE(withdrawPairOn());

    // With nothing in hand the deposit buttons stay off in every bank.
    openBank("Command22");
    EXPECT_TRUE(depositPairOff());
    EXPECT_TRUE(withdrawPairOn());
    // Withdraw-all moves the neutral bank's 1000 into hand and turns the deposit pair back on.
    click(kBankDialog, kBankWithdrawAll);
    EXPECT_EQ(currentGame().neutralBalance, 0);
    EXPECT_EQ(currentGame().money, 1000);
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 0 kr in satt i NeutralBanken."));
    EXPECT_EQ(caption(kBankDialog, kBankLimit), limit(1000));
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("1000"));
    EXPECT_TRUE(withdrawPairOff());
    EXPECT_TRUE(depositPairOn());

    // A partial withdrawal that brings money into hand opens the deposit
    // buttons too.
    openBank("Command23");
    // 7250 plus the 1000 just taken out makes 8250.
    click(kBankDialog, kBankDepositAll);
    EXPECT_EQ(currentGame().smulleBalance, 8250);
    EXPECT_TRUE(depositPairOff());
    // 8250 - 250 leaves 8000 in Smulle.
    withdraw(QStringLiteral("250"));
    EXPECT_EQ(currentGame().money, 250);
    EXPECT_TRUE(depositPairOn());

    // Withdraw-all ignores the typed 99, takes the whole 8000 and clears the box.
    type(kBankDialog, kBankAmount, QStringLiteral("99"));
    click(kBankDialog, kBankWithdrawAll);
    EXPECT_EQ(currentGame().smulleBalance, 0);
    EXPECT_EQ(currentGame().money, 8250);
    EXPECT_EQ(caption(kBankDialog, kBankAmount), QString());
    openBank("Command24");
    click(kBankDialog, kBankDepositAll);
    EXPECT_EQ(currentGame().mafiaBalance, 8250);
    EXPECT_EQ(currentGame().money, 0);
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 8250") + kMafiaShort);
}

TEST_F(BankDialog, SumsNeverPassTheLargestAmount)
{
    // kMax is the largest 32-bit int, so the neutral balance starts 647 below it, at 2147483000.
    constexpr int kMax = 2147483647;
    startAtTheBank();
    currentGame().neutralBalance = kMax - 647;
    openBank("Command22");
    // An amount the balance cannot hold goes to the error trap.
    deposit(QStringLiteral("1000"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Skriv Bara siffror!!")});
    EXPECT_EQ(currentGame().neutralBalance, kMax - 647);
    EXPECT_EQ(currentGame().money, 7000);
    // Like the other not-digits refusals, this one clears the box.
    EXPECT_EQ(caption(kBankDialog, kBankAmount), QString());
    // "Sätt in alla pengar" puts in what fits and leaves the rest in hand.
    click(kBankDialog, kBankDepositAll);
    // Only 647 fits, so 7000 - 647 = 6353 stays in hand and the deposit pair stays on.
    EXPECT_EQ(currentGame().neutralBalance, kMax);
    EXPECT_EQ(currentGame().money, 6353);
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 2147483647 kr in satt i NeutralBanken."));
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("6353"));
    EXPECT_TRUE(depositPairOn());

    // A purse that cannot take the withdrawal refuses it.
    messages.clear();
    // With kMax - 1000 in hand, a withdrawal of 1001 would overflow the money in hand, while 1000
    // fits exactly.
    currentGame().money = kMax - 1000;
    currentGame().mafiaBalance = 7000;
    openBank("Command24");
    withdraw(QStringLiteral("1001"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Du kan inte ta ut mer pengar en du har.")});
    EXPECT_EQ(currentGame().money, kMax - 1000);
    EXPECT_EQ(currentGame().mafiaBalance, 7000);
    withdraw(QStringLiteral("1000"));
    EXPECT_EQ(currentGame().money, kMax);
    EXPECT_EQ(currentGame().mafiaBalance, 6000);
    // "Ta ut alla pengar" is refused the same way and changes nothing; a
    // balance that fits is taken out whole.
    messages.clear();
    currentGame().money = kMax - 1000;
    type(kBankDialog, kBankAmount, QStringLiteral("12"));
    const QString line = caption(kBankDialog, kBankBalance);
    // A refused withdraw-all keeps the typed 12 and the balance line, whereas one that goes
    // through clears the box.
    click(kBankDialog, kBankWithdrawAll);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Du kan inte ta ut mer pengar en du har.")});
    EXPECT_EQ(currentGame().money, kMax - 1000);
    EXPECT_EQ(currentGame().mafiaBalance, 6000);
    EXPECT_EQ(caption(kBankDialog, kBankBalance), line);
    EXPECT_EQ(caption(kBankDialog, kBankAmount), QStringLiteral("12"));
    EXPECT_TRUE(withdrawPairOn());
    // kMax - 6000 leaves room for exactly the 6000 the Mafia bank holds.
    currentGame().money = kMax - 6000;
    click(kBankDialog, kBankWithdrawAll);
    EXPECT_EQ(currentGame().money, kMax);
    EXPECT_EQ(currentGame().mafiaBalance, 0);
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 0") + kMafiaShort);
    EXPECT_TRUE(withdrawPairOff());
}

TEST_F(BankDialog, MondaySettlesTheMoneyPutInThroughTheDialog)
{
    defaultDraw = 0.5;  // quiet days: bank roll 51, no danger
    startAtTheBank();
    // 1000 into each bank leaves 7000 - 3000 = 4000 in hand.
    for (const char* bank : {"Command22", "Command23", "Command24"}) {
        openBank(bank);
        deposit(QStringLiteral("1000"));
    }
    EXPECT_EQ(currentGame().money, 4000);
    // Six clicks move from Monday, day 1, to Sunday, day 7, and nothing is settled before Monday.
    for (int day = 2; day <= 7; ++day) click(kGameScreen, kNextDay);
    EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Söndag"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(currentGame().neutralBalance, 1000);

    draws({drawForFloor(40, 100), 0.4});  // no bank event; the mafia rate 0.21
    click(kGameScreen, kNextDay);
    EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Måndag"));
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "Du har nu 1210 kr i Buffelns Maffia bank. räntan den här Måndagen är 21%.")});
    // Monday adds 2% to neutral and 10% to Smulle, so each 1000 becomes 1020 and 1100, and 21% to
    // the Mafia bank, making 1210. Only the Mafia bank reports with a message.
    EXPECT_EQ(currentGame().neutralBalance, 1020);
    EXPECT_EQ(currentGame().smulleBalance, 1100);
    EXPECT_EQ(currentGame().mafiaBalance, 1210);
    // The open dialog still shows what it showed before the day passed.
    EXPECT_EQ(caption(kBankDialog, kBankBalance), QStringLiteral("Du har 1000") + kMafiaShort);

    // The interest is there to take out.
    const std::pair<const char*, QString> banks[] = {
        {"Command22", QStringLiteral("Du har 1020") + kNeutralLong},
        {"Command23", QStringLiteral("Du har 1100") + kSmulleLong},
        {"Command24", QStringLiteral("Du har 1210") + kMafiaLong},
    };
    // Taking everything out of each bank brings 4000 + 1020 + 1100 + 1210 = 7330 into hand.
    for (const auto& [button, line] : banks) {
        openBank(button);
        EXPECT_EQ(caption(kBankDialog, kBankBalance), line);
        click(kBankDialog, kBankWithdrawAll);
    }
    EXPECT_EQ(currentGame().money, 7330);
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("7330"));
}
