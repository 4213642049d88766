#pragma once
// The game as the search plays it: the few figures a year's play changes,
// and a day of it played by a plan, figure for figure as the rules play it
// (rules/trade_rules.cpp, rules/production_rules.cpp, rules/bank_rules.cpp,
// rules/ferment_queue.cpp), with none of the game's messages, journal or run.
// The search plays millions of days; the plan it finds is played once more
// through the rules themselves (rules/run_play.h) to make its run, and the
// two are compared day by day.
//
// A day's plan says what the day's work is (nothing, a distilling run, a
// street sale or a dealer sale) and what is bought for it; the rest is done
// the same way every day:
//   - the money is kept where it grows most by the next Monday: the banks
//     are filled best first, each up to the top of its 32-bit field, and
//     what is bought is taken from where it would grow least;
//   - the aggressive customer finds nothing in hand (it is banked first) and
//     is given it; with money that no bank can take left in hand, he is run
//     from unless running kills that day;
//   - the liquor is doubled as often as the day's double chances win;
//   - goods are bought just as they are needed: a batch's sugar and yeast
//     when it is started, a distilling run's cabbage before it.

#include "par/luck.h"
#include "rules/run.h"

#include <array>
#include <cstdint>
#include <limits>

namespace par {

// The top of a balance's and of the money's field.
inline constexpr std::int32_t kCeiling = std::numeric_limits<std::int32_t>::max();

// Where the money is: 0 in hand, 1 to 3 the banks in the rules' order
// (NeutralBanken, SmulleBanken, Buffelns Maffia Bank).
struct Purse {
    std::array<std::int32_t, 4> at{};

    std::int64_t worth() const { return std::int64_t{at[0]} + at[1] + at[2] + at[3]; }
    bool operator==(const Purse&) const = default;
};

struct Batch {
    std::int32_t daysLeft = 0;
    std::int32_t liters = 0;

    bool operator==(const Batch&) const = default;
};

struct State {
    Purse purse;
    std::int32_t liquor = 0;
    std::int32_t mash = 0;
    std::int32_t sugar = 0;
    std::int32_t yeast = 0;
    std::int32_t cabbage = 0;
    std::int32_t made = 0;   // liters of liquor distilled
    std::int32_t sold = 0;   // liters sold
    std::int16_t dealers = 0;
    std::uint8_t still = 0;  // the still owned, 0 none
    std::uint8_t batches = 0;
    std::array<Batch, 4> queue{};  // the batches fermenting, oldest first

    bool operator==(const State&) const = default;
};

// The state a game begins in.
State startState();

enum class Work : std::uint8_t { Idle, Distil, Street, Dealers };

struct DayPlan {
    Work work = Work::Idle;
    std::uint8_t still = 0;       // a still bought first (0: none)
    std::int32_t batchUnits = 0;  // a batch of mash started first, in units of sugar and yeast

    bool operator==(const DayPlan&) const = default;
};

// How the search may play.
struct Play {
    bool banks = true;         // the money may be banked
    bool doubleChance = true;  // the liquor may be doubled
};

// What a day's plan does, told action by action (rules/run.h's verbs) to a
// game played beside the model. An amount of -1 is none.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void act(rules::Verb verb, long long number, long long amount) = 0;
};

// Plays the day (index 0 is the game's first) by the plan: false, with the
// state left part-played, when the plan cannot be played as it says (too
// little money, nothing to sell, a sale the day's luck spoils, no mash).
bool playDay(State& state, const Luck& luck, int day, const DayPlan& plan, const Play& play, Sink* sink = nullptr);

// The sugar (hg) a batch of the units takes: the least the mash room rounds
// to that many units.
std::int32_t sugarFor(std::int32_t units);

}  // namespace par
