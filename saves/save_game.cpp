#include "saves/saves.h"

void SaveGame() {}
void OpenLoadDialog() {}
