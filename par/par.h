#pragma once
// Par: the best year a search finds for a game's code. A code fixes all of
// a year's luck (rules/game_code.h), so a search that knows the code can
// look ahead at every sale, every double chance, every Monday at the banks
// and every visit of the aggressive customer, and find a strong way through
// the year. Its worth at the end is the code's par: what a player can hope
// to come near.
//
// The search is a beam over the days (docs/par.md tells how it works and
// why): each day it plays every state it keeps by each of a handful of day
// plans, drops the states another one beats in every figure, and keeps the
// most promising. Its best plan is then played through the rules themselves
// (rules/run_play.h), as the screens play a game, and the run recorded on
// the way is the result: it verifies with player_files::runs::verify and
// can be written as a run file.
//
// solve() uses nothing but its arguments: calls on several threads at once
// share nothing, and the same code and options always give the same par
// and the same run. It is meant for a worker thread: it checks its stop
// token once a day of the search and tells its progress there too.

#include "rules/game_code.h"
#include "rules/run.h"

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

namespace par {

struct Options {
    // States kept after each day. Wider finds more and takes longer
    // (docs/par.md has the measurements).
    int beamWidth = 400;
    // Days searched and played from the first: 0 for the whole game. A
    // shorter horizon ends the run partway, the game still in progress, and
    // its worth is the worth at the end of the last day.
    int days = 0;
    // What the play may use: the banks, the double chance, and stills up to
    // this model (0: none, no production at all).
    bool banks = true;
    bool doubleChance = true;
    int largestStill = 4;
    // Called after each day searched with the days done and the days to
    // search, on the solving thread.
    std::function<void(int done, int days)> progress;
};

struct Result {
    // The worth the run ends with (money in hand and the three balances),
    // kronor: the par. 0 when cancelled.
    std::int64_t par = 0;
    // The run that makes it, played through the rules; empty when cancelled.
    // Its game's identity (Run::gameId) comes from the code, not from chance.
    rules::Run run;
    // The worth at the end of every day played, the first day first.
    std::vector<std::int64_t> worth;
    // What the search worked out the run would end with. The run played
    // through the rules ends with the same: a difference is a fault of the
    // search's copy of the rules (par/model.h).
    std::int64_t foreseen = 0;
    // No play of the code ends with more than this (bound() below).
    std::int64_t bound = 0;
    // States the search played a day for.
    std::uint64_t states = 0;
    // How long the search and the run's playing took, seconds.
    double seconds = 0;
    bool cancelled = false;
    // The first day (counted from 1) at whose end a balance stood at the top
    // of its 32-bit field, where it grows no more; 0 if none did. And the
    // first day the worth stood at rules::kMostWorth: the money in hand and
    // all three balances at the top.
    int ceilingDay = 0;
    int mostWorthDay = 0;
};

// Par for the code, played by the identity (1 to 4; the identity changes
// nothing but the run's name). A stop requested ends the search at the
// next day: the result is then marked cancelled and holds no run.
Result solve(const rules::GameCode& code, int identity, const Options& options = {}, std::stop_token stop = {});

// An upper bound on the worth any play of the code can end with (within the
// options' horizon and means): every sale's day and every Monday's best bank
// taken as the code has them, but with liquor never lacking, nothing bought
// but one still, and the balances never at their ceiling; and never above
// rules::kMostWorth. docs/par.md works it out.
std::int64_t bound(const rules::GameCode& code, const Options& options = {});

}  // namespace par
