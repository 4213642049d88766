#pragma once
// The screens as the rules see them: every line, list, message and window a
// rule asks for, written on the forms.

namespace ui {

// Installs the screens as the rules' display; called once at start-up.
void installGameDisplay();

}  // namespace ui
