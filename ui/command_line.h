#pragma once
// The program's command line: --help and --version answer on the terminal,
// and so does --visa, which verifies a run file (player_files/runs.h);
// --lang chooses the language of the game's texts, --kod starts the game
// of a code from the identity screen. Reading it needs no
// application object, so the answers come before any window system is
// touched.

#include <QString>
#include <QStringList>

namespace ui {

struct CommandLine {
    QString answer;    // --help, --version or --visa: the text for the terminal; the game does not start
    int exitCode = 0;  // the program's exit code after the answer (--visa: 0 only for a run that verifies)
    QString error;     // an unknown option or a wrong value: the text for the terminal
    QString language;  // --lang: "sv" or "en"; empty when not given
    QString code;      // --kod: a code that can be played, as the game writes it; empty when not given
    // --kod with a code that cannot be played: the game still starts, on the
    // identity screen with what was given typed in (at most the box's
    // length) and the sentence that says why; both empty otherwise. A long
    // code is shown by its beginning.
    QString badCode;
    QString codeProblem;
};

// Reads the arguments (the program's name first). Before the application
// object exists the toolkit's own options (-platform, -style, ...) are still
// in the list and count as unknown: read the answer then, and the error once
// the application object has taken its options out.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace ui
