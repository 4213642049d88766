#pragma once
// The week of the game. The game keeps its weekday by name (rules/game.h);
// the game screen's weekday line shows it, and a saved game carries it.

#include <QString>

namespace rules {

// The weekday after the one named: Sunday becomes Monday by way of the
// marker day "skrot"; a name the week does not know stays as it is.
QString nextWeekday(const QString& weekday);
bool isMonday(const QString& weekday);

}  // namespace rules
