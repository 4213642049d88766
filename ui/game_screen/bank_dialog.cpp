/*
 * One dialog serves all three banks. openOn points the rules at a bank and fills the picture,
 * title, balance and limit lines from it. Each money button calls a rule with the game and, where
 * it needs one, the typed amount; enableWhatWouldSucceed then re-enables whatever would now work.
 * The display's bank requests (GameDisplay) arrive at showBalanceLine, showLimitLine, the pair
 * setters and clearAmount.
 */
#include "ui/game_screen/bank_dialog.h"

#include "rules/bank_rules.h"
#include "rules/translation.h"

namespace ui {
namespace {

// A plain box two pixels wide. It ignores the mouse, so a click on it reaches whatever lies under
// it instead of stopping at the frame.
QFrame* addFrame(QWidget* form, const char* name, const Place& where)
{
    auto* frame = new QFrame(form);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    setDesignedPlace(frame, where);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

}  // namespace

BankDialog::BankDialog(rules::Game& game) : Form("Banken", tr("Banken"), 6840, 3870, TitleBar::None), game_(game)
{
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    const Font bold = msSans(8.25, true);
    const Font plain = msSans(8.25);  // the form's own font
    // The frames first, so every other control lies above them.
    dialogFrame = addFrame(this, "Shape2", place(120, 120, 6615, 3615));
    pictureFrame = addFrame(this, "Shape1", place(120, 120, 2295, 3615));
    // The frames are named for what they hold, so a screen reader passing
    // them says something of use.
    dialogFrame->setAccessibleName(tr("Banken"));
    pictureFrame->setAccessibleName(tr("Bankens bild"));
    bankPicture = addPicture(this, "Image1", place(240, 240, 2055, 3375));
    // The title starts as NeutralBanken and the two lines hold sample figures; openOn rewrites all
    // three for the bank it opens.
    titleLabel = addLabel(this, "Label1", QCoreApplication::translate("Bank", "NeutralBanken"), place(2640, 240, 3855, 495), msSans(24, true), centre);
    balanceLabel = addLabel(this, "Label2", tr("Du har 0 kr in satt i NeutralBanken."), place(2640, 840, 3795, 435), bold, centre);
    limitLabel = addLabel(this, "Label3", tr("Du kan sätta in Max 3456kr hur mycket vill du sätta in."), place(2640, 1320, 3855, 375), bold, centre);
    amountBox = addTextBox(this, "Text1", place(2640, 1800, 3855, 285), plain);
    depositButton = addButton(this, "Command1", tr("Sätt in Pengar"), place(2640, 2160, 1815, 375), plain);
    withdrawButton = addButton(this, "Command4", tr("Ta ut pengar"), place(4680, 2160, 1815, 375), plain);
    depositAllButton = addButton(this, "Command5", tr("Sätt in alla pengar"), place(2640, 2640, 1815, 375), plain);
    withdrawAllButton = addButton(this, "Command3", tr("Ta ut alla pengar"), place(4680, 2640, 1815, 375), plain);
    cancelButton = addButton(this, "Command2", tr("Avbryt"), place(3600, 3120, 1935, 375), plain);
    amountBox->setAccessibleName(tr("Belopp"));
    setRole(Role::Dialog);
    balanceLabel->setWordWrap(true);
    limitLabel->setWordWrap(true);

    // After every money operation, whatever it did, no button that would
    // now succeed is left disabled.
    connect(depositButton, &QPushButton::clicked, this, [this] {
        rules::deposit(game_, amountBox->text());
        enableWhatWouldSucceed();
    });
    connect(withdrawButton, &QPushButton::clicked, this, [this] {
        rules::withdraw(game_, amountBox->text());
        enableWhatWouldSucceed();
    });
    connect(depositAllButton, &QPushButton::clicked, this, [this] {
        rules::depositAll(game_);
        enableWhatWouldSucceed();
    });
    connect(withdrawAllButton, &QPushButton::clicked, this, [this] {
        rules::withdrawAll(game_);
        enableWhatWouldSucceed();
    });
    // "Avbryt": hides the dialog; the amount stays in the box for next time.
    connect(cancelButton, &QPushButton::clicked, this, [this] { hide(); });
}

void BankDialog::openOn(int index)
{
    // The one-argument openBank gives back the bank just chosen, so every line below describes
    // that bank.
    rules::openBank(game_, index);
    const rules::Bank& bank = rules::openBank(game_);
    const std::int32_t balance = bank.balanceOf(game_);
    bankPicture->loadPicture(QString::fromLatin1(bank.picture));
    titleLabel->setText(rules::shown("Bank", QString::fromUtf16(bank.name)));
    balanceLabel->setText(bank.balanceLine(balance, true));
    limitLabel->setText(rules::limitLine(game_.money));
    // The withdraw pair is set both ways from the balance: with 0 in the bank both buttons are
    // disabled, and with any other balance both are enabled. The deposit pair keeps its last state
    // and is only re-enabled below if a deposit would succeed.
    withdrawAllButton->setEnabled(balance != 0);
    withdrawButton->setEnabled(balance != 0);
    enableWhatWouldSucceed();
    showActive();
}

// Only "Sätt in Pengar" follows the money in hand here: with 0 kr it is disabled, with 1 kr or
// more it is enabled.
void BankDialog::bankPanelOpened() { depositButton->setEnabled(game_.money > 0); }

void BankDialog::setWithdrawPair(bool on)
{
    withdrawAllButton->setEnabled(on);
    withdrawButton->setEnabled(on);
}

void BankDialog::setDepositPair(bool on)
{
    depositButton->setEnabled(on);
    depositAllButton->setEnabled(on);
}

void BankDialog::enableWhatWouldSucceed()
{
    // Each rule is checked on its own, so one pair can come on while the other stays as it was.
    if (rules::withdrawWouldSucceed(game_)) setWithdrawPair(true);
    if (rules::depositWouldSucceed(game_)) setDepositPair(true);
}

void BankDialog::showBalanceLine(const QString& text) { balanceLabel->setText(text); }

void BankDialog::showLimitLine() { limitLabel->setText(rules::limitLine(game_.money)); }

void BankDialog::clearAmount() { amountBox->clear(); }

}  // namespace ui
