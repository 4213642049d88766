#pragma once
// The aggressive customer: a small dialog that demands all the money in
// hand. Its two buttons are the only way out; while it is up the game
// screen is locked.

#include "ui/kit/controls.h"

namespace rules {
class Game;
}

namespace ui {

class CustomerDialog : public Form {
    Q_OBJECT
public:
    explicit CustomerDialog(rules::Game& game);

    PictureBox* Image1;     // the customer with the knife
    QLabel* Label1;         // the demand
    QPushButton* Command1;  // "Ge bort pengarna."
    QPushButton* Command2;  // "Springa!!!"

protected:
    // No button acts on Space or Enter until the player picks one with Tab
    // or the arrow keys; Escape does nothing: the player must choose.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
