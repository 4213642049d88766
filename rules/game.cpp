#include "rules/game.h"

#include "rules/display.h"

namespace rules {

Display& Game::display() const
{
    static Display nothingShown;
    return display_ ? *display_ : nothingShown;
}

}  // namespace rules
