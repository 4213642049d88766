// A whole five-year game on the rules alone: 1825 day advances with the
// actions of a typical player (supplies, mash, distilling, sales, the bank),
// no window and no file.
#include "rules/bank_rules.h"
#include "rules/calendar.h"
#include "rules/ferment_queue.h"
#include "rules/game.h"
#include "rules/game_rules.h"
#include "rules/production_rules.h"
#include "rules/random.h"
#include "rules/trade_rules.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

void FiveYearGameOnTheRules(benchmark::State& state)
{
    rules::Game game;
    std::uint32_t seed = 1;
    // A cheap repeatable draw, so the figure is the rules' own cost.
    game.random.setScript([&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    });
    for (auto _ : state) {
        rules::startUpDefaults(game);
        rules::newGame(game);
        game.queue.clear();
        game.weekday = QStringLiteral("Måndag");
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
    state.SetLabel("one game = 1825 days");
}
BENCHMARK(FiveYearGameOnTheRules)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
