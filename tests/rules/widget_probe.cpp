// Compiled as a rules file by the test Rules.AWidgetHeaderDoesNotBuild,
// which expects the build to fail: the rules know no widget.
#include "rules/game.h"

#include <QtWidgets/QLabel>

int probe() { return QLabel().text().size(); }
