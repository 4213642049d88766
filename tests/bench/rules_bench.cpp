// A whole five-year game on the rules alone: 1825 day advances with the
// actions of a typical player (supplies, mash, distilling, sales, the bank),
// no window and no file; once with a cheap scripted draw (the rules' own
// cost), once with the luck of a game's code, and the recorded five-year
// game of tests/data/replay replayed from its code (tools/replay); and
// Statistik's file of 10 000 games read and its figures worked out, as the
// window does each time it opens. Run them side by side:
// rules_bench --benchmark_repetitions=15.
#include "rules/bank_rules.h"
#include "rules/calendar.h"
#include "rules/ferment_queue.h"
#include "rules/game.h"
#include "rules/game_rules.h"
#include "player_files/highscores.h"
#include "rules/production_rules.h"
#include "rules/random.h"
#include "player_files/statistics.h"
#include "rules/trade_rules.h"
#include "tools/replay/replay.h"

#include <QFile>

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// The typical player's five years; `fromCode` gives the game its code's luck
// (from a Monday, an empty queue) instead of the scripted draw.
void playFiveYears(rules::Game& game, const rules::GameCode* fromCode)
{
    rules::startUpDefaults(game);
    rules::newGame(game);
    game.queue.clear();
    game.weekday = QStringLiteral("Måndag");
    if (fromCode) rules::playCode(game, *fromCode);
    game.money = 50000;
    game.stillBrowse = 2;
    rules::buyStillOnShow(game);
    while (game.year < 2005) {
        rules::buyGood(game, rules::Sugar, QStringLiteral("60"));
        rules::buyGood(game, rules::Yeast, QStringLiteral("1"));
        rules::buyGood(game, rules::Cabbage, QStringLiteral("2"));
        rules::workOutBatch(game);
        rules::startFermentation(game);
        switch (game.day % 4) {
        case 0: rules::distil(game); break;
        case 1: rules::streetSale(game); break;
        case 2: rules::dealerSale(game); break;
        default: rules::nextDay(game); break;
        }
        if (game.day % 7 == 0) {
            rules::openBank(game, game.day % 3);
            rules::deposit(game, QStringLiteral("100"));
        }
        rules::nextDay(game);
        game.money = std::max(game.money, 1000);
    }
}

void FiveYearGameOnTheRules(benchmark::State& state)
{
    rules::Game game;
    std::uint32_t seed = 1;
    // A cheap repeatable draw, so the figure is the rules' own cost.
    game.random.setScript([&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    });
    for (auto _ : state) playFiveYears(game, nullptr);
    state.SetLabel("one game = 1825 days");
}
BENCHMARK(FiveYearGameOnTheRules)->Unit(benchmark::kMillisecond);

// The same game and actions, every draw derived from the code.
void FiveYearGameFromItsCode(benchmark::State& state)
{
    rules::Game game;
    const rules::GameCode code{rules::kRulesVersion, 5, 0, 1234567890};
    for (auto _ : state) playFiveYears(game, &code);
    state.SetLabel("one game = 1825 days");
}
BENCHMARK(FiveYearGameFromItsCode)->Unit(benchmark::kMillisecond);

// The recorded five-year game: the program's start, the identity screen and
// every recorded action, from its code; the list is read once, beforehand.
void FiveYearReplayFromItsCode(benchmark::State& state)
{
    QFile file(QStringLiteral(DRANKBARONEN_REPLAY_DATA "/five_years.actions"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no recorded game");
        return;
    }
    const replay::Reading reading = replay::readPlan(QString::fromUtf8(file.readAll()));
    for (auto _ : state) {
        replay::Replay game(reading.plan);
        game.playAll();
        benchmark::DoNotOptimize(game.game().money);
    }
    state.SetLabel("one game = 1825 days, " + std::to_string(reading.plan.actions.size()) + " actions");
}
BENCHMARK(FiveYearReplayFromItsCode)->Unit(benchmark::kMillisecond);

// Statistik with 10 000 games counted, of every length and outcome: the
// file's bytes read and the four lengths' figures, medians included.
void StatisticsOfTenThousandGames(benchmark::State& state)
{
    player_files::statistics::Table table;
    std::uint32_t seed = 1;
    for (int i = 0; i < 10000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        player_files::statistics::GameSummary game;
        game.gameYears = player_files::highscores::kLengths[seed % 4];
        game.outcome = seed & 16 ? player_files::statistics::GameSummary::Outcome::Died
                                 : player_files::statistics::GameSummary::Outcome::Ended;
        game.worth = static_cast<std::int64_t>(seed % 2000000) - 100000;
        game.litersMade = static_cast<std::int32_t>(seed % 5000);
        game.litersSold = static_cast<std::int32_t>(seed % 4000);
        game.raids = static_cast<std::int32_t>(seed % 7);
        game.bankEvents = static_cast<std::int32_t>(seed % 11);
        player_files::statistics::add(table, game);
    }
    const QByteArray bytes = player_files::statistics::write(table);
    for (auto _ : state) {
        const std::optional<player_files::statistics::Table> read = player_files::statistics::read(bytes);
        if (!read) {
            state.SkipWithError("the file did not read");
            return;
        }
        benchmark::DoNotOptimize(player_files::statistics::figures(*read));
    }
    state.SetLabel("10000 games, " + std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(StatisticsOfTenThousandGames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
