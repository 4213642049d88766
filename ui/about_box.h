#pragma once
// The About box: title, credit line and plot.

#include "ui/kit/controls.h"

namespace ui {

class AboutBox : public Form {
    Q_OBJECT
public:
    AboutBox();

    QLabel* Label1;          // title
    QLabel* Label2;          // credit line
    QLabel* Label3;          // the plot
    QPushButton* Command1;   // "Tillbaka"
};

}  // namespace ui
