#include "build_info.h"
#include "ui/command_line.h"
#include "ui/kit/warm_up.h"
#include "ui/language.h"
#include "ui/preferences.h"
#include "ui/program.h"
#include "ui/kit/services.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[])
{
    // --help and --version answer on the terminal before the window system
    // is touched, so they work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const ui::CommandLine asked = ui::readCommandLine(arguments);
    if (!asked.answer.isEmpty()) {
        // In the game's language: a core application object carries the
        // translation, and no window system is needed for it.
        QCoreApplication terminal(argc, argv);
        ui::installLanguage(ui::languageFor(QProcessEnvironment::systemEnvironment(), asked.language));
        const ui::CommandLine answered = ui::readCommandLine(arguments);
        std::fputs(answered.answer.toLocal8Bit().constData(), stdout);
        return answered.exitCode;
    }

    // Fontconfig sets itself up on a second thread while the display
    // connection is made and the main menu is built and shown.
    ui::FontWarmUp fonts;
    QApplication application(argc, argv);
    // The player's own data goes to ~/.local/share/drankbaronen.
    application.setApplicationName(QStringLiteral("drankbaronen"));
    application.setApplicationVersion(QStringLiteral(DRANKBARONEN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(DRANKBARONEN_APP_ID));
    // The toolkit has taken its own options out: whatever is left is ours.
    const ui::CommandLine options = ui::readCommandLine(QCoreApplication::arguments());
    // The texts' language, before the first window is built: the one --lang
    // names, or the one chosen in Inställningar, or the system's.
    ui::installLanguage(ui::chosenLanguage(options.language));
    if (!options.error.isEmpty()) {
        std::fputs(ui::readCommandLine(QCoreApplication::arguments()).error.toLocal8Bit().constData(), stderr);
        return 1;
    }

    // The game starts in the folder that holds the executable (bin/). A game
    // folder has the pictures beside bin/; an installed game keeps them in
    // its data folder, found from the program's place.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QDir::setCurrent(programFolder.path());
    if (!QFileInfo(programFolder.filePath(QStringLiteral("../logos"))).isDir()) {
        const QString installed =
            QDir::cleanPath(programFolder.filePath(QStringLiteral(DRANKBARONEN_INSTALLED_DATA)));
        if (QFileInfo(installed).isDir()) services::setGameFolder(installed);
    }
    startProgram(options.language);
    fonts.finish();  // before the main menu's first paint
    // A code on the command line: its game from the identity screen.
    if (!options.code.isEmpty()) ui::offerCode(options.code);
    // A code that cannot be played: the identity screen with it typed in,
    // and why, on the terminal too.
    if (!options.codeProblem.isEmpty()) {
        std::fputs((QStringLiteral("drankbaronen: ") + options.codeProblem + u'\n').toLocal8Bit().constData(), stderr);
        ui::offerCode(options.badCode);
        services::messageBox(options.codeProblem);
    }
    return application.exec();
}
