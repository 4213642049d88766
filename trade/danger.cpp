#include "core/module1.h"

void RollDanger() {}
