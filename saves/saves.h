#pragma once
// Saving the game in progress (a procedure of the game screen), opening the
// load dialog (a procedure of the main menu), and the silent save of a game
// that is left without saving.

#include <QString>

void SaveGame();
void OpenLoadDialog();

namespace saves {

// The name of the silent save.
inline const QString kLastPlayed = QStringLiteral("Senast spelat");

// Writes the game in progress (core/module1.h) as "Senast spelat", whole
// and silently; does nothing when no game is in progress. A failure shows
// nothing.
void saveLastPlayed();

}  // namespace saves
