#pragma once
// A game's random source and its rolls. Every roll takes exactly one draw
// and says what kind of roll it is; nothing else draws. Tests and tools plug
// their own draws in.
//
// The luck is the game's code's (rules/game_code.h): each draw is derived
// from the code, the day it is drawn on (year and day), the kind of roll
// and how many draws of that kind the day has had before. So the same code
// brings the same luck to every player whatever they did on earlier days:
// the Monday bank events and the customer come on the same days for
// everybody, and a street sale on a given day sells the same liters for
// anyone who sells on that day.

#include "rules/game_code.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace rules {

// The kinds of roll. The order is part of the rules: it goes into every
// draw (and the saved game keeps each kind's count in this order), so a new
// kind only ever joins at the end.
enum class Roll : std::uint8_t {
    BankRoll,      // the day's bank event roll
    MafiaRate,     // the day's rate of the mafia bank
    Customer,      // the aggressive customer, after every day
    StreetSale,    // the liters a street sale sells
    Police,        // the street sale's roll for a raid
    Dealers,       // the dealer sale's rolls (and, in the first rules, the street sale's new dealer)
    DoubleChance,  // the double chance
    Running,       // running from the customer
    StreetDealer,  // the street sale's roll for a new dealer, from the second rules on
};
inline constexpr std::size_t kRollKinds = 9;

// The day a draw is drawn on, as the game has it at that moment.
struct DrawDay {
    std::int16_t year = 0;
    std::int16_t day = 0;

    bool operator==(const DrawDay&) const = default;
};

// How many draws of each kind a day has had, in the order of Roll.
using DrawCounts = std::array<std::uint32_t, kRollKinds>;

class RandomSource {
public:
    // A code of chance: five years, from a Monday.
    RandomSource();

    // Draws from the script while it gives one; a script that gives nothing
    // (or no script) leaves the draw to the game's code. A scripted draw
    // replaces the derived one whole: it counts nothing.
    using Script = std::function<std::optional<double>()>;
    void setScript(Script script) { script_ = std::move(script); }

    // The game's code, and its luck from now on: every day's counts start
    // from nothing.
    void setCode(const GameCode& code);
    const GameCode& code() const { return code_; }

    // One draw of the kind on the day, uniform in [0, 1).
    double draw(Roll kind, DrawDay day);

    // The rolls: one draw each, r * m + 1 stored with ties to even.
    std::uint8_t rollU8(Roll kind, DrawDay day, int m);
    std::int16_t rollI16(Roll kind, DrawDay day, int m);

    // The draws of each kind the day has had so far; and the counts of the
    // day a saved game was saved on, put back by its load (every other
    // day's forgotten, as the game goes on from there).
    DrawCounts countsOn(DrawDay day) const;
    void restoreCounts(DrawDay day, const DrawCounts& counts);

private:
    // The days in the order of the calendar.
    static std::uint32_t order(DrawDay day);
    void turnTo(DrawDay day);

    Script script_;
    GameCode code_;
    std::uint64_t key_ = 0;
    // The day drawn on last and its counts. A day the game has left is
    // kept in pastDays_ only so that a day come round again (a test that
    // sets the calendar back) goes on counting instead of repeating its
    // draws; the game itself only moves forward.
    bool hasToday_ = false;
    DrawDay today_;
    DrawCounts counts_{};
    std::ptrdiff_t todayInPast_ = -1;  // where today stands in pastDays_, or -1
    std::uint32_t latest_ = 0;         // the latest day drawn on, in order()
    std::vector<std::pair<std::uint32_t, DrawCounts>> pastDays_;
};

}  // namespace rules
