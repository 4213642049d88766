#pragma once
// The bank dialog: one modeless window shared by the three banks. It moves
// money between the money in hand and the balance of the bank it is open on
// (core/bank_rules), whose name stands in its title label.

#include "ui/controls.h"

#include <QFrame>

struct Bank;

class Banken : public ui::Form {
    Q_OBJECT
public:
    Banken();

    // The bank the dialog is open on.
    const Bank* openBank() const;
    // Enables every money button whose action would now succeed: the
    // withdraw pair while the open bank holds anything, the deposit pair
    // while there is money in hand. Never disables a button.
    void enableWhatWouldSucceed();

    ui::PictureBox* Image1;  // the bank's picture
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

    void setWithdrawPair(bool on);
    void setDepositPair(bool on);

private:
    void Command1_Click();  // deposit
    void Command4_Click();  // withdraw
    void Command5_Click();  // deposit all
    void Command3_Click();  // withdraw all
    void Command2_Click();  // cancel
};

// The bank dialog, created (hidden) on first reference.
Banken& banken();
