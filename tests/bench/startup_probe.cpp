// Start-up probe: does what the game's main() does, and exits as soon as the
// main menu is on screen, printing the peak memory in KiB.
#include "ui/controls.h"
#include "ui/program.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    // The font set-up runs beside the display connection.
    ui::FontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.wait();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    startProgram();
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
