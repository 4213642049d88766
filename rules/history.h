#pragma once
// What a game has been: the player's worth (money in hand and the three
// bank balances) at the end of every day, and the liters of liquor made and
// sold. A new game starts it empty; a saved game carries it.

#include <cstdint>
#include <vector>

namespace rules {

struct GameState;

// Money in hand plus the three balances.
std::int64_t worthOf(const GameState& state);

// What a worth can be: four 32-bit amounts all at their lowest, or all at
// their highest. Every file that keeps a worth reads and writes it within
// these.
inline constexpr std::int64_t kLeastWorth = 4LL * -2147483648LL;
inline constexpr std::int64_t kMostWorth = 4LL * 2147483647LL;

struct GameHistory {
    // Days kept at most: ten years; a game never runs longer.
    static constexpr std::size_t kMostDays = 3660;

    std::int32_t litersMade = 0;      // liters of liquor distilled
    std::int32_t litersSold = 0;      // liters sold on the street and to dealers
    std::vector<std::int64_t> worth;  // worth at the end of each day, oldest first

    void recordDay(std::int64_t worthToday);  // the end of a day
    void addMade(std::int64_t liters);
    void addSold(std::int64_t liters);
    // A saved history as the game keeps it: at most kMostDays days.
    static GameHistory kept(GameHistory saved);

    bool operator==(const GameHistory&) const = default;
};

}  // namespace rules
