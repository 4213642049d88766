#pragma once
// Play from the keyboard. Every form: F1 opens the help. The game screen:
// Ctrl+N is "nästa dag", F2 to F7 open the six panels, Ctrl+S saves, F8
// opens the Dagbok (as it does on the end screen); Enter
// in an amount box of the supply shop presses its buy button. The bank
// dialog: Enter in the amount box is "Sätt in Pengar", Escape is "Avbryt".
// The load dialog: Enter or a double click on a file loads it, Escape
// closes it. About, Topplista, the help and the Dagbok close on Escape. None of these
// keys types anything, so none fires while a box is being typed in.
//
// The keys are bound by the controls' names, once, when a form is first
// shown; a key presses its button only while the button could be clicked.
// The commands' keys are the player's to change (ui/commands.h); a key
// changed there moves its bindings at once. Ctrl+, opens Inställningar.

#include <functional>

namespace ui {

class Form;

// Binds the keys of the form; the help's key (F1) calls openHelp, and the
// settings' key (Ctrl+,) openSettings where one is given.
void attachKeys(Form& form, std::function<void()> openHelp, std::function<void()> openSettings = {});

}  // namespace ui
