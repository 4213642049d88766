// Start-up probe: does what the game's main() does, and exits as soon as the
// main menu is on screen, printing the peak memory in KiB.
#include "ui/kit/controls.h"
#include "ui/kit/warm_up.h"
#include "ui/program.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    // Fontconfig sets itself up on a second thread while the display
    // connection is made and the main menu is built and shown.
    ui::FontWarmUp fonts;
    QApplication application(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    startProgram();
    fonts.finish();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        while (!window->windowHandle() || !window->windowHandle()->isExposed())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QApplication::processEvents();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    std::quick_exit(0);
}
