#pragma once
// Saving the game in progress (a procedure of the game screen) and opening
// the load dialog (a procedure of the main menu).

#include <QString>

// The saved-game folder, inside the game folder.
inline const QString kSavedGamesFolder = QStringLiteral("sparade spel");

void SaveGame();
void OpenLoadDialog();
