#pragma once
// The About box: title, credit line and plot.

#include "ui/controls.h"

class About : public ui::Form {
    Q_OBJECT
public:
    About();

    QLabel* Label1;          // title
    QLabel* Label2;          // credit line
    QLabel* Label3;          // the plot
    QPushButton* Command1;   // "Tillbaka"
};

About& about();
