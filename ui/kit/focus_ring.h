#pragma once
// A clear frame round the control that has the keyboard focus in any form,
// at every scale and whatever the style draws of its own: buttons, boxes and
// lists alike.

namespace ui {

// Starts drawing the frame; once per run, before the first form shows.
void drawFocusRings();

}  // namespace ui
