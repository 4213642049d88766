/*
 * Routes rule output to the installed Display, or to a default one when none is set.
 */
#include "core/display.h"

namespace rules {
namespace {
Display nothingShown;
Display* installed = &nothingShown;
}  // namespace

void setDisplay(Display* display) { installed = display ? display : &nothingShown; }

Display& display() { return *installed; }

}  // namespace rules
