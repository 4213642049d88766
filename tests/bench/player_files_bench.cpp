// The player's files at scale, in a scratch data folder: Statistik with
// 100 000 games counted (25 000 of each length, the most it keeps), read
// whole the first time the window opens, then a game's ending and the
// window opened again, which reads only the line the ending added.
#include "player_files/highscores.h"
#include "player_files/statistics.h"
#include "rules/game.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

namespace statistics = player_files::statistics;

// A data folder with Statistik of `games` games, every length alike.
struct Scratch {
    QTemporaryDir dir;
    explicit Scratch(int games)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        QDir(dir.path()).mkpath(QStringLiteral("drankbaronen"));
        QFile::setPermissions(dir.path() + QStringLiteral("/drankbaronen"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        statistics::Table table;
        std::uint32_t seed = 1;
        for (int i = 0; i < games; ++i) {
            seed = seed * 1664525u + 1013904223u;
            statistics::GameSummary game;
            game.gameYears = player_files::highscores::kLengths[static_cast<std::size_t>(i % 4)];
            game.outcome = seed & 16 ? statistics::GameSummary::Outcome::Died : statistics::GameSummary::Outcome::Ended;
            game.worth = static_cast<std::int64_t>(seed % 2000000) - 100000;
            game.litersMade = static_cast<std::int32_t>(seed % 5000);
            game.litersSold = static_cast<std::int32_t>(seed % 4000);
            game.raids = static_cast<std::int32_t>(seed % 7);
            game.bankEvents = static_cast<std::int32_t>(seed % 11);
            statistics::add(table, game);
        }
        QFile file(dir.path() + QStringLiteral("/drankbaronen/statistik"));
        file.open(QIODevice::WriteOnly);
        file.write(statistics::write(table));
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
};

// The window's first opening: the whole file read and every figure worked out.
void StatistikFirstOpenedWith100000Games(benchmark::State& state)
{
    Scratch scratch(100000);
    for (auto _ : state) {
        statistics::Reader reader;
        const statistics::Stored stored = reader.refresh();
        benchmark::DoNotOptimize(statistics::figures(stored.table));
    }
}
BENCHMARK(StatistikFirstOpenedWith100000Games)->Unit(benchmark::kMillisecond);

// A game's ending counted in Statistik of 100 000 games (after the first,
// which checks the file whole once a run).
void EndOfAGameWith100000Games(benchmark::State& state)
{
    Scratch scratch(100000);
    statistics::count({1, {}, 100, 0, 0, 0, 0});
    for (auto _ : state) {
        const statistics::Counted counted = statistics::count({1, {}, 100, 0, 0, 0, 0});
        if (!counted.stored) state.SkipWithError("not counted");
    }
}
BENCHMARK(EndOfAGameWith100000Games)->Unit(benchmark::kMillisecond);

// The window opened again after an ending: the new line read, the figures
// worked out anew.
void StatistikOpenedAgainAfterAnEnding(benchmark::State& state)
{
    Scratch scratch(100000);
    statistics::Reader reader;
    reader.refresh();
    for (auto _ : state) {
        state.PauseTiming();
        statistics::count({2, {}, 100, 0, 0, 0, 0});
        state.ResumeTiming();
        const statistics::Stored stored = reader.refresh();
        benchmark::DoNotOptimize(statistics::figures(stored.table));
    }
}
BENCHMARK(StatistikOpenedAgainAfterAnEnding)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
