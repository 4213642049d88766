// The long monkey run: drankbaronen_monkey [seed] [actions]
#include "support/monkey.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Headless by default: the offscreen platform is used unless the caller already chose one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    // Without arguments the run uses seed 1 and 1000000 actions; a non-numeric seed reads as 0.
    const std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const long long actions = argc > 2 ? std::atoll(argv[2]) : 1000000;
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("bin"));
    prepareMonkeyFolder(folder.path());
    // Play runs with the current directory set to the temporary folder's bin.
    QDir::setCurrent(folder.path() + QStringLiteral("/bin"));
    const MonkeyReport report = playMonkey(seed, actions);
    std::printf("seed %llu: %lld actions, %lld clicks, %lld messages, %lld days\n",
                static_cast<unsigned long long>(seed), report.actions, report.clicks, report.messages,
                report.daysAdvanced);
    for (const QString& violation : report.violations) std::printf("%s\n", qPrintable(violation));
    std::fflush(stdout);
    // Exits with 1 if any invariant was violated. quick_exit skips destructors, so stdout is
    // flushed by hand on the line above.
    std::quick_exit(report.violations.isEmpty() ? 0 : 1);
}
