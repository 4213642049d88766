// Par for a game's code: the best year the search finds (par/par.h).
//
//   par CODE [--identity N] [--out FILE] [--width N] [--days N]
//
// Prints "par: N" (the worth in kronor) first, then the worth at the end of
// every day, then the search's own figures: the upper bound and par's share
// of it, where the balances met their ceiling, the states looked at and the
// time taken. Writes the run that makes par as a run file, verified first:
// FILE, or par-CODE.drankbaron in the current folder. The identity (1 to 4,
// 1 by default) names the run's player; the width is the search's beam
// (states kept a day), the days a horizon. Exits with 1 for a code that
// cannot be played or a run file that cannot be written, 2 for wrong
// arguments.
#include "par/par.h"
#include "player_files/run_file.h"
#include "player_files/runs.h"
#include "rules/game_code.h"

#include <QSaveFile>
#include <QString>
#include <cmath>
#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: par CODE [--identity N] [--out FILE] [--width N] [--days N]\n", stderr);
    return 2;
}

bool number(const char* text, int least, int most, int& out)
{
    bool ok = false;
    const int value = QString::fromLocal8Bit(text).toInt(&ok);
    if (!ok || value < least || value > most) return false;
    out = value;
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QString codeArgument;
    QString out;
    int identity = 1;
    par::Options options;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const bool hasValue = i + 1 < argc;
        if (argument == QLatin1String("--identity") && hasValue) {
            if (!number(argv[++i], 1, 4, identity)) return usage();
        } else if (argument == QLatin1String("--out") && hasValue) {
            out = QString::fromLocal8Bit(argv[++i]);
        } else if (argument == QLatin1String("--width") && hasValue) {
            if (!number(argv[++i], 1, 1000000, options.beamWidth)) return usage();
        } else if (argument == QLatin1String("--days") && hasValue) {
            if (!number(argv[++i], 1, 5 * 365, options.days)) return usage();
        } else if (!argument.startsWith(u'-') && codeArgument.isEmpty()) {
            codeArgument = argument;
        } else {
            return usage();
        }
    }
    if (codeArgument.isEmpty()) return usage();
    const rules::CodeReading reading = rules::readCode(codeArgument);
    if (reading.problem != rules::CodeProblem::None) {
        std::fprintf(stderr, "par: %s\n", rules::codeProblemText(reading).toLocal8Bit().constData());
        return 1;
    }
    const rules::GameCode code = *reading.code;
    const QString codeText = rules::codeText(code);
    if (out.isEmpty()) out = QStringLiteral("par-") + codeText + player_files::run_files::kSuffix;

    const par::Result result = par::solve(code, identity, options);
    std::printf("par: %lld\n", static_cast<long long>(result.par));
    for (std::size_t day = 0; day < result.worth.size(); ++day)
        std::printf("day %zu: %lld\n", day + 1, static_cast<long long>(result.worth[day]));
    std::printf("code: %s (%d years)\n", qPrintable(codeText), rules::codeYears(code.years));
    // The share rounded down, so that only par at its bound shows 100.
    const double share = result.bound > 0 ? std::floor(10000.0 * double(result.par) / double(result.bound)) / 100 : 0;
    std::printf("bound: %lld; par is %.2f %% of it\n", static_cast<long long>(result.bound), share);
    if (result.ceilingDay > 0)
        std::printf("ceiling: a balance at the top of its field from day %d\n", result.ceilingDay);
    if (result.mostWorthDay > 0)
        std::printf("ceiling: money and all three balances at the top from day %d\n", result.mostWorthDay);
    std::printf("states: %llu\n", static_cast<unsigned long long>(result.states));
    std::printf("time: %.2f s\n", result.seconds);

    const player_files::runs::Verification verification = player_files::runs::verify(result.run);
    if (verification.verdict != player_files::runs::Verdict::Verified) {
        std::fprintf(stderr, "par: the run does not verify (month %d)\n", verification.month + 1);
        return 1;
    }
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(player_files::run_files::write(result.run)) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "par: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("run file: %s (verified)\n", qPrintable(out));
    return 0;
}
