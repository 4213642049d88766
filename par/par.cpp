#include "par/par.h"

#include "par/luck.h"
#include "par/model.h"
#include "rules/game.h"
#include "rules/history.h"
#include "rules/identities.h"
#include "rules/recipe.h"
#include "rules/run_play.h"
#include "rules/still_models.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace par {
namespace {

using rules::recipe::kDealerPrice;
using rules::recipe::kLitersPerDealer;
using rules::recipe::kStreetPrice;

// ---- What lies ahead -------------------------------------------------------

// What the code's luck promises from each day on, worked out once: what a
// krona banked as a day begins grows to by the end, and what the sales from
// a day on can bring with so many dealers if liquor never lacks.
class Outlook {
public:
    Outlook(const Luck& luck, int days, const Options& options) : days_(days)
    {
        growth_.assign(static_cast<std::size_t>(days) + 1, 1.0);
        for (int i = days - 1; i >= 0; --i)
            growth_[static_cast<std::size_t>(i)] =
                growth_[static_cast<std::size_t>(i) + 1] * (options.banks ? luck.day[static_cast<std::size_t>(i)].growth : 1.0);
        if (options.largestStill <= 0) return;
        // No more dealers than the days that can find one, and one more: the
        // first rules let the first dealer be found any day (a refused
        // dealer sale moves the street sale's draw on).
        int most = 1;
        for (int i = 0; i < days; ++i) {
            const DayLuck& d = luck.day[static_cast<std::size_t>(i)];
            if (d.streetFindsDealer() || d.dealerFindsDealer()) ++most;
        }
        dealers_ = std::min(most, 32767);
        const bool firstRules = luck.code.rulesVersion < rules::kNoDrawsForNothing;
        sales_.assign((static_cast<std::size_t>(days) + 1) * static_cast<std::size_t>(dealers_ + 1), 0.0);
        for (int i = days - 1; i >= 0; --i) {
            const DayLuck& d = luck.day[static_cast<std::size_t>(i)];
            const double later = growth(i + 1);
            for (int n = 0; n <= dealers_; ++n) {
                double best = sales(i + 1, n);
                if (!d.raid()) {
                    const bool found = d.streetFindsDealer() || (firstRules && n == 0);
                    best = std::max(best, kStreetPrice * double(d.streetLiters) * later + sales(i + 1, n + found));
                }
                if (n > 0 && !d.dealFails(n))
                    best = std::max(best, double(kDealerPrice) * kLitersPerDealer * n * later +
                                              sales(i + 1, n + d.dealerFindsDealer()));
                sales_[index(i, n)] = best;
            }
        }
    }

    // What a krona in the best bank as day `day` begins is at the end.
    double growth(int day) const { return growth_[static_cast<std::size_t>(std::min(day, days_))]; }
    // The most the sales from day `day` on can bring, in kronor at the end.
    double sales(int day, int dealers) const
    {
        if (sales_.empty() || day >= days_) return 0;
        return sales_[index(day, dealers)];
    }

private:
    std::size_t index(int day, int dealers) const
    {
        return static_cast<std::size_t>(day) * static_cast<std::size_t>(dealers_ + 1) +
               static_cast<std::size_t>(std::clamp(dealers, 0, dealers_));
    }

    int days_;
    int dealers_ = 0;
    std::vector<double> growth_;
    std::vector<double> sales_;
};

// The fewest days from a first day's batch to a sale: it ferments, then a
// distilling run takes a day.
constexpr int kFirstSale = rules::recipe::kFermentDays + 1;

// The most a Monday's night can make of the worth w, however it is placed:
// each place filled best first with no more than grows to its ceiling (the
// rest of what would grow past it is lost), and a krona more in each bank
// (a balance rounds by half a krona at most, and Buffeln leaves a balance
// of one krona).
double mondayMost(const DayLuck& luck, double w)
{
    double grown = 0;
    for (const std::uint8_t place : luck.best) {
        const double factor = luck.ahead[place];
        const double room = factor > 1 ? kCeiling / factor : kCeiling;
        const double put = std::min(w, room);
        grown += put * factor + (place == 0 ? 0 : 1);
        w -= put;
    }
    return grown;
}

// An upper bound on the worth of any play, worked out day by day, each day
// the lesser of two bounds on the worth as it begins:
//   - without the ceilings: every krona in the best bank from the day it
//     comes, the sales as good as the day's luck allows with as many dealers
//     as earlier sales could have found and liquor never lacking, no sale
//     before the first batch could have been distilled and the cheapest
//     still paid for before the first sale; each balance rounded up by half
//     a krona every Monday. A krona at the end is worth 1/growth(day) as
//     the day begins, so the most the start and the sales so far can be
//     worth at the end bounds the worth on every day;
//   - with them: yesterday's bound made the most of by the night's banks,
//     and the most any sale could have brought that day added.
std::int64_t boundOf(const Luck& luck, int days, const Options& options)
{
    const Outlook outlook(luck, days, options);
    const bool sells = options.largestStill > 0;
    const bool firstRules = luck.code.rulesVersion < rules::kNoDrawsForNothing;
    const double still = rules::stillModels().front().price;
    const double start = 7000 * outlook.growth(0);
    // The most the start and the sales can be worth at the end, by the
    // dealers had: a play that has sold, by its dealers; one that has not.
    constexpr double kNone = -1e300;
    std::vector<double> sold(1, kNone);
    std::vector<double> next;
    double slack = 0;  // the Mondays' rounding so far, at the end's worth
    double capped = 7000;
    for (int i = 0; i <= days; ++i) {
        double free = start;
        for (const double value : sold) free = std::max(free, value);
        capped = std::min(capped, (free + slack) / outlook.growth(i));
        if (i == days) break;
        const DayLuck& d = luck.day[static_cast<std::size_t>(i)];
        const double later = outlook.growth(i + 1);
        const double street = d.raid() ? -1 : kStreetPrice * double(d.streetLiters);
        const auto dealerSale = [&](std::size_t n) {
            return n == 0 || d.dealFails(static_cast<long long>(n)) ? -1.0 : double(kDealerPrice) * kLitersPerDealer * double(n);
        };
        next.assign(std::min<std::size_t>(sold.size() + 1, 32768), kNone);
        const auto reach = [&](std::size_t n, double value) {
            n = std::min(n, next.size() - 1);
            next[n] = std::max(next[n], value);
        };
        double mostSale = 0;
        if (sells && i >= kFirstSale) {
            // The first sale: the still paid for by the day before.
            if (street >= 0) reach(d.streetFindsDealer() || firstRules, start - still * outlook.growth(i - 1) + street * later);
            for (std::size_t n = 0; n < sold.size(); ++n) {
                if (sold[n] == kNone) continue;
                reach(n, sold[n]);
                if (street >= 0) reach(n + (d.streetFindsDealer() || (firstRules && n == 0)), sold[n] + street * later);
                if (dealerSale(n) >= 0) reach(n + d.dealerFindsDealer(), sold[n] + dealerSale(n) * later);
                mostSale = std::max({mostSale, street, dealerSale(n)});
            }
            mostSale = std::max(mostSale, street);
            sold.swap(next);
        }
        if (d.mondayNext && options.banks) {
            capped = mondayMost(d, capped);
            slack += 1.5 * later;
        }
        capped = std::min(capped + mostSale, double(rules::kMostWorth));
    }
    if (!(capped < double(rules::kMostWorth))) return rules::kMostWorth;
    return static_cast<std::int64_t>(std::ceil(capped));
}

// ---- The search ------------------------------------------------------------

struct Step {
    std::int32_t parent = -1;  // the state of the day before, in its day's list
    DayPlan plan;
};

struct Node {
    State state;
    std::int32_t parent = 0;
    DayPlan plan;
    double promise = 0;
    std::uint64_t key = 0;
};

// Everything of a state but its money, liquor and mash: two states alike in
// it are compared by those three.
std::uint64_t keyOf(const State& s)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    const auto add = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 0x100000001b3ULL;
        hash ^= hash >> 29;
    };
    add(static_cast<std::uint64_t>(s.dealers));
    add(s.still);
    add(static_cast<std::uint64_t>(s.sugar));
    add(static_cast<std::uint64_t>(s.yeast));
    add(static_cast<std::uint64_t>(s.cabbage));
    add(s.batches);
    for (std::size_t i = 0; i < s.batches; ++i) {
        add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.queue[i].daysLeft)));
        add(static_cast<std::uint64_t>(s.queue[i].liters));
    }
    return hash;
}

bool sameKey(const State& a, const State& b)
{
    if (a.dealers != b.dealers || a.still != b.still || a.sugar != b.sugar || a.yeast != b.yeast ||
        a.cabbage != b.cabbage || a.batches != b.batches)
        return false;
    for (std::size_t i = 0; i < a.batches; ++i)
        if (!(a.queue[i] == b.queue[i])) return false;
    return true;
}

class Search {
public:
    Search(const Luck& luck, int days, const Options& options)
        : luck_(luck), days_(days), options_(options), outlook_(luck, days, options)
    {
        play_.banks = options.banks;
        play_.doubleChance = options.doubleChance;
        largestStill_ = std::clamp(options.largestStill, 0, 4);
        width_ = std::max(1, options.beamWidth);
    }

    // The best plan found, day by day; empty when stopped.
    std::vector<DayPlan> run(const std::stop_token& stop, std::uint64_t& states, std::int64_t& foreseen)
    {
        std::vector<Node> layer{Node{startState(), -1, DayPlan{}, 0, 0}};
        std::vector<Node> children;
        for (int day = 0; day < days_; ++day) {
            if (stop.stop_requested()) return {};
            children.clear();
            for (std::size_t p = 0; p < layer.size(); ++p) expand(layer[p], static_cast<std::int32_t>(p), day, children);
            states += children.size();
            keepBest(children, day + 1);
            std::vector<Step>& steps = steps_.emplace_back();
            steps.reserve(children.size());
            for (const Node& child : children) steps.push_back({child.parent, child.plan});
            layer.swap(children);
            if (options_.progress) options_.progress(day + 1, days_);
        }
        // The richest at the end.
        std::size_t best = 0;
        for (std::size_t i = 1; i < layer.size(); ++i)
            if (layer[i].state.purse.worth() > layer[best].state.purse.worth()) best = i;
        foreseen = layer[best].state.purse.worth();
        std::vector<DayPlan> plans(static_cast<std::size_t>(days_));
        auto at = static_cast<std::int32_t>(best);
        for (int day = days_ - 1; day >= 0; --day) {
            const Step& step = steps_[static_cast<std::size_t>(day)][static_cast<std::size_t>(at)];
            plans[static_cast<std::size_t>(day)] = step.plan;
            at = step.parent;
        }
        return plans;
    }

private:
    void tryPlan(const Node& node, std::int32_t parent, int day, const DayPlan& plan, std::vector<Node>& out)
    {
        Node child{node.state, parent, plan, 0, 0};
        if (playDay(child.state, luck_, day, plan, play_, nullptr)) out.push_back(child);
    }

    void expand(const Node& node, std::int32_t parent, int day, std::vector<Node>& out)
    {
        const State& s = node.state;
        const DayLuck& luck = luck_.day[static_cast<std::size_t>(day)];
        // The batches that may be started today.
        std::int32_t batchChoices[8] = {0};
        int batchCount = 1;
        if (largestStill_ > 0 && s.batches == 0) {
            const rules::StillModel* model = rules::stillModelRow(std::max<int>(s.still, 1));
            if (s.mash < model->fullLoad)
                for (const std::int32_t units : {1, 2, 4, 10})
                    batchChoices[batchCount++] = units;
        }
        for (int b = 0; b < batchCount; ++b) {
            const std::int32_t units = batchChoices[b];
            tryPlan(node, parent, day, {Work::Idle, 0, units}, out);
            if (s.liquor > 0 && !luck.raid()) tryPlan(node, parent, day, {Work::Street, 0, units}, out);
            if (s.liquor > 0 && s.dealers > 0 && !luck.dealFails(s.dealers))
                tryPlan(node, parent, day, {Work::Dealers, 0, units}, out);
            if (largestStill_ > 0 && s.mash >= rules::recipe::kMashPerLiquor)
                for (int model = std::max<int>(s.still, 1); model <= largestStill_; ++model)
                    tryPlan(node, parent, day, {Work::Distil, static_cast<std::uint8_t>(model == s.still ? 0 : model), units}, out);
        }
    }

    // What a state promises: its money grown to the end, and what its
    // sales could bring once it has liquor to sell.
    double promise(const State& s, int day) const
    {
        double value = static_cast<double>(s.purse.worth()) * outlook_.growth(day);
        if (largestStill_ <= 0) return value;
        int wait = 0;  // days before it can sell
        double cost = 0;
        if (s.liquor > 0) {
            wait = 0;
        } else if (s.mash >= rules::recipe::kMashPerLiquor) {
            wait = 1;
        } else if (s.batches > 0) {
            std::int32_t first = s.queue[0].daysLeft;
            for (std::size_t i = 1; i < s.batches; ++i) first = std::min(first, s.queue[i].daysLeft);
            wait = std::max(first, 1) + 1;
        } else {
            wait = kFirstSale;
            cost += 140;
        }
        if (s.liquor == 0 && s.still == 0) cost += rules::stillModels().front().price;
        return value - cost * outlook_.growth(day) + outlook_.sales(day + wait, s.dealers);
    }

    // Drops the states another beats in every figure, then keeps the most
    // promising.
    void keepBest(std::vector<Node>& nodes, int day)
    {
        for (Node& node : nodes) {
            node.key = keyOf(node.state);
            node.promise = promise(node.state, day);
        }
        std::vector<std::uint32_t> order(nodes.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            const Node& x = nodes[a];
            const Node& y = nodes[b];
            if (x.key != y.key) return x.key < y.key;
            if (x.state.purse.worth() != y.state.purse.worth()) return x.state.purse.worth() > y.state.purse.worth();
            if (x.state.liquor != y.state.liquor) return x.state.liquor > y.state.liquor;
            if (x.state.mash != y.state.mash) return x.state.mash > y.state.mash;
            return a < b;
        });
        std::vector<std::uint32_t> kept;
        kept.reserve(order.size());
        std::size_t group = 0;  // where the group of the same key begins in kept
        for (std::size_t k = 0; k < order.size(); ++k) {
            const Node& node = nodes[order[k]];
            if (k > 0 && nodes[order[k - 1]].key != node.key) group = kept.size();
            bool beaten = false;
            for (std::size_t j = group; j < kept.size() && !beaten; ++j) {
                const State& other = nodes[kept[j]].state;
                beaten = sameKey(other, node.state) && other.liquor >= node.state.liquor && other.mash >= node.state.mash;
            }
            if (!beaten) kept.push_back(order[k]);
        }
        const auto better = [&](std::uint32_t a, std::uint32_t b) {
            if (nodes[a].promise != nodes[b].promise) return nodes[a].promise > nodes[b].promise;
            return a < b;
        };
        if (kept.size() > static_cast<std::size_t>(width_)) {
            std::nth_element(kept.begin(), kept.begin() + width_, kept.end(), better);
            kept.resize(static_cast<std::size_t>(width_));
        }
        std::sort(kept.begin(), kept.end());
        std::vector<Node> next;
        next.reserve(kept.size());
        for (const std::uint32_t i : kept) next.push_back(nodes[i]);
        nodes.swap(next);
    }

    const Luck& luck_;
    int days_;
    const Options& options_;
    Outlook outlook_;
    Play play_;
    int largestStill_ = 4;
    int width_ = 1;
    std::vector<std::vector<Step>> steps_;
};

// ---- The run ---------------------------------------------------------------

// Plays the model's actions through the rules, as the screens would.
class Player : public Sink {
public:
    explicit Player(rules::RunPlay& game) : game_(game) {}

    void act(rules::Verb verb, long long number, long long amount) override
    {
        rules::Action action{verb, number, amount >= 0 ? QString::number(amount) : QString()};
        game_.playFromRun(action);
    }

private:
    rules::RunPlay& game_;
};

}  // namespace

std::int64_t bound(const rules::GameCode& code, const Options& options)
{
    const Luck luck = luckOf(code);
    const int days = options.days > 0 ? std::min(options.days, luck.days) : luck.days;
    return boundOf(luck, days, options);
}

Result solve(const rules::GameCode& code, int identity, const Options& options, std::stop_token stop)
{
    const auto began = std::chrono::steady_clock::now();
    Result result;
    const Luck luck = luckOf(code);
    const int days = options.days > 0 ? std::min(options.days, luck.days) : luck.days;
    result.bound = boundOf(luck, days, options);

    Search search(luck, days, options);
    const std::vector<DayPlan> plans = search.run(stop, result.states, result.foreseen);
    if (plans.empty() && days > 0) {
        result.cancelled = true;
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        return result;
    }

    identity = std::clamp(identity, 1, 4);
    rules::RunPlay game;
    game.begin(code, identity, QString::fromUtf16(rules::identityRow(identity).name));
    Player player(game);
    Play play;
    play.banks = options.banks;
    play.doubleChance = options.doubleChance;
    State state = startState();
    for (int day = 0; day < days; ++day) {
        playDay(state, luck, day, plans[static_cast<std::size_t>(day)], play, &player);
        const rules::Game& g = game.game();
        const bool atCeiling = g.neutralBalance == kCeiling || g.smulleBalance == kCeiling || g.mafiaBalance == kCeiling;
        if (atCeiling && result.ceilingDay == 0) result.ceilingDay = day + 1;
        if (rules::worthOf(g) == rules::kMostWorth && result.mostWorthDay == 0) result.mostWorthDay = day + 1;
    }
    result.run = rules::runOf(game.game());
    // A new game has an identity of chance; par's run takes one from its
    // code, so the same code always gives the same run file.
    result.run.gameId = static_cast<std::int64_t>(rules::luckKey(code) & ((1ULL << 39) - 1)) | 1;
    result.par = rules::worthOf(game.game());
    result.worth = game.game().history.worth;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return result;
}

}  // namespace par
