#pragma once
// The one record of the game: money, stocks, still, calendar, game length,
// bank balances and the rolls of the day. Every handler reads and writes it
// directly.

#include "core/numeric.h"

#include <QString>
#include <array>
#include <cstdint>

struct GameState {
    std::uint8_t identity = 0;        // chosen identity, 1 to 4
    QString playerName;               // the player's name
    std::int32_t money = 0;           // kronor in hand
    std::int32_t mash = 0;            // liters of finished mash
    std::int32_t mashYield = 0;       // liters the next batch will hold
    std::int32_t liquor = 0;          // liters of liquor
    std::int32_t cabbage = 0;         // kg of cabbage
    std::int16_t dealers = 0;         // dealers the player knows
    std::int32_t sugar = 0;           // hg of sugar
    std::int32_t yeast = 0;           // packs of yeast
    std::int16_t spareCount = 0;      // carried through saved games only
    std::uint8_t stillModel = 0;      // owned still: 0 none, 1 to 4
    std::uint8_t stillBrowse = 0;     // still on show in the still shop, 1 to 4
    std::int16_t stillUses = 0;       // runs the owned still is rated for
    std::int16_t day = 0;             // day of the year, 1 to 365
    std::int16_t year = 0;            // calendar year
    QString savedWeekday;             // weekday as carried through a saved game
    std::uint8_t gameYears = 0;       // game length in years: 1, 2, 3 or 5
    std::int32_t sugarLeft = 0;       // hg of sugar left once the next batch starts
    std::int32_t yeastLeft = 0;       // packs of yeast left once the next batch starts
    std::int32_t sugarFloor = 0;      // lowest sugar a batch start stores; always 0
    std::int32_t yeastFloor = 0;      // lowest yeast a batch start stores; always 0
    std::uint8_t streetRoll = 0;      // roll of the street (and dealer) sale
    std::uint8_t streetLiters = 0;    // liters roll of the street sale
    std::uint8_t dealerRoll = 0;      // roll for a new dealer
    std::uint8_t bankRoll = 0;        // the day's bank event roll, 1 to 100
    core::Currency mafiaRate;         // the day's rate of the mafia bank, a fraction
    std::int32_t neutralBalance = 0;  // kronor in NeutralBanken
    std::int32_t smulleBalance = 0;   // kronor in SmulleBanken
    std::int32_t mafiaBalance = 0;    // kronor in Buffelns Maffia Bank
};

extern GameState game;

// The four playable identities.
struct Identity {
    std::uint8_t number;
    const char16_t* name;
    const char* portrait;  // picture path, folders separated by backslashes
};

const std::array<Identity, 4>& identities();
// The row of an identity number 1 to 4 (anything else gives row 1).
const Identity& identityRow(int number);
