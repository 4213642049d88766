// The search's copy of the rules (par/model.h): a day played by a plan ends
// where the rules themselves end it, figure for figure, whatever the plan.
#include "par/model.h"
#include "rules/run_play.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Plays what the model does through the rules, as the screens would.
class Beside : public par::Sink {
public:
    explicit Beside(rules::RunPlay& game) : game_(game) {}
    void act(rules::Verb verb, long long number, long long amount) override
    {
        game_.playFromRun({verb, number, amount >= 0 ? QString::number(amount) : QString()});
    }

private:
    rules::RunPlay& game_;
};

void expectAlike(const rules::Game& game, const par::State& state)
{
    EXPECT_EQ(game.money, state.purse.at[0]);
    EXPECT_EQ(game.neutralBalance, state.purse.at[1]);
    EXPECT_EQ(game.smulleBalance, state.purse.at[2]);
    EXPECT_EQ(game.mafiaBalance, state.purse.at[3]);
    EXPECT_EQ(game.liquor, state.liquor);
    EXPECT_EQ(game.mash, state.mash);
    EXPECT_EQ(game.sugar, state.sugar);
    EXPECT_EQ(game.yeast, state.yeast);
    EXPECT_EQ(game.cabbage, state.cabbage);
    EXPECT_EQ(game.dealers, state.dealers);
    EXPECT_EQ(game.stillModel, state.still);
    EXPECT_EQ(game.history.litersMade, state.made);
    EXPECT_EQ(game.history.litersSold, state.sold);
    ASSERT_EQ(game.queue.size(), state.batches);
    for (std::size_t i = 0; i < state.batches; ++i) {
        EXPECT_EQ(game.queue[i].daysLeft, state.queue[i].daysLeft);
        EXPECT_EQ(game.queue[i].liters, state.queue[i].liters);
    }
}

struct Case {
    rules::GameCode code;
    par::Play play;
};

TEST(ParModel, ADayPlaysAsTheRulesPlayIt)
{
    // Codes of both rules, a game that never meets a Monday, and play with
    // and without the banks and the double chance; plans picked at random,
    // a few batches at once, every still.
    const auto code = [](int version, int years, int weekday, std::uint64_t luck) {
        return rules::GameCode{version, years, weekday, luck};
    };
    const Case cases[] = {
        {code(2, 1, 0, 1234567), {true, true}},
        {code(2, 2, 3, 987654321), {true, true}},
        {code(1, 5, 6, 5550123), {true, true}},
        {code(2, 1, rules::kNoWeekday, 42), {true, true}},
        {code(2, 1, 4, 777), {false, true}},
        {code(1, 1, 2, 31337), {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rules::codeText(c.code).toStdString());
        const par::Luck luck = par::luckOf(c.code);
        rules::RunPlay game;
        game.begin(c.code, 1, QStringLiteral("Snok"));
        Beside beside(game);
        par::State state = par::startState();
        std::mt19937 pick(static_cast<unsigned>(c.code.luck));
        int played = 0;
        for (int day = 0; day < 200; ++day) {
            // The first plan of a few the model takes; a day of rest when it
            // takes none of them.
            par::DayPlan plan;
            for (int tries = 0; tries < 12; ++tries) {
                plan.work = static_cast<par::Work>(pick() % 4);
                plan.still = pick() % 3 == 0 ? static_cast<std::uint8_t>(1 + pick() % 4) : 0;
                plan.batchUnits = pick() % 6 == 0 ? static_cast<std::int32_t>(1 + pick() % 12) : 0;
                par::State trial = state;
                if (par::playDay(trial, luck, day, plan, c.play)) break;
                plan = par::DayPlan{};
            }
            played += plan.work != par::Work::Idle;
            ASSERT_TRUE(par::playDay(state, luck, day, plan, c.play, &beside));
            expectAlike(game.game(), state);
            ASSERT_FALSE(HasFailure()) << "day " << day + 1;
            ASSERT_FALSE(game.dead());
            ASSERT_EQ(game.passedOver(), 0);
        }
        EXPECT_GT(played, 50);
    }
}

TEST(ParModel, APlanThatCannotBePlayedIsRefused)
{
    const rules::GameCode code{2, 1, 0, 2024};
    const par::Luck luck = par::luckOf(code);
    const par::Play play;
    struct Refused {
        const char* why;
        par::DayPlan plan;
    };
    for (const Refused& r : {Refused{"nothing to sell", {par::Work::Street, 0, 0}},
                             Refused{"no dealers", {par::Work::Dealers, 0, 0}},
                             Refused{"no mash", {par::Work::Distil, 1, 0}},
                             Refused{"too dear", {par::Work::Idle, 2, 0}},
                             Refused{"too big a batch", {par::Work::Idle, 0, 100}}}) {
        SCOPED_TRACE(r.why);
        par::State state = par::startState();
        EXPECT_FALSE(par::playDay(state, luck, 0, r.plan, play));
    }
}

TEST(ParModel, ABatchTakesTheLeastSugarThatMakesIt)
{
    // The mash room rounds the sugar to whole batches, ties to even.
    for (const auto& [units, sugar] : {std::pair{1, 31}, {2, 90}, {3, 151}, {4, 210}, {10, 570}})
        EXPECT_EQ(par::sugarFor(units), sugar) << units;
}

}  // namespace
