#include "par/luck.h"

#include "rules/bank_rules.h"
#include "rules/odds.h"
#include "rules/random.h"

#include <algorithm>

namespace par {
namespace {

// Draws of a code at any day, kind and count, as the game's random source
// makes them.
class Draws {
public:
    explicit Draws(const rules::GameCode& code) { source_.setCode(code); }

    double draw(rules::Roll kind, rules::DrawDay day, std::uint32_t count = 0)
    {
        at(kind, day, count);
        return source_.draw(kind, day);
    }
    std::uint8_t rollU8(rules::Roll kind, rules::DrawDay day, int sides, std::uint32_t count = 0)
    {
        at(kind, day, count);
        return source_.rollU8(kind, day, sides);
    }
    std::int16_t rollI16(rules::Roll kind, rules::DrawDay day, int sides, std::uint32_t count = 0)
    {
        at(kind, day, count);
        return source_.rollI16(kind, day, sides);
    }

private:
    void at(rules::Roll kind, rules::DrawDay day, std::uint32_t count)
    {
        rules::DrawCounts counts{};
        counts[static_cast<std::size_t>(kind)] = count;
        source_.restoreCounts(day, counts);
    }

    rules::RandomSource source_;
};

constexpr int kMostDoubles = 32;

// What a krona in each place becomes on a Monday's night of the roll and
// rate given: the money in hand stays, NeutralBanken adds its interest,
// SmulleBanken may double or halve first, Buffeln may take everything.
std::array<double, 4> mondayFactors(int bankRoll, rules::Currency mafiaRate)
{
    using namespace rules::settlement;
    double smulle = 1;
    if (bankRoll == kSmulleDoubles) smulle = 2;
    if (bankRoll >= kSmulleHalvesFirst && bankRoll <= kSmulleHalvesLast) smulle = 0.5;
    const bool taken = bankRoll >= kMafiaTakesFirst && bankRoll <= kMafiaTakesLast;
    return {1.0, 1 + kNeutralInterest, smulle * (1 + kSmulleInterest), taken ? 0.0 : 1 + mafiaRate.toDouble()};
}

}  // namespace

bool DayLuck::raid() const { return police == rules::odds::kPoliceRoll; }

bool DayLuck::streetFindsDealer() const { return streetDealer < rules::odds::kStreetNewDealerBelow; }

bool DayLuck::dealFails(long long dealers) const
{
    using namespace rules::odds;
    return dealerRoll < kDealerFailsBelow || (dealers >= kBigNetwork && dealerRoll < kBigNetworkFailsBelow);
}

bool DayLuck::dealerFindsDealer() const { return dealerNew < rules::odds::kDealerNewDealerBelow; }

Luck luckOf(const rules::GameCode& code)
{
    using rules::Roll;
    namespace odds = rules::odds;
    Luck luck;
    luck.code = code;
    luck.days = 365 * rules::codeYears(code.years);
    luck.day.resize(static_cast<std::size_t>(luck.days));
    Draws draws(code);
    // The first rules drew the street sale's new dealer as the dealer sale's.
    const Roll streetDealerKind = code.rulesVersion >= rules::kNoDrawsForNothing ? Roll::StreetDealer : Roll::Dealers;
    for (int i = 0; i < luck.days; ++i) {
        DayLuck& d = luck.day[static_cast<std::size_t>(i)];
        const rules::DrawDay today{yearOf(i), dayOf(i)};
        d.police = draws.rollU8(Roll::Police, today, odds::kStreetRollSides);
        d.streetDealer = draws.rollU8(streetDealerKind, today, odds::kNewDealerSides);
        d.streetLiters = draws.rollU8(Roll::StreetSale, today, odds::kStreetLitersSides);
        d.dealerRoll = draws.rollU8(Roll::Dealers, today, odds::kDealerRollSides, 0);
        d.dealerNew = draws.rollU8(Roll::Dealers, today, odds::kNewDealerSides, 1);
        while (d.doubleWins < kMostDoubles &&
               draws.rollU8(Roll::DoubleChance, today, odds::kDoubleSides, d.doubleWins) <= odds::kDoubleWinsUpTo)
            ++d.doubleWins;
        // The customer is rolled after the advance into the day; the first
        // day has none.
        if (i > 0) {
            d.customer = draws.rollI16(Roll::Customer, today, odds::kDangerSides) == odds::kDangerRoll;
            d.runDeadly = draws.rollU8(Roll::Running, today, odds::kRunSides) == odds::kDeathRoll;
        }
        // The night: the day turns first, the year only after the banks
        // (the last day of a year draws them on its day 366).
        const rules::DrawDay night{today.year, static_cast<std::int16_t>(today.day + 1)};
        const int weekday = code.firstWeekday;
        d.mondayNext = weekday < rules::kNoWeekday && (weekday + i + 1) % 7 == 0;
        d.bankRoll = rules::clampTo<std::uint8_t>(
            rules::floorOf(draws.draw(Roll::BankRoll, night) * rules::settlement::kBankRollSides + 1));
        d.mafiaRate = rules::Currency::fromDouble(draws.draw(Roll::MafiaRate, night) *
                                                      rules::settlement::kMafiaRateSpread +
                                                  rules::settlement::kMafiaRateLowest);
    }
    std::array<double, 4> ahead{1, 1, 1, 1};
    for (int i = luck.days - 1; i >= 0; --i) {
        DayLuck& d = luck.day[static_cast<std::size_t>(i)];
        if (d.mondayNext) {
            ahead = mondayFactors(d.bankRoll, d.mafiaRate);
            d.growth = *std::max_element(ahead.begin(), ahead.end());
        }
        d.ahead = ahead;
        std::stable_sort(d.best.begin(), d.best.end(),
                         [&](std::uint8_t a, std::uint8_t b) { return ahead[a] > ahead[b]; });
    }
    return luck;
}

}  // namespace par
