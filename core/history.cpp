/*
 * Keeps one game's history: its daily total worth, capped at kMostDays entries, and the running
 * liters made and sold.
 */
#include "core/history.h"

#include "core/numeric.h"

namespace history {
namespace {
GameHistory kept;
}

// Widens to 64 bits before adding, so the four int32 values cannot overflow.
std::int64_t worthOf(const GameState& state)
{
    return static_cast<std::int64_t>(state.money) + state.neutralBalance + state.smulleBalance +
           state.mafiaBalance;
}

const GameHistory& current() { return kept; }

void reset() { kept = GameHistory(); }

void restore(const GameHistory& saved)
{
    kept = saved;
    // A saved history longer than the cap is cut to its first kMostDays days.
    if (kept.worth.size() > kMostDays) kept.worth.resize(kMostDays);
}

void recordDay(const GameState& state)
{
    if (kept.worth.size() < kMostDays) kept.worth.push_back(worthOf(state));
}

void addMade(std::int64_t liters) { kept.litersMade = core::clampI32(kept.litersMade + liters); }

void addSold(std::int64_t liters) { kept.litersSold = core::clampI32(kept.litersSold + liters); }

}  // namespace history
