#pragma once
// One game: every field of it, the weekday, the fermentation queue, the
// history, the bank the bank dialog is open on, whether it is in progress,
// the random source (with the game's code and its luck) and the screens it
// reports to. The program owns the
// running game and the rules are given the game they work on; two games
// share nothing, so a game can be replayed, simulated or copied.

#include "rules/batch.h"
#include "rules/history.h"
#include "rules/journal.h"
#include "rules/numeric.h"
#include "rules/random.h"
#include "rules/run.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace rules {

class Display;

// A new game identity, unlike any other game's (never 0).
std::int64_t freshGameId();

// The fields a saved game carries and the screens show.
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
    std::uint8_t gameYears = 0;       // game length in years: 1, 2, 3 or 5
    std::int32_t sugarLeft = 0;       // hg of sugar left once the next batch starts
    std::int32_t yeastLeft = 0;       // packs of yeast left once the next batch starts
    std::uint8_t streetRoll = 0;      // roll of the street (and dealer) sale
    std::uint8_t streetLiters = 0;    // liters roll of the street sale
    std::uint8_t dealerRoll = 0;      // roll for a new dealer
    std::uint8_t bankRoll = 0;        // the day's bank event roll, 1 to 100
    Currency mafiaRate;               // the day's rate of the mafia bank, a fraction
    std::int32_t neutralBalance = 0;  // kronor in NeutralBanken
    std::int32_t smulleBalance = 0;   // kronor in SmulleBanken
    std::int32_t mafiaBalance = 0;    // kronor in Buffelns Maffia Bank
};

class Game : public GameState {
public:
    // The weekday runs on from game to game: a new game and a trip to the
    // main menu leave it as it is; a saved game carries it.
    QString weekday = QStringLiteral("Måndag");
    // The batches in fermentation, oldest first; they too run on into a
    // new game.
    std::vector<Batch> queue;
    GameHistory history;
    Journal journal;          // what happened, day by day
    int openBank = 0;         // the bank the bank dialog is open on, 0 to 2
    bool inProgress = false;  // from "Klar" or a load until the game ends
    // The game's own identity, kept through its saves: a game enters
    // Topplista at its first ending only. 0 for none.
    std::int64_t gameId = 0;
    // How the game has been played, kept through its saves: rewound once it
    // was loaded from a day before the furthest it had reached; practice
    // when it is not the player's first game of its code.
    bool rewound = false;
    bool practice = false;
    // The actions that took effect since the game began, with a check of
    // every month (rules/run.h); kept through its saves.
    Run run;
    RandomSource random;      // holds the game's code and its counts of draws

    // The game's code (rules/game_code.h).
    const GameCode& code() const { return random.code(); }
    // The day a roll is drawn on now.
    DrawDay today() const { return {year, day}; }

    // The screens the game reports to; with none set nothing is shown.
    void setDisplay(Display* display) { display_ = display; }
    Display& display() const;

private:
    Display* display_ = nullptr;
};

}  // namespace rules
