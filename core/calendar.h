#pragma once
// The weekday of the game. It runs on from game to game (a new game and a
// trip to the main menu leave it as it is); the game screen's weekday line
// shows it, and a saved game carries it.

#include <QString>

namespace calendar {

const QString& weekday();
void setWeekday(const QString& name);
// One step forward: Sunday becomes Monday by way of the marker day "skrot";
// a name the week does not know stays as it is.
void stepWeekday();
bool isMonday();

}  // namespace calendar
