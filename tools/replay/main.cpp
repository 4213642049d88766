// Plays a game's code headless with a list of actions and prints the state
// at the end (tools/replay/replay.h has the actions):
//
//   replay [--code CODE] [--journal] [ACTIONS]
//
// ACTIONS is a file of actions, or "-" or nothing for the standard input;
// --code plays that code whatever the list says; --journal prints every
// message the game showed, with its day, after the state.
#include "tools/replay/replay.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: replay [--code CODE] [--journal] [ACTIONS]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    QString file = QStringLiteral("-");
    QString code;
    bool journal = false;
    bool fileGiven = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--code") && i + 1 < argc) {
            code = QString::fromLocal8Bit(argv[++i]);
        } else if (argument == QLatin1String("--journal")) {
            journal = true;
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
    replay::Reading reading = replay::readPlan(QString::fromUtf8(input.readAll()));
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
    std::fputs(game.endState().toUtf8().constData(), stdout);
    if (journal) {
        std::fputs("\n", stdout);
        std::fputs(game.journalText().toUtf8().constData(), stdout);
    }
    return 0;
}
