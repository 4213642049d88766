#pragma once
// The bank dialog: one modeless window shared by the three banks. It moves
// money between the money in hand and the balance of the bank it is open on
// (rules/bank_rules), whose name stands in its title label.

#include "ui/kit/controls.h"

#include <QFrame>

namespace rules {
class Game;
}

namespace ui {

class BankDialog : public Form {
    Q_OBJECT
public:
    explicit BankDialog(rules::Game& game);

    // Prepares the dialog for the bank (0 to 2) and shows it, re-targeting
    // it if it is already open on another bank. The deposit buttons and the
    // amount box keep what they held.
    void openOn(int bank);
    // The bank panel has opened: "Sätt in Pengar" only with money in hand.
    void bankPanelOpened();
    // Enables every money button whose action would now succeed: the
    // withdraw pair while the open bank holds anything, the deposit pair
    // while there is money in hand. Never disables a button.
    void enableWhatWouldSucceed();

    // The open bank's balance line, the limit line, and the amount box cleared.
    void showBalanceLine(const QString& text);
    void showLimitLine();
    void clearAmount();

    void setWithdrawPair(bool on);
    void setDepositPair(bool on);

private:
    PictureBox* bankPicture;  // the bank's picture
    QFrame* pictureFrame;  // frame around the picture
    QFrame* dialogFrame;  // frame around the whole dialog
    QLabel* titleLabel;  // title: the bank's name
    QLabel* balanceLabel;  // balance line
    QLabel* limitLabel;  // limit line
    QLineEdit* amountBox;  // amount
    QPushButton* depositButton;  // "Sätt in Pengar"
    QPushButton* withdrawButton;  // "Ta ut pengar"
    QPushButton* depositAllButton;  // "Sätt in alla pengar"
    QPushButton* withdrawAllButton;  // "Ta ut alla pengar"
    QPushButton* cancelButton;  // "Avbryt"

    rules::Game& game_;
};

}  // namespace ui
