// Par (par/par.h): the whole search and the playing of its run through the
// rules, for a code of each length the game has (1, 2, 3 and 5 years), and
// for a one-year and a five-year code at several beam widths. Each reports
// the states the search looked at, par's share of the code's upper bound and
// the process's peak resident memory so far.
#include "par/par.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

rules::GameCode codeOfLength(int years)
{
    // A code of the current rules from a Monday, the same for every length.
    return rules::GameCode{rules::kRulesVersion, years, 0, 0x2545F4914F6CDD1DULL % rules::GameCode::kLuckValues};
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void report(benchmark::State& state, const par::Result& result)
{
    state.counters["states"] = static_cast<double>(result.states);
    state.counters["par_%_of_bound"] = 100.0 * static_cast<double>(result.par) / static_cast<double>(result.bound);
    state.counters["peak_MB"] = peakMegabytes();
}

void ParOfACode(benchmark::State& state)
{
    const rules::GameCode code = codeOfLength(static_cast<int>(state.range(0)));
    par::Result result;
    for (auto _ : state) result = par::solve(code, 1);
    report(state, result);
    state.SetLabel(rules::codeText(code).toStdString());
}
BENCHMARK(ParOfACode)->ArgName("years")->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

void ParByWidth(benchmark::State& state)
{
    const rules::GameCode code = codeOfLength(static_cast<int>(state.range(0)));
    par::Options options;
    options.beamWidth = static_cast<int>(state.range(1));
    par::Result result;
    for (auto _ : state) result = par::solve(code, 1, options);
    report(state, result);
}
BENCHMARK(ParByWidth)
    ->ArgNames({"years", "width"})
    ->ArgsProduct({{1, 5}, {100, 400, 1600}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
