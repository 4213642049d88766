// Cost of the game's day advance over a whole five-year game and of a panel
// switch, headless. No picture is loaded and no file is touched by the day
// step; a panel's picture is decoded once and then taken from the cache.
#include "rules/game.h"
#include "rules/game_rules.h"
#include "ui/game_screen/game_screen.h"
#include "ui/navigator.h"
#include "ui/watch_window.h"
#include "player_files/runs.h"
#include "rules/run_play.h"

#include <QPixmap>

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
    // With a ghost, the game screen's line of its lead is written every day.
    player_files::runs::Ghost ghost{QStringLiteral("Vindel"), std::vector<std::int64_t>(5 * 365)};
    for (std::size_t day = 0; day < ghost.worth.size(); ++day) ghost.worth[day] = 300000 + 17 * static_cast<std::int64_t>(day);
    ui::navigator().gameScreen().setGhost(state.range(0) ? &ghost : nullptr);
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
BENCHMARK(FiveYearGame)->ArgName("ghost")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The watch window at 100 days a second: one day played and the window
// painted, late in a five-year run, where the chart is longest.
void WatchWindowDay(benchmark::State& state)
{
    rules::RunPlay play;
    play.customer = rules::Answer::Give;
    play.begin(std::nullopt, 1, QStringLiteral("Vindel"));
    for (int day = 0; day < 5 * 365 && !play.ended(); ++day) play.play({rules::Verb::Day, 1, QString()});
    const rules::Run run = rules::runOf(play.game());
    ui::WatchWindow window;
    window.show();
    const int lateDay = 4 * 365;
    window.jumpToDay(lateDay);
    QPixmap canvas(window.size());
    for (auto _ : state) {
        if (window.daysPlayed() >= 5 * 365 - 1) {
            state.PauseTiming();
            window.jumpToDay(lateDay);
            state.ResumeTiming();
        }
        window.stepDay();
        window.render(&canvas);
    }
    state.SetLabel("a day played and painted");
}
BENCHMARK(WatchWindowDay)->Unit(benchmark::kMillisecond);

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
