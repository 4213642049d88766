#include "ui/game_screen/bank_dialog.h"

#include "rules/bank_rules.h"
#include "rules/translation.h"

namespace ui {
namespace {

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
    Shape2 = addFrame(this, "Shape2", place(120, 120, 6615, 3615));
    Shape1 = addFrame(this, "Shape1", place(120, 120, 2295, 3615));
    Image1 = addPicture(this, "Image1", place(240, 240, 2055, 3375));
    Label1 = addLabel(this, "Label1", QCoreApplication::translate("Bank", "NeutralBanken"), place(2640, 240, 3855, 495), msSans(24, true), centre);
    Label2 = addLabel(this, "Label2", tr("Du har 0 kr in satt i NeutralBanken."), place(2640, 840, 3795, 435), bold, centre);
    Label3 = addLabel(this, "Label3", tr("Du kan sätta in Max 3456kr hur mycket vill du sätta in."), place(2640, 1320, 3855, 375), bold, centre);
    Text1 = addTextBox(this, "Text1", place(2640, 1800, 3855, 285), plain);
    Command1 = addButton(this, "Command1", tr("Sätt in Pengar"), place(2640, 2160, 1815, 375), plain);
    Command4 = addButton(this, "Command4", tr("Ta ut pengar"), place(4680, 2160, 1815, 375), plain);
    Command5 = addButton(this, "Command5", tr("Sätt in alla pengar"), place(2640, 2640, 1815, 375), plain);
    Command3 = addButton(this, "Command3", tr("Ta ut alla pengar"), place(4680, 2640, 1815, 375), plain);
    Command2 = addButton(this, "Command2", tr("Avbryt"), place(3600, 3120, 1935, 375), plain);
    Text1->setAccessibleName(tr("Belopp"));
    setRole(Role::Dialog);
    Label2->setWordWrap(true);
    Label3->setWordWrap(true);

    // After every money operation, whatever it did, no button that would
    // now succeed is left disabled.
    connect(Command1, &QPushButton::clicked, this, [this] {
        rules::deposit(game_, Text1->text());
        enableWhatWouldSucceed();
    });
    connect(Command4, &QPushButton::clicked, this, [this] {
        rules::withdraw(game_, Text1->text());
        enableWhatWouldSucceed();
    });
    connect(Command5, &QPushButton::clicked, this, [this] {
        rules::depositAll(game_);
        enableWhatWouldSucceed();
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        rules::withdrawAll(game_);
        enableWhatWouldSucceed();
    });
    // "Avbryt": hides the dialog; the amount stays in the box for next time.
    connect(Command2, &QPushButton::clicked, this, [this] { Hide(); });
}

void BankDialog::openOn(int index)
{
    rules::openBank(game_, index);
    const rules::Bank& bank = rules::openBank(game_);
    const std::int32_t balance = bank.balanceOf(game_);
    Image1->LoadPicture(QString::fromLatin1(bank.picture));
    Label1->setText(rules::shown("Bank", QString::fromUtf16(bank.name)));
    Label2->setText(bank.balanceLine(balance, true));
    Label3->setText(rules::limitLine(game_.money));
    Command3->setEnabled(balance != 0);
    Command4->setEnabled(balance != 0);
    enableWhatWouldSucceed();
    Show();
}

void BankDialog::bankPanelOpened() { Command1->setEnabled(game_.money > 0); }

void BankDialog::setWithdrawPair(bool on)
{
    Command3->setEnabled(on);
    Command4->setEnabled(on);
}

void BankDialog::setDepositPair(bool on)
{
    Command1->setEnabled(on);
    Command5->setEnabled(on);
}

void BankDialog::enableWhatWouldSucceed()
{
    if (rules::withdrawWouldSucceed(game_)) setWithdrawPair(true);
    if (rules::depositWouldSucceed(game_)) setDepositPair(true);
}

void BankDialog::showBalanceLine(const QString& text) { Label2->setText(text); }

void BankDialog::showLimitLine() { Label3->setText(rules::limitLine(game_.money)); }

void BankDialog::clearAmount() { Text1->clear(); }

}  // namespace ui
