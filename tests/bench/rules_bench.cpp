// A whole five-year game on the rules alone: 1825 day advances with the
// actions of a typical player (supplies, mash, distilling, sales, the bank),
// no window and no file.
#include "core/bank_rules.h"
#include "core/calendar.h"
#include "core/ferment_queue.h"
#include "core/game_state.h"
#include "core/module1.h"
#include "core/production_rules.h"
#include "core/random.h"
#include "core/trade_rules.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

void FiveYearGameOnTheRules(benchmark::State& state)
{
    std::uint32_t seed = 1;
    // A cheap repeatable draw, so the figure is the rules' own cost.
    rules::setDrawSource([&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    });
    for (auto _ : state) {
        StartUpDefaults();
        ResetGame();
        FermentQueue::Restore({});
        calendar::setWeekday(QStringLiteral("Måndag"));
        game.money = 50000;
        game.stillBrowse = 2;
        rules::buyStillOnShow();
        while (game.year < 2005) {
            rules::buyGood(Sugar, QStringLiteral("60"));
            rules::buyGood(Yeast, QStringLiteral("1"));
            rules::buyGood(Cabbage, QStringLiteral("2"));
            rules::workOutBatch();
            rules::startFermentation();
            switch (game.day % 4) {
            case 0: rules::distil(); break;
            case 1: rules::streetSale(); break;
            case 2: rules::dealerSale(); break;
            default: AdvanceDay(); break;
            }
            if (game.day % 7 == 0) {
                rules::openBank(game.day % 3);
                rules::deposit(QStringLiteral("100"));
            }
            AdvanceDay();
            game.money = std::max(game.money, 1000);
        }
    }
    rules::setDrawSource({});
    state.SetLabel("one game = 1825 days");
}
BENCHMARK(FiveYearGameOnTheRules)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
