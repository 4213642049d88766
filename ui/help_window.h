#pragma once
// "Så spelar du": the goal, the way from sugar to liquor, selling, the
// banks, the police and the aggressive customer, and the keys. Every number
// is read from the rules' own tables, so the help says what the game does.

#include "ui/kit/controls.h"

#include <QList>
#include <utility>

class QScrollArea;

namespace ui {

// The help's sections: heading and text.
QList<std::pair<QString, QString>> helpSections();

class HelpWindow : public Form {
    Q_OBJECT
public:
    HelpWindow();
    // Writes the sections anew: in the language shown now, with the keys the
    // commands have now.
    void fillSections();

    QScrollArea* Scroll;       // the sections, Label1 to Label12: heading, text, ...
    QPushButton* Command1;     // "Stäng"

protected:
    void closeRequested() override { Hide(); }

private:
    QList<std::pair<QString, QString>> shownSections_;
};

}  // namespace ui
