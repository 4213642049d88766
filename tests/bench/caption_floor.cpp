// The toolkit's own floor: a minimal Widgets program showing one window of
// 800 x 600 pixels with one caption (a label, so the toolkit loads its font
// database as every real window must). It runs until it is killed; with the
// argument "exit" it ends once the window is painted, printing its peak
// memory in KiB (for instruction counts under callgrind).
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
    window.setFixedSize(800, 600);
    (new QLabel(QStringLiteral("Drankbaronen"), &window))->move(10, 10);
    window.show();
    if (argc < 2 || QByteArrayView(argv[1]) != "exit") return application.exec();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    std::quick_exit(0);
}
