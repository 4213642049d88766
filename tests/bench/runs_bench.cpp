// Runs of a five-year game: the recorded game of tests/data/replay played
// once from its list of actions (outside the timing), then its run
// verified (played again from its code, every action and every month's
// check compared), its run file read, and its run file written.
#include "player_files/run_file.h"
#include "player_files/runs.h"
#include "tools/replay/replay.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

rules::Run fiveYearRun()
{
    QFile file(QStringLiteral(DRANKBARONEN_REPLAY_DATA "/five_years_2.actions"));
    file.open(QIODevice::ReadOnly);
    replay::Replay game(replay::readPlan(QString::fromUtf8(file.readAll())).plan);
    game.playAll();
    return game.run();
}

void VerifyAFiveYearRun(benchmark::State& state)
{
    const rules::Run run = fiveYearRun();
    for (auto _ : state) {
        const player_files::runs::Verification verification = player_files::runs::verify(run);
        if (verification.verdict != player_files::runs::Verdict::Verified) state.SkipWithError("not verified");
    }
    state.SetLabel(std::to_string(run.actions.size()) + " actions, 1825 days");
}
BENCHMARK(VerifyAFiveYearRun)->Unit(benchmark::kMillisecond);

void ReadAFiveYearRunFile(benchmark::State& state)
{
    const QByteArray bytes = player_files::run_files::write(fiveYearRun());
    for (auto _ : state) {
        const player_files::run_files::Reading reading = player_files::run_files::read(bytes);
        if (!reading.run) state.SkipWithError("not read");
    }
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(ReadAFiveYearRunFile)->Unit(benchmark::kMicrosecond);

void WriteAFiveYearRunFile(benchmark::State& state)
{
    const rules::Run run = fiveYearRun();
    for (auto _ : state) benchmark::DoNotOptimize(player_files::run_files::write(run));
}
BENCHMARK(WriteAFiveYearRunFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
