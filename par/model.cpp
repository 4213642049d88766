/*
 * Plays one day of the search's model on a State, in a fixed order: the customer, moving the money
 * to the banks, buying a still, starting a batch, buying cabbage, doubling the liquor, the day's
 * work, then the night's fermenting and the Monday settlement. The helpers share the State and its
 * Purse by reference and change them in place. Each action is told to the Sink, when there is one,
 * before it changes the state, so a game played beside the model gets the same actions in the same
 * order.
 */
#include "par/model.h"

#include "rules/bank_rules.h"
#include "rules/goods.h"
#include "rules/numeric.h"
#include "rules/odds.h"
#include "rules/recipe.h"
#include "rules/still_models.h"

#include <algorithm>
#include <cmath>

namespace par {
namespace {

using rules::Verb;
using rules::clampI32;
using rules::clampI16;

// With no sink nothing is told, which is how the search plays silently; the default amount of -1
// means the verb carries none.
void tell(Sink* sink, Verb verb, long long number = 0, long long amount = -1)
{
    if (sink) sink->act(verb, number, amount);
}

// ---- The money -------------------------------------------------------------

void withdraw(Purse& purse, int bank, std::int32_t amount, Sink* sink)
{
    // The bank is chosen before the amount is told. Nothing here checks the balances: callers cap
    // the amount by the balance and by the hand's room.
    tell(sink, Verb::Bank, bank);
    tell(sink, Verb::Withdraw, 0, amount);
    purse.at[static_cast<std::size_t>(bank)] -= amount;
    purse.at[0] += amount;
}

void deposit(Purse& purse, int bank, std::int32_t amount, Sink* sink)
{
    tell(sink, Verb::Bank, bank);
    tell(sink, Verb::Deposit, 0, amount);
    purse.at[0] -= amount;
    purse.at[static_cast<std::size_t>(bank)] += amount;
}

// Moves the money to where it grows most by the Monday ahead: the best
// place first, with no more than grows to its ceiling (what would grow past
// it is lost), then the next; what is left over once every place has had
// that tops them up, best first. Every move goes through the hand, which
// holds no more than its ceiling either.
void settle(Purse& purse, const DayLuck& luck, Sink* sink)
{
    std::array<std::int32_t, 4> target{};
    // The sum of the four 32-bit balances is taken in 64 bits so that it cannot overflow.
    std::int64_t left = purse.worth();
    for (const std::uint8_t place : luck.best) {
        const double factor = luck.ahead[place];
        // A place whose factor is over 1 takes only what grows to its ceiling: a factor of 2 gives
        // a room of floor(2147483647 / 2) = 1073741823. The hand and a bank Buffeln empties
        // (factor 0) may take a full ceiling.
        const auto room = factor > 1 ? static_cast<std::int32_t>(std::floor(kCeiling / factor)) : kCeiling;
        target[place] = static_cast<std::int32_t>(std::min<std::int64_t>(left, room));
        left -= target[place];
    }
    // The first pass may leave money over. This pass adds it back, best place first, each up to
    // its ceiling.
    for (const std::uint8_t place : luck.best) {
        const auto more = static_cast<std::int32_t>(std::min<std::int64_t>(left, kCeiling - target[place]));
        target[place] += more;
        left -= more;
    }
    // Deposits come first because they only spend what is in hand. Withdrawals are limited by the
    // hand's room, so one round may not reach the target. The loop stops as soon as the purse
    // matches the target, or after 8 rounds.
    for (int round = 0; round < 8 && purse.at != target; ++round) {
        for (int bank = 1; bank <= 3; ++bank) {
            const auto b = static_cast<std::size_t>(bank);
            const std::int32_t amount = std::min(target[b] - purse.at[b], purse.at[0]);
            if (amount > 0) deposit(purse, bank, amount, sink);
        }
        for (int bank = 1; bank <= 3; ++bank) {
            const auto b = static_cast<std::size_t>(bank);
            const std::int32_t amount = std::min(purse.at[b] - target[b], kCeiling - purse.at[0]);
            if (amount > 0) withdraw(purse, bank, amount, sink);
        }
    }
}

// Brings the cost into hand, taken from where it would grow least.
bool fetch(Purse& purse, const DayLuck& luck, long long cost, const Play& play, Sink* sink)
{
    // A hand that already covers the cost never touches the banks, even when banking is off.
    if (purse.at[0] >= cost) return true;
    if (!play.banks || purse.worth() < cost) return false;
    // The ranking is walked from its end, so money leaves the place where it grows least first.
    // The hand (place 0) is skipped. Each withdrawal is capped by the shortfall, by the balance
    // and by the hand's room.
    for (auto place = luck.best.rbegin(); place != luck.best.rend() && purse.at[0] < cost; ++place) {
        if (*place == 0) continue;
        const auto amount = static_cast<std::int32_t>(
            std::min<long long>({cost - purse.at[0], purse.at[*place], kCeiling - purse.at[0]}));
        if (amount > 0) withdraw(purse, *place, amount, sink);
    }
    return purse.at[0] >= cost;
}

// A purchase at the supply shop of a whole amount.
bool buy(State& state, const DayLuck& luck, rules::GoodIndex good, std::int32_t amount, const Play& play, Sink* sink)
{
    if (amount <= 0) return true;
    // The cost is taken in long long so that a large amount times the price cannot overflow 32
    // bits.
    const long long cost = static_cast<long long>(amount) * rules::goods()[good].price;
    if (!fetch(state.purse, luck, cost, play, sink)) return false;
    // The table is indexed by the good, so its order follows the goods' indices.
    static constexpr Verb kVerbs[] = {Verb::BuySugar, Verb::BuyYeast, Verb::BuyCabbage};
    tell(sink, kVerbs[good], 0, amount);
    state.purse.at[0] = static_cast<std::int32_t>(state.purse.at[0] - cost);
    std::int32_t& stock = good == rules::Sugar ? state.sugar : good == rules::Yeast ? state.yeast : state.cabbage;
    stock = rules::storeI32(static_cast<double>(amount) + stock);
    return true;
}

// The Monday night's bank event and interest (rules/bank_rules.cpp).
void monday(Purse& purse, const DayLuck& luck)
{
    using namespace rules::settlement;
    std::int32_t& neutral = purse.at[1];
    std::int32_t& smulle = purse.at[2];
    std::int32_t& mafia = purse.at[3];
    const int roll = luck.bankRoll;
    // Each bank is changed only when its balance is over 1; balances of 0 or 1 stay as they are
    // and earn no interest.
    if (roll >= kMafiaTakesFirst && roll <= kMafiaTakesLast) {
        if (mafia > 1) mafia = 0;
    } else if (roll == kSmulleDoubles) {
        if (smulle > 1) smulle = clampI32(2LL * smulle);
    } else if (roll >= kSmulleHalvesFirst && roll <= kSmulleHalvesLast) {
        if (smulle > 1) smulle /= 2;
    }
    // Buffeln's interest is worked out in Currency and then rounded to whole kronor.
    if (mafia > 1)
        mafia = clampI32((rules::Currency::fromWhole(mafia) + luck.mafiaRate * mafia).roundToWhole());
    const auto withInterest = [](std::int32_t balance, double rate) {
        // Rounds half to even: a balance of 103 at a rate of 0.5 gives 154.5, which becomes 154.
        return rules::clampTo<std::int32_t>(rules::roundHalfEven(balance + balance * rate));
    };
    if (neutral > 1) neutral = withInterest(neutral, kNeutralInterest);
    if (smulle > 1) smulle = withInterest(smulle, kSmulleInterest);
}

// ---- The mash --------------------------------------------------------------

void deliver(State& state, std::size_t index)
{
    // The sum is clamped to 32 bits.
    state.mash = clampI32(static_cast<long long>(state.mash) + state.queue[index].liters);
}

void finish(State& state, std::size_t index)
{
    deliver(state, index);
    // Later batches shift down by one, so the queue stays oldest first.
    for (std::size_t i = index + 1; i < state.batches; ++i) state.queue[i - 1] = state.queue[i];
    --state.batches;
}

// The night's count-down of the batches (rules/ferment_queue.cpp).
void ferment(State& state)
{
    const std::size_t n = state.batches;
    if (n == 0) return;
    // A lone batch finishes once its count reaches zero or below.
    if (n == 1) {
        if (--state.queue[0].daysLeft <= 0) finish(state, 0);
        return;
    }
    if (n == 2) {
        // With two batches, the newer one reaching zero delivers both and empties the queue.
        // Otherwise the older one finishes only when its count drops below zero.
        if (--state.queue[1].daysLeft <= 0) {
            deliver(state, 1);
            deliver(state, 0);
            state.batches = 0;
            return;
        }
        if (--state.queue[0].daysLeft < 0) finish(state, 0);
        return;
    }
    // With three or more batches, the queue is walked newest first, so removing batch i never
    // moves a batch not yet visited. Here only a count of exactly zero finishes a batch.
    for (std::size_t i = n; i-- > 0;)
        if (--state.queue[i].daysLeft == 0) finish(state, i);
}

// The mash room: the batch the stocks make, started when there is room.
void startBatch(State& state, Sink* sink)
{
    using namespace rules::recipe;
    // The sugar is rounded half to even to whole units. Only as many units as the yeast also
    // covers are made.
    const long long units = clampI32(static_cast<long long>(rules::roundHalfEven(state.sugar / double(kSugarPerBatch))));
    const long long made = std::max(0LL, std::min<long long>(units, state.yeast / kYeastPerBatch));
    const std::int32_t yield = clampI32(kLitersPerBatch * made);
    // Nothing is started when the yield is under 1 liter or when the queue is full.
    if (yield < 1 || state.batches >= kMostBatches) return;
    tell(sink, Verb::Mash);
    // The sugar left is counted in whole units that were not made, so any part of a unit is
    // dropped.
    state.sugar = std::max(clampI32(kSugarPerBatch * (units - made)), 0);
    state.yeast = std::max(clampI32(state.yeast - kYeastPerBatch * made), 0);
    state.queue[state.batches++] = {kFermentDays, yield};
}

// ---- The day's work --------------------------------------------------------

void distil(State& state, const rules::StillModel& model)
{
    using rules::recipe::kMashPerLiquor;
    // Only mash strictly over the full load makes a full run. Otherwise all the mash is turned
    // into liquor at kMashPerLiquor per liter, and the remainder is cleared.
    if (state.mash > model.fullLoad) {
        state.liquor = clampI32(static_cast<long long>(state.liquor) + model.fullOutput);
        state.made = clampI32(static_cast<long long>(state.made) + model.fullOutput);
        state.mash -= model.fullLoad;
    } else {
        state.liquor = clampI32(static_cast<long long>(state.liquor) + state.mash / kMashPerLiquor);
        state.made = clampI32(static_cast<long long>(state.made) + state.mash / kMashPerLiquor);
        state.mash = 0;
    }
    state.cabbage = clampI32(static_cast<long long>(state.cabbage) - model.cabbage);
}

void streetSale(State& state, const DayLuck& luck)
{
    // Sells the smaller of the stock and the day's street liters.
    const std::int32_t sold = std::min<std::int32_t>(state.liquor, luck.streetLiters);
    state.purse.at[0] = clampI32(state.purse.at[0] + static_cast<long long>(rules::recipe::kStreetPrice) * sold);
    state.liquor -= sold;
    state.sold = clampI32(static_cast<long long>(state.sold) + sold);
    if (luck.streetFindsDealer()) state.dealers = clampI16(state.dealers + 1LL);
}

void dealerSale(State& state, const DayLuck& luck)
{
    using namespace rules::recipe;
    const long long liquor = state.liquor;
    // Each dealer wants kLitersPerDealer. When there is too little liquor, all of it is sold at
    // the dealer price.
    const long long wanted = static_cast<long long>(kLitersPerDealer) * state.dealers;
    if (liquor >= wanted) {
        state.liquor = clampI32(liquor - wanted);
        state.purse.at[0] = clampI32(state.purse.at[0] + kDealerPrice * wanted);
    } else {
        state.purse.at[0] = clampI32(state.purse.at[0] + liquor * kDealerPrice);
        state.liquor = 0;
    }
    // Liters sold are measured as the stock before the sale minus the stock after it.
    state.sold = clampI32(state.sold + (liquor - state.liquor));
    if (luck.dealerFindsDealer()) state.dealers = clampI16(state.dealers + 1LL);
}

}  // namespace

State startState()
{
    State state;
    // A game starts with 7000 kronor in hand and empty banks.
    state.purse.at[0] = 7000;
    return state;
}

std::int32_t sugarFor(std::int32_t units)
{
    using rules::recipe::kSugarPerBatch;
    // Starts half a batch below units batches of sugar and steps up one hg at a time. For example,
    // if kSugarPerBatch were 10 and units 3, it would start at 25, which rounds to 2, and return
    // 26, which rounds to 3.
    std::int32_t sugar = kSugarPerBatch * units - kSugarPerBatch / 2;
    while (rules::roundHalfEven(sugar / double(kSugarPerBatch)) < units) ++sugar;
    return sugar;
}

bool playDay(State& state, const Luck& luck, int day, const DayPlan& plan, const Play& play, Sink* sink)
{
    const DayLuck& today = luck.day[static_cast<std::size_t>(day)];
    Purse& purse = state.purse;

    // The customer waits as the day begins: the money goes to the banks
    // first.
    if (today.customer) {
        // Settling first leaves in hand only what no bank can take. The player runs only when
        // there is money to save and running does not kill; otherwise the hand is emptied.
        if (play.banks) settle(purse, today, sink);
        if (purse.at[0] > 0 && !today.runDeadly) {
            tell(sink, Verb::Run);
        } else {
            tell(sink, Verb::Give);
            purse.at[0] = 0;
        }
    }
    // Settles again after the customer, so money kept by running is banked too.
    if (play.banks) settle(purse, today, sink);

    // A still is bought only when the plan names one other than the one owned.
    if (plan.still != 0 && plan.still != state.still) {
        const rules::StillModel* model = rules::stillModelRow(plan.still);
        if (!model || !fetch(purse, today, model->price, play, sink)) return false;
        tell(sink, Verb::Still, plan.still);
        purse.at[0] -= model->price;
        state.still = plan.still;
    }
    if (plan.batchUnits > 0) {
        if (state.batches >= rules::recipe::kMostBatches) return false;
        const std::int32_t sugar = sugarFor(plan.batchUnits);
        // Buying can only add sugar, so a stock already above the batch's sugar cannot match the
        // plan.
        if (state.sugar > sugar) return false;
        if (!buy(state, today, rules::Sugar, sugar - state.sugar, play, sink)) return false;
        // buy treats an amount of zero or less as done, so yeast already in stock is used first.
        if (!buy(state, today, rules::Yeast, plan.batchUnits - state.yeast, play, sink)) return false;
        startBatch(state, sink);
    }
    const rules::StillModel* model = rules::stillModelRow(state.still);
    if (plan.work == Work::Distil) {
        // Distilling needs a still and at least one liter's worth of mash.
        if (!model || state.mash < rules::recipe::kMashPerLiquor) return false;
        if (!buy(state, today, rules::Cabbage, model->cabbage - state.cabbage, play, sink)) return false;
    }

    // Doubling comes before the work, so the day's sale sells the doubled stock. It stops once the
    // liquor reaches the ceiling.
    if (play.doubleChance && state.liquor > 0)
        for (int i = 0; i < today.doubleWins && state.liquor < kCeiling; ++i) {
            tell(sink, Verb::Double);
            state.liquor = clampI32(2LL * state.liquor);
        }

    switch (plan.work) {
    case Work::Idle: tell(sink, Verb::Day, 1); break;
    case Work::Distil:
        tell(sink, Verb::Distil);
        distil(state, *model);
        break;
    case Work::Street:
        // A refused or spoiled sale returns false, and the search drops that plan.
        if (state.liquor == 0 || today.raid()) return false;
        tell(sink, Verb::Street);
        streetSale(state, today);
        break;
    case Work::Dealers:
        if (state.liquor == 0 || state.dealers == 0 || today.dealFails(state.dealers)) return false;
        tell(sink, Verb::Dealers);
        dealerSale(state, today);
        break;
    }

    // The night.
    ferment(state);
    if (today.mondayNext) monday(purse, today);
    return true;
}

}  // namespace par
