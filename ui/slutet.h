#pragma once
// The end screen: name, money in hand and dealers of the game that ended,
// and below them the report: the total worth, the liquor made and sold, a
// chart of the worth day by day and the place reached in Topplista.

#include "ui/controls.h"

namespace ui {
class WorthChart;
}

class slutet : public ui::Form {
    Q_OBJECT
public:
    slutet();
    void Load();
    // Writes the report of the game that has just ended and enters it in
    // Topplista; each end of a game enters once.
    void showReport();

    QLabel* Label1;         // the player's name
    QLabel* Label2;         // heading "Pengar:"
    QLabel* Label4;         // money in hand
    QLabel* Label3;         // heading "Langare:"
    QLabel* Label5;         // dealers
    QPushButton* Command1;  // "Avsluta"
    QLabel* Label6;         // heading "Totalt:"
    QLabel* Label7;         // total worth: money in hand and the three balances
    QLabel* Label8;         // heading "Bränt:"
    QLabel* Label9;         // liters of liquor made
    QLabel* Label10;        // heading "Sålt:"
    QLabel* Label11;        // liters of liquor sold
    ui::WorthChart* Chart;  // the worth of every day, the years marked
    QLabel* Label12;        // the place reached in Topplista
    QPushButton* Command2;  // "Topplista"

private:
    int years_ = 0;  // the game length and place of the last entry
    int place_ = 0;
};

slutet& slutetForm();
