#pragma once
// Play from the keyboard. Every form: F1 opens the help. The game screen:
// Ctrl+N is "nästa dag", F2 to F7 open the six panels, Ctrl+S saves; Enter
// in an amount box of the supply shop presses its buy button. The bank
// dialog: Enter in the amount box is "Sätt in Pengar", Escape is "Avbryt".
// The load dialog: Enter or a double click on a file loads it, Escape
// closes it. About, Topplista and the help close on Escape. None of these
// keys types anything, so none fires while a box is being typed in.
//
// The keys are bound by the controls' names, once, when a form is first
// shown; a key presses its button only while the button could be clicked.

#include <QKeySequence>

namespace ui {

class Form;

void attachKeys(Form& form);

// The keys, for tooltips and the help.
inline const QKeySequence kNextDayKey{Qt::CTRL | Qt::Key_N};
inline const QKeySequence kSaveKey{Qt::CTRL | Qt::Key_S};
// The panel buttons' names, in the order of their keys F2 to F7.
inline constexpr const char* kPanelButtons[] = {"Command5", "Command6", "Command7",
                                                "Command8", "Command9", "Command21"};
QKeySequence panelKey(int index);  // F2 + index

}  // namespace ui
