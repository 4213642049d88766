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

protected:
    // No button acts on Space or Enter until the player picks one with Tab
    // or the arrow keys; Escape does nothing: the player must choose.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PictureBox* customerPicture;  // the customer with the knife
    QLabel* demandLabel;  // the demand
    QPushButton* giveButton;  // "Ge bort pengarna."
    QPushButton* runButton;  // "Springa!!!"
};

}  // namespace ui
