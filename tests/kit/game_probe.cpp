// Compiled as a widget kit file by the test Kit.AGameHeaderDoesNotBuild,
// which expects the build to fail: the kit knows nothing of the game.
#include "ui/kit/form.h"

#include "rules/game.h"

int probe() { return rules::Game().money; }
