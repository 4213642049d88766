/*
 * Builds the bank dialog's controls on a title-less form and wires its money buttons to the bank
 * rules. banken() creates the one dialog on first call, and the bank buttons retarget and show
 * that same dialog. Each money click runs its rule in core/bank_rules and then
 * enableWhatWouldSucceed, which only ever turns buttons on; turning them off is left to the rules
 * through their display. Cancel only hides the dialog.
 */
#include "bank/banken.h"

#include "core/bank_rules.h"

using namespace ui;

namespace {

// A plain two-pixel outline that ignores the mouse, so clicks pass through to the controls inside
// it.
QFrame* addFrame(QWidget* form, const char* name, QRect where)
{
    auto* frame = new QFrame(form);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    frame->setGeometry(where);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}


}  // namespace

Banken& banken()
{
    // Created on first call and never deleted, so the dialog and its widgets outlive every caller.
    static Banken* instance = new Banken;
    return *instance;
}

Banken::Banken() : Form("Banken", QStringLiteral("Banken"), 6840, 3870, TitleBar::None)
{
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    const Font bold = msSans(8.25, true);
    const Font plain = msSans(8.25);  // the form's own font
    // The frames first, so every other control lies above them.
    Shape2 = addFrame(this, "Shape2", place(120, 120, 6615, 3615));
    Shape1 = addFrame(this, "Shape1", place(120, 120, 2295, 3615));
    // The picture sits 120 in from each side of Shape1: 240 - 120 = 120 on the left, and (2295 -
    // 2055) / 2 = 120 on each side of the width.
    Image1 = addPicture(this, "Image1", place(240, 240, 2055, 3375));
    Label1 = addLabel(this, "Label1", QStringLiteral("NeutralBanken"), place(2640, 240, 3855, 495), msSans(24, true), centre);
    Label2 = addLabel(this, "Label2", QStringLiteral("Du har 0 kr in satt i NeutralBanken."), place(2640, 840, 3795, 435), bold, centre);
    Label3 = addLabel(this, "Label3", QStringLiteral("Du kan sätta in Max 3456kr hur mycket vill du sätta in."), place(2640, 1320, 3855, 375), bold, centre);
    Text1 = addTextBox(this, "Text1", place(2640, 1800, 3855, 285), plain);
    Command1 = addButton(this, "Command1", QStringLiteral("Sätt in Pengar"), place(2640, 2160, 1815, 375), plain);
    Command4 = addButton(this, "Command4", QStringLiteral("Ta ut pengar"), place(4680, 2160, 1815, 375), plain);
    Command5 = addButton(this, "Command5", QStringLiteral("Sätt in alla pengar"), place(2640, 2640, 1815, 375), plain);
    Command3 = addButton(this, "Command3", QStringLiteral("Ta ut alla pengar"), place(4680, 2640, 1815, 375), plain);
    Command2 = addButton(this, "Command2", QStringLiteral("Avbryt"), place(3600, 3120, 1935, 375), plain);
    // The balance and limit lines grow with their numbers, so they wrap within the label width
    // instead of being cut off.
    Label2->setWordWrap(true);
    Label3->setWordWrap(true);

    // After every money operation, whatever it did, no button that would
    // now succeed is left disabled.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); enableWhatWouldSucceed(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); enableWhatWouldSucceed(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); enableWhatWouldSucceed(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); enableWhatWouldSucceed(); });
    // Cancel runs no money rule, so it skips enableWhatWouldSucceed.
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// Reads the choice shared in core/bank_rules, so it follows every rules::openBank call, even while
// the dialog is open.
const Bank* Banken::openBank() const { return rules::openBank(); }

void Banken::setWithdrawPair(bool on)
{
    Command3->setEnabled(on);
    Command4->setEnabled(on);
}

void Banken::setDepositPair(bool on)
{
    Command1->setEnabled(on);
    Command5->setEnabled(on);
}

void Banken::enableWhatWouldSucceed()
{
    // A false test leaves its pair as it was. For example, after withdrawAll switches the withdraw
    // pair off, an empty bank keeps it off.
    if (rules::withdrawWouldSucceed()) setWithdrawPair(true);
    if (rules::depositWouldSucceed()) setDepositPair(true);
}

// The raw text goes to the rule, which deals with empty and non-numeric input and clears the box.
void Banken::Command1_Click() { rules::deposit(Text1->text()); }
void Banken::Command4_Click() { rules::withdraw(Text1->text()); }
void Banken::Command5_Click() { rules::depositAll(); }
void Banken::Command3_Click() { rules::withdrawAll(); }

// "Avbryt": hides the dialog; the amount stays in the box for next time.
void Banken::Command2_Click() { Hide(); }
