// Plays a game's code headless with a list of actions and prints the state
// at the end (tools/replay/replay.h has the actions):
//
//   replay [--code CODE] [--journal] [--run-file FILE] [ACTIONS]
//
// ACTIONS is a file of actions, or "-" or nothing for the standard input;
// --code plays that code whatever the list says; --journal prints every
// message the game showed, with its day, after the state; --run-file writes
// the run of the game played, as a run file (player_files/run_file.h).
//
// A run file in place of the actions is verified (player_files/runs.h): the
// tool prints "verified" and the state at the end, or where the run departs
// from what it says (and why it cannot be played), and exits with 1.
#include "player_files/run_file.h"
#include "player_files/runs.h"
#include "tools/replay/replay.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: replay [--code CODE] [--journal] [--run-file FILE] [ACTIONS|RUN-FILE]\n", stderr);
    return 2;
}

bool writeRunFile(const QString& path, const rules::Run& run)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(player_files::run_files::write(run)) < 0 || !file.commit()) {
        std::fprintf(stderr, "replay: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

const char* problemWords(player_files::run_files::Problem problem)
{
    using player_files::run_files::Problem;
    switch (problem) {
    case Problem::None: return "";
    case Problem::TooLarge: return "too large for a run file";
    case Problem::NotARunFile: return "not a run file";
    case Problem::LaterFormat: return "a run file of a later format";
    case Problem::Damaged: return "a damaged run file (a word missing, wrong or changed)";
    }
    return "";
}

void printState(const replay::Replay& game, bool journal)
{
    std::fputs(game.endState().toUtf8().constData(), stdout);
    if (journal) {
        std::fputs("\n", stdout);
        std::fputs(game.journalText().toUtf8().constData(), stdout);
    }
}

// A run file given in place of the actions: played again and compared.
int verify(const QByteArray& bytes, bool journal, const QString& runFile)
{
    namespace runs = player_files::runs;
    const player_files::run_files::Reading reading = player_files::run_files::read(bytes);
    if (!reading.run) {
        std::fprintf(stderr, "replay: %s\n", problemWords(reading.problem));
        return 1;
    }
    const rules::Run& run = *reading.run;
    const runs::Verification verification = runs::verify(run);
    switch (verification.verdict) {
    case runs::Verdict::Verified: {
        replay::Replay game(replay::planOf(run));
        game.playAll();
        std::fputs("verified\n", stdout);
        printState(game, journal);
        if (!runFile.isEmpty() && !writeRunFile(runFile, game.run())) return 1;
        return 0;
    }
    case runs::Verdict::Departs: {
        const runs::RunMonth when = runs::monthOfRun(run, verification.month);
        std::printf("departs in month %d (%04d-%02d)\n", verification.month + 1, when.year, when.month);
        return 1;
    }
    case runs::Verdict::OtherRules:
        std::printf("other rules: the code %s is of rules version %d, these are version %d\n",
                    qPrintable(rules::codeText(run.code)), run.code.rulesVersion, rules::kRulesVersion);
        return 1;
    case runs::Verdict::Partial: std::puts("partial: the run begins at a load and cannot be played from its code"); return 1;
    case runs::Verdict::Cut: std::puts("cut: the run holds more actions than a run keeps"); return 1;
    }
    return 1;
}

bool isRunFile(const QByteArray& bytes) { return bytes.trimmed().startsWith("Drankbaronen spelbevis "); }

}  // namespace

int main(int argc, char* argv[])
{
    QString file = QStringLiteral("-");
    QString code;
    QString runFile;
    bool journal = false;
    bool fileGiven = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--code") && i + 1 < argc) {
            code = QString::fromLocal8Bit(argv[++i]);
        } else if (argument == QLatin1String("--journal")) {
            journal = true;
        } else if (argument == QLatin1String("--run-file") && i + 1 < argc) {
            runFile = QString::fromLocal8Bit(argv[++i]);
        } else if ((!argument.startsWith(u'-') || argument == QLatin1String("-")) && !fileGiven) {
            file = argument;
            fileGiven = true;
        } else {
            return usage();
        }
    }

    QFile input;
    const bool opened = file == QLatin1String("-") ? input.open(stdin, QIODevice::ReadOnly)
                                                   : (input.setFileName(file), input.open(QIODevice::ReadOnly));
    if (!opened) {
        std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(file));
        return 1;
    }
    const QByteArray bytes = input.read(player_files::run_files::kLargestFile + 1);
    if (isRunFile(bytes)) {
        if (!code.isEmpty()) return usage();
        return verify(bytes, journal, runFile);
    }
    replay::Reading reading = replay::readPlan(QString::fromUtf8(bytes + input.readAll()));
    if (!reading.error.isEmpty()) {
        std::fprintf(stderr, "replay: %s\n", reading.error.toLocal8Bit().constData());
        return 1;
    }
    if (!code.isEmpty()) {
        const rules::CodeReading read = rules::readCode(code);
        if (read.problem != rules::CodeProblem::None) {
            std::fprintf(stderr, "replay: %s\n", rules::codeProblemText(read).toLocal8Bit().constData());
            return 1;
        }
        reading.plan.code = read.code;
    }

    replay::Replay game(reading.plan);
    game.playAll();
    printState(game, journal);
    if (!runFile.isEmpty() && !writeRunFile(runFile, game.run())) return 1;
    return 0;
}
