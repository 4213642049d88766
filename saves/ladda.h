#pragma once
// The load dialog: lists the saved games of the saved-game folder and loads
// the one the player picks onto the game screen.

#include "ui/controls.h"

class Ladda : public ui::Form {
    Q_OBJECT
public:
    Ladda();
    void Load();
    // Reads the saved-game folder again, keeping the selection when its
    // file is still there.
    void refreshList();

    QListWidget* File1;     // the files of the saved-game folder
    QLineEdit* Text1;       // the name of the file last picked
    QPushButton* Command1;  // "Ladda Spel"
    QPushButton* Command2;  // "Avsluta"

protected:
    void closeRequested() override;  // the close box hides the dialog, as "Avsluta"

private:
    void File1_Click();
    void Command1_Click();
    void Command2_Click();

    QString folder_;  // the saved-game folder in use, fixed at each showing
};

// The load dialog, created (and loaded) on first reference.
Ladda& ladda();
