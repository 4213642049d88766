#include "rules/game.h"

#include "rules/display.h"

#include <random>

namespace rules {

std::int64_t freshGameId()
{
    std::random_device entropy;
    // Well inside what a saved game's number records hold.
    const std::uint64_t bits = (std::uint64_t(entropy()) << 32 | entropy()) & ((1ULL << 39) - 1);
    return bits == 0 ? 1 : static_cast<std::int64_t>(bits);
}

Display& Game::display() const
{
    static Display nothingShown;
    return display_ ? *display_ : nothingShown;
}

}  // namespace rules
