#pragma once
// The About box: title, credit line and plot.

#include "ui/kit/controls.h"

namespace ui {

class AboutBox : public Form {
    Q_OBJECT
public:
    AboutBox();

private:
    QLabel* titleLabel;  // title
    QLabel* creditLabel;  // credit line
    QLabel* plotLabel;  // the plot
    QPushButton* backButton;  // "Tillbaka"
};

}  // namespace ui
