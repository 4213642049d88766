#pragma once
// A clear frame round the control that has the keyboard focus in any form,
// at every scale and whatever the style draws of its own: buttons, boxes and
// lists alike. It is drawn in the desktop theme's selection colours, one
// band of each, made to stand out from each other, so that one of them shows
// on any background: light, dark or the high-contrast themes'.

#include <QColor>

namespace ui {

// Starts drawing the frame; once per run, before the first form shows.
void drawFocusRings();

// The contrast of two colours as the guidelines for readable text reckon
// it: 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);
// The colour, darkened (on a light background) or lightened (on a dark one)
// as little as it takes to stand out from the background by the ratio; the
// colour itself when it already does, black or white when nothing does.
QColor standingOut(const QColor& colour, const QColor& background, double ratio);

}  // namespace ui
