#pragma once
// The end screen: name, money in hand and dealers of the game that ended.

#include "ui/controls.h"

class slutet : public ui::Form {
    Q_OBJECT
public:
    slutet();
    void Load();

    QLabel* Label1;         // the player's name
    QLabel* Label2;         // heading "Pengar:"
    QLabel* Label4;         // money in hand
    QLabel* Label3;         // heading "Langare:"
    QLabel* Label5;         // dealers
    QPushButton* Command1;  // "Avsluta"
};

slutet& slutetForm();
