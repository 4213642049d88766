#pragma once
// The main menu: the start-up screen. It says what the player chose; the
// navigator (ui/navigator.h) acts on it.

#include "ui/kit/controls.h"

namespace ui {

class MainMenu : public Form {
    Q_OBJECT
public:
    MainMenu();

    PictureBox* Image1;       // background picture
    QPushButton* Command3;    // "Nytt spel"
    PictureButton* Command5;  // "Spela vidare"; struck through while disabled
    QPushButton* Command1;    // "Om spelet..."
    QPushButton* Command2;    // "Avsluta"
    QPushButton* Command4;    // "Ladda spel"
    QPushButton* Command6;    // "Topplista"

signals:
    void newGameChosen();
    void continueChosen();
    void aboutChosen();
    void quitChosen();  // "Avsluta", and the close box
    void loadChosen();
    void highscoresChosen();

protected:
    void closeRequested() override { emit quitChosen(); }
};

}  // namespace ui
