#pragma once
// The aggressive customer: a small dialog that demands all the money in
// hand. Its two buttons are the only way out; while it is up the game
// screen is locked.

#include "ui/controls.h"

class fara11 : public ui::Form {
    Q_OBJECT
public:
    fara11();

    ui::PictureBox* Image1;  // the customer with the knife
    QLabel* Label1;          // the demand
    QPushButton* Command1;   // "Ge bort pengarna."
    QPushButton* Command2;   // "Springa!!!"

private:
    void Command1_Click();
    void Command2_Click();
};

// The dialog, created on first reference.
fara11& fara11Form();
