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
    // The keyboard on the text, so the arrows and Page Up and Down scroll it.
    void focusText();
    // Writes the sections anew: in the language shown now, with the keys the
    // commands have now.
    void fillSections();


protected:
    void closeRequested() override { hide(); }

private:
    QScrollArea* scrollArea;  // the sections, Label1 to Label12: heading, text, ...
    QPushButton* closeButton;  // "Stäng"
    QList<std::pair<QString, QString>> shownSections_;
};

}  // namespace ui
