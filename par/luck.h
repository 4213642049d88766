#pragma once
// A code's luck laid out day by day, as the search reads it: for each day of
// the game, what its street sale, dealer sale, double chance and customer
// would bring, and what the night after it brings to the banks. Every draw
// is the one the rules make for that day, kind and count (rules/random.h),
// taken as the first of its kind that day: the search's plans never make a
// draw that changes nothing, so a day's actions always meet these.

#include "rules/game_code.h"
#include "rules/numeric.h"

#include <array>
#include <cstdint>
#include <vector>

namespace par {

struct DayLuck {
    // The day's own draws.
    std::uint8_t police = 0;         // the street sale's raid roll (a raid on odds::kPoliceRoll)
    std::uint8_t streetDealer = 0;   // the street sale's new-dealer roll
    std::uint8_t streetLiters = 0;   // the liters a street sale sells at most
    std::uint8_t dealerRoll = 0;     // the dealer sale's roll: the deal may fail
    std::uint8_t dealerNew = 0;      // the dealer sale's new-dealer roll
    std::uint8_t doubleWins = 0;     // double chances in a row that win, from the day's first
    bool customer = false;           // the aggressive customer comes as the day begins
    bool runDeadly = false;          // running from him that day kills
    // The night after the day: the day advance into the next.
    bool mondayNext = false;         // the next day is a Monday: the banks settle
    std::uint8_t bankRoll = 0;       // the bank event roll of that night
    rules::Currency mafiaRate;       // the mafia bank's rate of that night
    // What a krona becomes by the next Monday's night (this night's, or a
    // later one's) in each place: 0 the money in hand, 1 to 3 the banks;
    // all 1 when no Monday is ahead. And what a krona in the best of them
    // becomes this night (1 when it is no Monday's).
    std::array<double, 4> ahead{1, 1, 1, 1};
    double growth = 1;
    // The places by what a krona becomes there, best first; a bank before
    // the hand (the customer cannot take it), the banks in their order.
    std::array<std::uint8_t, 4> best{1, 2, 3, 0};

    bool raid() const;
    bool streetFindsDealer() const;
    bool dealFails(long long dealers) const;
    bool dealerFindsDealer() const;
};

struct Luck {
    rules::GameCode code;
    int days = 0;                    // days in the game: 365 a year
    std::vector<DayLuck> day;        // one a day, the first day first
};

// The luck of a code, day by day. At most 32 double chances in a row are
// counted: by then any stock of liquor is at the top of its field.
Luck luckOf(const rules::GameCode& code);

// The calendar of the game's day index (0 for the first day): its year and
// day of the year.
inline std::int16_t yearOf(int index) { return static_cast<std::int16_t>(2000 + index / 365); }
inline std::int16_t dayOf(int index) { return static_cast<std::int16_t>(index % 365 + 1); }

}  // namespace par
