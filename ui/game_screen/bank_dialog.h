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
    PictureBox* Image1;  // the bank's picture
    QFrame* Shape1;          // frame around the picture
    QFrame* Shape2;          // frame around the whole dialog
    QLabel* Label1;          // title: the bank's name
    QLabel* Label2;          // balance line
    QLabel* Label3;          // limit line
    QLineEdit* Text1;        // amount
    QPushButton* Command1;   // "Sätt in Pengar"
    QPushButton* Command4;   // "Ta ut pengar"
    QPushButton* Command5;   // "Sätt in alla pengar"
    QPushButton* Command3;   // "Ta ut alla pengar"
    QPushButton* Command2;   // "Avbryt"

    rules::Game& game_;
};

}  // namespace ui
