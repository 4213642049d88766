// Par (par/par.h): the run it finds verifies and ends at par, it beats the
// strategies a player would try, and on short games it finds the best there
// is, as a search through every choice finds it.
#include "support/codes.h"
#include "support/recorded_games.h"

#include "par/par.h"
#include "player_files/run_file.h"
#include "player_files/runs.h"
#include "rules/bank_rules.h"
#include "rules/display.h"
#include "rules/game_rules.h"
#include "rules/history.h"
#include "rules/production_rules.h"
#include "rules/trade_rules.h"
#include "tools/replay/replay.h"

#include <gtest/gtest.h>
#include <functional>
#include <limits>
#include <map>
#include <stop_token>

namespace {

namespace runs = player_files::runs;

// The top of a balance's field, where it grows no more.
constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

TEST(Par, TheRunVerifiesAndEndsAtPar)
{
    // One year, three years, and five years of the first rules.
    for (const char* text : {"4GD6A-SRKKS", "4ARUX-6CE8Z", "33FHX-SZQFQ"}) {
        SCOPED_TRACE(text);
        const rules::GameCode code = codeOf(text);
        const par::Result result = par::solve(code, 3);
        const runs::Verification verification = runs::verify(result.run);
        EXPECT_EQ(verification.verdict, runs::Verdict::Verified);
        EXPECT_EQ(result.run.end.outcome, rules::RunOutcome::Ended);
        EXPECT_EQ(result.run.end.worth, result.par);
        EXPECT_EQ(verification.end.worth, result.par);
        EXPECT_EQ(result.run.identity, 3);
        EXPECT_EQ(result.run.code, code);
        // What the search foresaw is what the rules made of it.
        EXPECT_EQ(result.foreseen, result.par);
        ASSERT_EQ(result.worth.size(), 365u * rules::codeYears(code.years));
        EXPECT_EQ(result.worth, verification.worth);
        EXPECT_EQ(result.worth.back(), result.par);
        EXPECT_GT(result.par, 7000);
        EXPECT_LE(result.par, result.bound);
        EXPECT_GT(result.states, 0u);
        EXPECT_FALSE(result.cancelled);
        // Its run file reads back as the same run.
        const player_files::run_files::Reading reading =
            player_files::run_files::read(player_files::run_files::write(result.run));
        ASSERT_TRUE(reading.run);
        EXPECT_EQ(*reading.run, result.run);
    }
}

TEST(Par, TheSameCodeGivesTheSameParAndRun)
{
    const rules::GameCode code = codeOf("4HGKT-WTTQ7");
    const par::Result first = par::solve(code, 1);
    const par::Result second = par::solve(code, 1);
    EXPECT_EQ(first.par, second.par);
    EXPECT_EQ(first.run, second.run);
    EXPECT_EQ(first.states, second.states);
}

// ---- Strategies a player would try -----------------------------------------

// A steady producer: the cheapest still, a batch of mash every day, a
// distilling run, a street sale and a dealer sale in turn, the money in
// NeutralBanken once a week; the customer is given what is in hand.
QString steadyProducer()
{
    QString text = QStringLiteral("customer give\nstill 1\n");
    for (int day = 0; day < 5 * 365; ++day) {
        text += QStringLiteral("buy sugar 60\nbuy yeast 1\nbuy cabbage 1\nmash\n");
        text += day % 3 == 0 ? QStringLiteral("distil\n") : day % 3 == 1 ? QStringLiteral("street\n") : QStringLiteral("dealers\n");
        if (day % 7 == 6) text += QStringLiteral("bank 1\ndeposit all\n");
    }
    return text + QStringLiteral("day 2000\n");
}

// Savers: everything in one bank from the first day.
QString saver(int bank) { return QStringLiteral("customer give\nbank %1\ndeposit all\nday 2000\n").arg(bank); }

std::int64_t worthOfPlay(const rules::GameCode& code, const QString& text)
{
    replay::Reading reading = replay::readPlan(text);
    EXPECT_TRUE(reading.error.isEmpty()) << reading.error.toStdString();
    reading.plan.code = code;
    replay::Replay game(reading.plan);
    game.playAll();
    EXPECT_TRUE(game.ended());
    return rules::worthOf(game.game());
}

TEST(Par, BeatsEveryStrategyTheTestsHold)
{
    struct Strategy {
        const char* name;
        QString text;
    };
    const std::vector<Strategy> everywhere{
        {"steady producer", steadyProducer()},
        {"saver in SmulleBanken", saver(2)},
        {"saver in NeutralBanken", saver(1)},
    };
    struct Case {
        const char* code;
        std::vector<Strategy> strategies;
    };
    const Case cases[] = {
        {"4GD6A-SRKKS", everywhere},
        {"4HGKT-WTTQ7", everywhere},
        {"4GD6A-TKFWK", everywhere},
        {"4ARUX-6CE8Z", everywhere},
        // The recorded five-year games, each on its own code.
        {"33FHX-SZQFQ", {{"recorded five years", replayText("five_years.actions")}, everywhere[0]}},
        {"43FHX-SZQFT", {{"recorded five years, current rules", replayText("five_years_2.actions")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const rules::GameCode code = codeOf(c.code);
        const par::Result result = par::solve(code, 1);
        for (const Strategy& strategy : c.strategies) {
            const std::int64_t worth = worthOfPlay(code, strategy.text);
            EXPECT_GE(result.par, worth) << strategy.name;
            EXPECT_GE(result.bound, worth) << strategy.name;
        }
    }
}

// ---- Short games searched through every choice -----------------------------

// A game played on the rules alone, with what its screens would show.
struct Branch : rules::Display {
    rules::Game game;
    bool waiting = false;
    bool dead = false;

    Branch() = default;
    Branch(const Branch& other) : rules::Display(), game(other.game), waiting(other.waiting), dead(other.dead)
    {
        game.setDisplay(this);
    }
    Branch& operator=(const Branch&) = delete;

    void openCustomer() override { waiting = true; }
    void closeCustomer() override { waiting = false; }
    void customerKilled() override { dead = true; }
    long long dayNumber() const { return game.year * 1000LL + game.day; }
};

Branch begun(const rules::GameCode& code)
{
    rules::RunPlay play;
    play.begin(code, 1, QStringLiteral("Snok"));
    Branch branch;
    branch.game = play.game();
    branch.game.setDisplay(&branch);
    return branch;
}

// The best worth a game can have once `days` days are played, trying every
// answer to the customer and every work of each day, with what comes
// before the work each day tried every way the callback gives.
class Exhaustive {
public:
    using Before = std::function<void(const Branch&, int day, const std::function<void(Branch&)>& next)>;
    // With `sales`, a day's work is any of the four; without, only the day
    // itself.
    Exhaustive(int days, bool sales, Before before) : days_(days), sales_(sales), before_(std::move(before)) {}

    std::int64_t best(const Branch& start)
    {
        search(start, 0);
        return best_;
    }

private:
    void search(const Branch& branch, int day)
    {
        if (branch.dead) return;
        if (day == days_) {
            best_ = std::max(best_, rules::worthOf(branch.game));
            return;
        }
        if (branch.waiting) {
            Branch gave(branch);
            rules::giveMoneyAway(gave.game);
            search(gave, day);
            Branch ran(branch);
            rules::runAway(ran.game);
            search(ran, day);
            return;
        }
        before_(branch, day, [&](Branch& ready) { works(ready, day); });
    }

    // Each work that takes the day.
    void works(const Branch& branch, int day)
    {
        const std::function<void(rules::Game&)> kinds[] = {
            [](rules::Game& g) { rules::nextDay(g); },
            [](rules::Game& g) { rules::streetSale(g); },
            [](rules::Game& g) { rules::dealerSale(g); },
            [](rules::Game& g) {
                // The cheapest still, bought when it is first needed, and a
                // kilo of cabbage.
                if (g.stillModel == 0) rules::buyStillOnShow(g);
                if (g.cabbage < 1) rules::buyGood(g, rules::Cabbage, QStringLiteral("1"));
                rules::distil(g);
            },
        };
        for (const auto& work : kinds) {
            if (!sales_ && &work != &kinds[0]) break;
            Branch next(branch);
            work(next.game);
            if (next.dayNumber() != branch.dayNumber()) search(next, day + 1);
        }
    }

    int days_;
    bool sales_;
    Before before_;
    std::int64_t best_ = 0;
};

// Every number of double chances in a row that do not lose the liquor.
void everyDouble(const Branch& branch, const std::function<void(Branch&)>& next)
{
    Branch doubled(branch);
    for (;;) {
        Branch now(doubled);
        next(now);
        if (doubled.game.liquor == 0 || doubled.game.liquor == kTop) return;
        rules::doubleChance(doubled.game);
        if (doubled.game.liquor == 0) return;
    }
}

// The least sugar (hg) the mash room makes a batch of `units` of, tried
// one hectogram at a time.
int leastSugar(int units)
{
    static std::map<int, int> known;
    if (const auto found = known.find(units); found != known.end()) return found->second;
    rules::Game trial;
    for (int sugar = 1; sugar <= 60 * units; ++sugar) {
        trial.sugar = sugar;
        trial.yeast = units;
        rules::workOutBatch(trial);
        if (trial.mashYield == 20 * units) return known[units] = sugar;
    }
    return known[units] = 60 * units;
}

// A batch of `units`, its sugar and yeast bought for it.
bool startBatch(rules::Game& game, int units)
{
    const int sugar = leastSugar(units);
    if (game.money < 2 * sugar + 20 * units) return false;
    rules::buyGood(game, rules::Sugar, QString::number(sugar));
    rules::buyGood(game, rules::Yeast, QString::number(units));
    rules::workOutBatch(game);
    rules::startFermentation(game);
    return true;
}

TEST(Par, EqualsTheBestAShortGameCanDo)
{
    // Making and selling, with the money in hand: twenty days (the first
    // sales are on the sixteenth), the cheapest still, a batch of 1, 2, 4 or
    // 10 whenever none ferments and the mash would not fill the still, any
    // number of double chances a day.
    const Exhaustive::Before production = [](const Branch& branch, int, const std::function<void(Branch&)>& next) {
        everyDouble(branch, next);
        if (!branch.game.queue.empty() || branch.game.mash >= 20) return;
        for (const int units : {1, 2, 4, 10}) {
            Branch batch(branch);
            if (startBatch(batch.game, units)) everyDouble(batch, next);
        }
    };
    // Saving: five weeks of days with all the money in one place, any place
    // chosen anew for each week.
    const Exhaustive::Before saving = [](const Branch& branch, int day, const std::function<void(Branch&)>& next) {
        if (day > 0 && branch.game.weekday != QStringLiteral("Måndag")) {
            Branch same(branch);
            next(same);
            return;
        }
        for (int place = 0; place <= 3; ++place) {
            Branch moved(branch);
            for (int bank = 0; bank < 3; ++bank) {
                rules::openBank(moved.game, bank);
                rules::withdrawAll(moved.game);
            }
            if (place > 0) {
                rules::openBank(moved.game, place - 1);
                rules::depositAll(moved.game);
            }
            next(moved);
        }
    };
    struct Case {
        const char* what;
        const char* code;
        par::Options options;
        Exhaustive::Before before;
    };
    par::Options making;
    making.days = 20;
    making.banks = false;
    making.largestStill = 1;
    par::Options banking;
    banking.days = 35;
    banking.largestStill = 0;
    const Case cases[] = {
        {"making", "4GD6A-SRKKS", making, production},
        {"making", "4HGKT-WTTQ7", making, production},
        {"banking", "4GD6A-SRKKS", banking, saving},
        {"banking", "4ARUX-826MN", banking, saving},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.code);
        const rules::GameCode code = codeOf(c.code);
        Exhaustive exhaustive(c.options.days, c.options.largestStill > 0, c.before);
        const std::int64_t best = exhaustive.best(begun(code));
        const par::Result result = par::solve(code, 1, c.options);
        EXPECT_EQ(result.par, best);
        EXPECT_EQ(result.foreseen, result.par);
        EXPECT_EQ(result.worth.size(), static_cast<std::size_t>(c.options.days));
        EXPECT_EQ(runs::verify(result.run).verdict, runs::Verdict::Verified);
        EXPECT_LE(result.par, result.bound);
    }
}

// ---- The ceiling and the worker thread --------------------------------------

TEST(Par, CountsTheDayABalanceMeetsItsCeiling)
{
    const par::Result result = par::solve(codeOf("4GD6A-TKFWK"), 1);
    ASSERT_GT(result.ceilingDay, 1);
    runs::RunWatch watch(result.run);
    const auto atCeiling = [](const rules::Game& g) {
        return g.neutralBalance == kTop || g.smulleBalance == kTop || g.mafiaBalance == kTop;
    };
    for (int day = 1; day < result.ceilingDay; ++day) {
        ASSERT_TRUE(watch.stepDay());
        ASSERT_FALSE(atCeiling(watch.game())) << day;
    }
    ASSERT_TRUE(watch.stepDay());
    EXPECT_TRUE(atCeiling(watch.game()));
    // The day the whole worth stands at the top, when it does.
    if (result.mostWorthDay > 0) {
        const auto first = std::find(result.worth.begin(), result.worth.end(), rules::kMostWorth);
        EXPECT_EQ(first - result.worth.begin() + 1, result.mostWorthDay);
    }
}

TEST(Par, StopsWhenAsked)
{
    const rules::GameCode code = codeOf("455JJ-HY8MA");
    std::stop_source before;
    before.request_stop();
    const par::Result stopped = par::solve(code, 1, {}, before.get_token());
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.par, 0);
    EXPECT_TRUE(stopped.run.actions.empty());

    // Asked partway, it stops at the next day.
    std::stop_source partway;
    int days = 0;
    par::Options options;
    options.progress = [&](int done, int total) {
        EXPECT_EQ(total, 5 * 365);
        days = done;
        if (done == 100) partway.request_stop();
    };
    const par::Result cancelled = par::solve(code, 1, options, partway.get_token());
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(days, 100);
    EXPECT_TRUE(cancelled.worth.empty());
}

}  // namespace
