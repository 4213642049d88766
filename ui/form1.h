#pragma once
// The main menu: the start-up screen, whose creation sets the start-up
// defaults of the game.

#include "ui/controls.h"

class Form1 : public ui::Form {
    Q_OBJECT
public:
    Form1();
    void Load();

    ui::PictureBox* Image1;       // background picture
    QPushButton* Command3;        // "Nytt spel"
    ui::PictureButton* Command5;  // "Spela vidare"; struck through while disabled
    QPushButton* Command1;        // "Om spelet..."
    QPushButton* Command2;        // "Avsluta"
    QPushButton* Command4;        // "Ladda spel"
    QPushButton* Command6;        // "Topplista"

protected:
    void closeRequested() override;  // the close box ends the program, as "Avsluta"

private:
    void Command3_Click();
    void Command5_Click();
    void Command1_Click();
    void Command2_Click();
};

Form1& form1();
