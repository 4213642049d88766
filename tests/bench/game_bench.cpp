// Cost of the game's day advance over a whole five-year game and of a panel
// switch, headless. No picture is loaded and no file is touched by the day
// step; a panel's picture is decoded once and then taken from the cache.
#include "rules/game.h"
#include "rules/game_rules.h"
#include "ui/game_screen/game_screen.h"
#include "ui/navigator.h"

#include <QPushButton>
#include "ui/program.h"
#include "ui/kit/services.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using ui::currentGame;

void prepareGame()
{
    static QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("bin"));
    QDir::setCurrent(folder.path() + QStringLiteral("/bin"));
    services::Automation automation;
    automation.messageBox = [](const QString&) {};
    automation.draw = [] { return 0.5; };  // quiet days: no bank event, no customer
    automation.endProgram = [] {};
    services::setAutomation(automation);
    startProgram();
    rules::newGame(currentGame());
}

void FiveYearGame(benchmark::State& state)
{
    for (auto _ : state) {
        currentGame().day = 1;
        currentGame().year = 2000;
        currentGame().gameYears = 5;
        currentGame().neutralBalance = currentGame().smulleBalance = currentGame().mafiaBalance = 100000;
        for (int advance = 0; advance < 5 * 365; ++advance) rules::nextDay(currentGame());
        benchmark::DoNotOptimize(currentGame().year);
    }
    state.SetItemsProcessed(state.iterations() * 5 * 365);
    state.SetLabel("items = day advances");
}
BENCHMARK(FiveYearGame)->Unit(benchmark::kMillisecond);

// One click on a panel button, alternating between two panels so every
// click really switches.
void PanelSwitch(benchmark::State& state)
{
    ui::GameScreen& screen = ui::navigator().gameScreen();
    QPushButton* panels[4];
    const char* names[] = {"Command6", "Command9", "Command7", "Command21"};
    for (int i = 0; i < 4; ++i) panels[i] = screen.findChild<QPushButton*>(QString::fromLatin1(names[i]));
    int next = 0;
    for (auto _ : state) {
        panels[next]->click();
        next = (next + 1) % 4;
    }
}
BENCHMARK(PanelSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    prepareGame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
