// The toolkit's own floor: a minimal Widgets program that shows one window of
// the main menu's size and exits once it is on screen, printing the peak
// memory in KiB. With the argument "caption" the window carries one line of
// text, which makes the toolkit load its font database as every screen with
// a caption does.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Drankbaronen"));
    window.setFixedSize(799, 561);
    if (argc > 1 && QByteArrayView(argv[1]) == "caption")
        (new QLabel(QStringLiteral("Drankbaronen"), &window))->move(10, 10);
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QApplication::processEvents();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    std::quick_exit(0);
}
