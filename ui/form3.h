#pragma once
// The identity screen: the player pages through the four identities, picks
// a game length and presses "Klar".

#include "ui/controls.h"

class Form3 : public ui::Form {
    Q_OBJECT
public:
    Form3();
    void Load();
    // Puts an identity's portrait and name on show.
    void showIdentity(int number);

    ui::PictureBox* Image1;  // portrait of the identity on show
    QLabel* Label1;          // heading "Namn:"
    QLabel* Label2;          // name of the identity on show
    QPushButton* Command1;   // "Nästa"
    QPushButton* Command2;   // "Klar"
    QLabel* Label3;          // heading of the length
    QPushButton* Command3;   // 1 year
    QPushButton* Command4;   // 2 years
    QPushButton* Command5;   // 3 years
    QPushButton* Command6;   // 5 years
    QLabel* Label4;          // the length chosen

private:
    void Command1_Click();
    void Command2_Click();
    void chooseLength(QPushButton* button, int years);
};

Form3& form3();
