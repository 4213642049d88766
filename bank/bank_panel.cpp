#include "bank/bank.h"

#include "core/bank_rules.h"
#include "core/banks.h"
#include "bank/banken.h"
#include "core/game_state.h"
#include "ui/form2.h"

namespace bank {

namespace {

// A bank button: prepares the one bank dialog for its bank and shows it,
// re-targeting the dialog if it is already open on another bank. The
// deposit buttons and the amount box keep what they held.
void openDialogOn(int index)
{
    rules::openBank(index);
    const Bank& bank = *rules::openBank();
    Banken& dialog = banken();
    const std::int32_t balance = bank.balanceOf(game);
    dialog.Image1->LoadPicture(QString::fromLatin1(bank.picture));
    dialog.Label1->setText(QString::fromUtf16(bank.name));
    dialog.Label2->setText(bank.balanceLine(balance, true));
    dialog.Label3->setText(limitLine(game.money));
    dialog.Command3->setEnabled(balance != 0);
    dialog.Command4->setEnabled(balance != 0);
    dialog.enableWhatWouldSucceed();
    dialog.Show();
}

}  // namespace

void Command21_Click()
{
    Form2& screen = form2();
    screen.openPanel(Form2::Panel::Bank, QStringLiteral("B a n k e n"),
                     QStringLiteral("bilder\\bank.gif"));
    QLabel* const descriptions[] = {screen.Label27, screen.Label28, screen.Label29};
    for (std::size_t row = 0; row < banks().size(); ++row)
        descriptions[row]->setText(QString::fromUtf16(banks()[row].description));
    // Creates the dialog, hidden, the first time.
    banken().Command1->setEnabled(game.money > 0);
}

void Command22_Click() { openDialogOn(0); }
void Command23_Click() { openDialogOn(1); }
void Command24_Click() { openDialogOn(2); }

}  // namespace bank
