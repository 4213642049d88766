#pragma once
// Texts that fit their labels.

class QLabel;

namespace ui {

// Moves the heading's text down so it stands on the baseline of the value
// beside it (both top-aligned at the same top, in different fonts).
void alignBaseline(QLabel* heading, QLabel* value);
// A text label whose text does not fit (on one line, or wrapped for a
// wrapping label) is drawn in a smaller size until it does; a text that
// fits is drawn as always.
void fitText(QLabel* label);

}  // namespace ui
