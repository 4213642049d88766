/*
 * Each draw is derived from the code's key, the day's place in the calendar, the kind of roll and
 * how many draws of that kind the day has had, and is then counted. turnTo keeps the counts of the
 * day drawn on; when the day changes, it parks the old day's counts in pastDays_, so a day that
 * comes round again goes on counting instead of repeating its draws. restoreCounts puts back the
 * counts of a saved day and forgets every other day. A script that gives a value skips both the
 * derivation and the count.
 */
#include "rules/random.h"

#include "rules/numeric.h"

#include <limits>

namespace rules {

RandomSource::RandomSource() { setCode(codeOfChance(5, 0)); }

void RandomSource::setCode(const GameCode& code)
{
    code_ = code;
    key_ = luckKey(code);
    hasToday_ = false;
    counts_ = {};
    todayInPast_ = -1;
    latest_ = 0;
    pastDays_.clear();
}

// Flipping the top bit of each 16-bit value makes negative years and days sort below positive ones
// in an unsigned compare: year -1 becomes 0x7FFF and year 0 becomes 0x8000.
std::uint32_t RandomSource::order(DrawDay day)
{
    // Year first, then day, each lifted out of its sign.
    return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(day.year) ^ 0x8000u) << 16) |
           (static_cast<std::uint16_t>(day.day) ^ 0x8000u);
}

void RandomSource::turnTo(DrawDay day)
{
    if (hasToday_ && today_ == day) return;
    // The day being left keeps its counts, either back in its old slot or as a new entry.
    if (hasToday_) {
        if (todayInPast_ >= 0)
            pastDays_[static_cast<std::size_t>(todayInPast_)].second = counts_;
        else
            pastDays_.emplace_back(order(today_), counts_);
    }
    const std::uint32_t at = order(day);
    counts_ = {};
    todayInPast_ = -1;
    // Only a day that is not later than every day drawn on can have been
    // drawn on before.
    if (hasToday_ && at <= latest_) {
        for (std::size_t i = 0; i < pastDays_.size(); ++i)
            if (pastDays_[i].first == at) {
                counts_ = pastDays_[i].second;
                todayInPast_ = static_cast<std::ptrdiff_t>(i);
                break;
            }
    }
    // latest_ only grows, so the search above is skipped for any day later than all before it.
    if (!hasToday_ || at > latest_) latest_ = at;
    hasToday_ = true;
    today_ = day;
}

double RandomSource::draw(Roll kind, DrawDay day)
{
    if (script_)
        if (const std::optional<double> scripted = script_()) return *scripted;
    turnTo(day);
    std::uint32_t& count = counts_[static_cast<std::size_t>(kind)];
    const double drawn = luckDraw(key_, order(day), static_cast<unsigned>(kind), count);
    // The count stops at its maximum instead of wrapping to 0, which would repeat the day's first
    // draws.
    if (count < std::numeric_limits<std::uint32_t>::max()) ++count;
    return drawn;
}

std::uint8_t RandomSource::rollU8(Roll kind, DrawDay day, int m)
{
    const double r = draw(kind, day);
    // Example: r = 0.5 and m = 15 give 8.5, which is stored as 8 (ties to even); a value that does
    // not fit gives 1.
    return tryStoreU8(r * m + 1).value_or(1);
}

std::int16_t RandomSource::rollI16(Roll kind, DrawDay day, int m)
{
    const double r = draw(kind, day);
    return tryStoreI16(r * m + 1).value_or(1);
}

DrawCounts RandomSource::countsOn(DrawDay day) const
{
    // This does not call turnTo, so asking changes no state; a day never drawn on gives all zeros.
    if (hasToday_ && today_ == day) return counts_;
    const std::uint32_t at = order(day);
    for (const auto& [past, counts] : pastDays_)
        if (past == at) return counts;
    return {};
}

void RandomSource::restoreCounts(DrawDay day, const DrawCounts& counts)
{
    // Every past day is dropped, and the saved day becomes both today and the latest day.
    pastDays_.clear();
    todayInPast_ = -1;
    hasToday_ = true;
    today_ = day;
    counts_ = counts;
    latest_ = order(day);
}

}  // namespace rules
