#pragma once
// Saving the game in progress (a procedure of the game screen) and opening
// the load dialog (a procedure of the main menu).

void SaveGame();
void OpenLoadDialog();
