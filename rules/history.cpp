/*
 * Keeps a per-day worth series capped at kMostDays, in recordDay and kept alike, and liter totals
 * that saturate instead of wrapping.
 */
#include "rules/history.h"

#include "rules/game.h"
#include "rules/numeric.h"

namespace rules {

std::int64_t worthOf(const GameState& state)
{
    // The cast comes first, so the four 32-bit amounts add in 64 bits and cannot overflow.
    return static_cast<std::int64_t>(state.money) + state.neutralBalance + state.smulleBalance +
           state.mafiaBalance;
}

GameHistory GameHistory::kept(GameHistory saved)
{
    if (saved.worth.size() > kMostDays) saved.worth.resize(kMostDays);
    return saved;
}

void GameHistory::recordDay(std::int64_t worthToday)
{
    if (worth.size() < kMostDays) worth.push_back(worthToday);
}

void GameHistory::addMade(std::int64_t liters) { litersMade = clampI32(litersMade + liters); }

void GameHistory::addSold(std::int64_t liters) { litersSold = clampI32(litersSold + liters); }

}  // namespace rules
