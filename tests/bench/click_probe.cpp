// Click-to-paint latency of the player's actions: plays one game in the real
// forms on the current platform (run it under Xvfb for a real X server) and
// prints, for each action, the time from the click until the last paint
// that followed it (every window on screen exposed, and then nothing more
// to do for a while), one "<action>\t<ms>" line each. Message
// boxes are the real ones, answered with their OK button once painted.
// Clicks come a third of a second apart, as a quick player's would; on the
// main menu the pointer comes onto the button a tenth of a second before.
// Random draws are scripted (quiet days, a Monday with two bank messages);
// the game runs in a scratch copy of the game folder beside this program.
// Usage: click_probe [folder for a picture of every window after each action]
#include "rules/game.h"
#include "rules/journal.h"
#include "player_files/highscores.h"
#include "player_files/statistics.h"
#include "ui/par_keeper.h"
#include "ui/program.h"
#include "ui/kit/services.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <deque>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point clickedAt;
QString pendingAction;  // the action whose paint is still awaited
std::deque<double> scriptedDraws;
QString shotsFolder;
int shotNumber = 0;

bool paintSeen = false;  // set by the answerer below on every paint

void report(const QString& action, Clock::time_point at)
{
    const double ms = std::chrono::duration<double, std::milli>(at - clickedAt).count();
    std::printf("%s\t%.3f\n", qPrintable(action), ms);
    std::fflush(stdout);
}

// Lets the program run until every window on screen is exposed and nothing
// has happened for a while (a window uncovered by one that closes is
// exposed again by the X server, a little later); returns when the last
// paint in that time was done.
Clock::time_point settle()
{
    constexpr auto quiet = std::chrono::milliseconds(8);
    const Clock::time_point start = Clock::now();
    Clock::time_point lastPaint = start, lastEvent = start;
    for (;;) {
        paintSeen = false;
        QCoreApplication::sendPostedEvents();
        const bool busy = QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents);
        const Clock::time_point now = Clock::now();
        if (paintSeen) lastPaint = now;
        if (busy || paintSeen) lastEvent = now;
        bool exposed = true;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !(window->windowHandle() && window->windowHandle()->isExposed()))
                exposed = false;
        if ((exposed && now - lastEvent >= quiet) || now - start > std::chrono::seconds(5)) break;
        paintSeen = false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (paintSeen) lastPaint = lastEvent = Clock::now();
    }
    return lastPaint;
}

// Saves a picture of every window on screen, when asked to.
void shoot(const QString& action)
{
    if (shotsFolder.isEmpty()) return;
    ++shotNumber;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                      : window->objectName();
        window->grab().save(QStringLiteral("%1/%2-%3.png")
                                .arg(shotsFolder)
                                .arg(shotNumber, 2, 10, QLatin1Char('0'))
                                .arg(name));
    }
    Q_UNUSED(action);
}

QWidget* form(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name)) return window;
    std::fprintf(stderr, "click_probe: no form %s\n", name);
    std::exit(2);
}

QAbstractButton* button(const char* formName, const char* name)
{
    auto* found = form(formName)->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "click_probe: no button %s.%s\n", formName, name);
        std::exit(2);
    }
    return found;
}

// Lets the program run for a while, as it does between a player's moves.
void pause(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Clicks a button as a player does and reports when the screen is painted.
void act(const QString& action, const char* formName, const char* name)
{
    QAbstractButton* target = button(formName, name);
    // On the main menu the pointer comes onto the button a moment before
    // the click (the game readies the next screens then).
    const bool pointed = QLatin1String(formName) == QLatin1String("Form1");
    if (pointed) {
        const QPointF inside(5, 5);
        QEnterEvent enter(inside, target->mapTo(target->window(), inside), target->mapToGlobal(inside));
        QCoreApplication::sendEvent(target, &enter);
    }
    pause(100);
    pendingAction = action;
    clickedAt = Clock::now();
    target->click();
    const Clock::time_point painted = settle();
    if (!pendingAction.isEmpty())
        report(pendingAction == QLatin1String("OK on a message box") ? QStringLiteral("OK on the last message box")
                                                                    : pendingAction,
               painted);
    pendingAction.clear();
    if (pointed) {  // ...and moves on
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(target, &leave);
        settle();
    }
    shoot(action);
    // The player looks at the screen for a moment before the next click.
    pause(250);
}

// Notes every paint. A message box is shown by exec(): once it is painted,
// the action that brought it is reported and its OK button is clicked.
class BoxAnswerer : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) paintSeen = true;
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                QTimer::singleShot(0, box, [box] {
                    const Clock::time_point painted = settle();
                    if (!pendingAction.isEmpty()) report(pendingAction, painted);
                    shoot(pendingAction);
                    pendingAction = QStringLiteral("OK on a message box");
                    clickedAt = Clock::now();
                    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                        ok->click();
                    else
                        box->accept();
                });
        return false;
    }
};

// A scratch game folder: the built pictures, an empty saved-game folder.
bool prepareFolder(const QTemporaryDir& scratch)
{
    const QDir built(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    QDir root(scratch.path());
    for (const QString& folder : {QStringLiteral("logos"), QStringLiteral("brännare"), QStringLiteral("bilder")}) {
        QDirIterator files(built.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = root.filePath(built.relativeFilePath(file));
            root.mkpath(QFileInfo(target).path());
            if (!QFile::copy(file, target)) return false;
        }
    }
    return root.mkpath(QStringLiteral("bin")) && root.mkpath(QStringLiteral("sparade spel")) &&
           QDir::setCurrent(root.filePath(QStringLiteral("bin")));
}

// A five-year game with an event every day: a sale on the street and a
// purchase each day, a bank event every Monday, and every day's record.
void fillFiveYears(rules::Game& game)
{
    game.gameYears = 5;
    game.journal = rules::Journal();
    game.history = rules::GameHistory();
    const char* const week[] = {"Måndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag", "Söndag"};
    int day = 1, year = 2000;
    for (int played = 0; played < 5 * 365; ++played) {
        const QString weekday = QString::fromUtf8(week[played % 7]);
        const auto at = [&](rules::JournalEvent event, std::vector<std::int64_t> values) {
            game.journal.add({static_cast<std::int16_t>(year), static_cast<std::int16_t>(day), weekday, event,
                              std::move(values)});
        };
        at(rules::JournalEvent::GoodBought, {0, 60, 120});
        at(rules::JournalEvent::StreetSold, {12 + played % 8});
        if (played % 7 == 0) at(rules::JournalEvent::SmulleHalves, {123456 + played});
        game.journal.addDay({static_cast<std::int16_t>(year), static_cast<std::int16_t>(day), weekday,
                             100000 + played * 37, played % 40, played % 90, static_cast<std::int16_t>(played / 60),
                             50000 + played, 25000 + played, played});
        game.history.recordDay(game.journal.days.back().worth());
        if (++day == 366) {
            day = 1;
            ++year;
        }
    }
    game.year = 2004;
    game.day = 365;
}

// Statistik with this many games counted, in the player's data folder.
bool countGames(const QString& dataFolder, int games)
{
    player_files::statistics::Table table;
    for (int i = 0; i < games; ++i) {
        player_files::statistics::GameSummary game;
        game.gameYears = player_files::highscores::kLengths[static_cast<std::size_t>(i % 4)];
        game.outcome = i % 9 == 0 ? player_files::statistics::GameSummary::Outcome::Died
                                  : player_files::statistics::GameSummary::Outcome::Ended;
        game.worth = 7000 + (i * 7919LL) % 2000000;
        game.litersMade = i % 3000;
        game.litersSold = i % 2500;
        game.raids = i % 11;
        game.bankEvents = i % 13;
        player_files::statistics::add(table, game);
    }
    const QString folder = dataFolder + QStringLiteral("/drankbaronen");
    QFile file(folder + u'/' + player_files::statistics::kFileName);
    return QDir().mkpath(folder) && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
           file.open(QIODevice::WriteOnly) && file.write(player_files::statistics::write(table)) > 0 &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

int main(int argc, char* argv[])
{
    // The player's data (Statistik among it) in a scratch folder of its own.
    QTemporaryDir playerData;
    qputenv("XDG_DATA_HOME", QFile::encodeName(playerData.path()));
    QApplication application(argc, argv);
    // Par is searched for in the background as in the game, unless asked
    // not to be (to measure what the search costs the clicks).
    if (qEnvironmentVariableIsSet("DRANKBARONEN_PROBE_NO_PAR")) ui::ParKeeper::setSearching(false);
    if (argc > 1) {
        shotsFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
        QDir().mkpath(shotsFolder);
    }
    QTemporaryDir scratch;
    if (!scratch.isValid() || !prepareFolder(scratch)) {
        std::fprintf(stderr, "click_probe: cannot prepare a game folder\n");
        return 2;
    }
    if (!countGames(playerData.path(), 10000)) {
        std::fprintf(stderr, "click_probe: cannot write the statistics\n");
        return 2;
    }
    int saveNumber = 0;
    services::Automation automation;
    automation.draw = [] {
        if (scriptedDraws.empty()) return 0.5;  // a quiet day: no bank event, no customer
        const double next = scriptedDraws.front();
        scriptedDraws.pop_front();
        return next;
    };
    automation.inputBox = [&saveNumber](const QString&) {
        return QStringLiteral("sparat spel %1").arg(++saveNumber, 3, 10, QLatin1Char('0'));
    };
    automation.endProgram = [] {};
    services::setAutomation(automation);
    BoxAnswerer answerer;
    application.installEventFilter(&answerer);
    // Waiting for window events never waits longer than this.
    QTimer heartbeat;
    heartbeat.start(2);

    clickedAt = Clock::now();
    startProgram();
    report(QStringLiteral("Start: main menu (in process)"), settle());
    shoot(QString());

    act(QStringLiteral("Main menu: Om spelet... (About)"), "Form1", "Command1");
    act(QStringLiteral("About: Tillbaka"), "About", "Command1");
    act(QStringLiteral("Main menu: Nytt spel (identity screen)"), "Form1", "Command3");
    act(QStringLiteral("Identity: Nästa"), "Form3", "Command1");
    act(QStringLiteral("Identity: 1år"), "Form3", "Command3");
    act(QStringLiteral("Identity: Klar (game screen)"), "Form3", "Command2");

    const struct {
        const char* button;
        const char* name;
    } panels[] = {{"Command5", "Köpa brännare"}, {"Command6", "Affär"},       {"Command7", "Mäsk"},
                  {"Command8", "Bränna"},        {"Command9", "Sälja sprit"}, {"Command21", "Bank"}};
    for (const auto& panel : panels)
        act(QStringLiteral("Panel %1, first visit").arg(QString::fromUtf8(panel.name)), "Form2", panel.button);
    for (const auto& panel : panels)
        act(QStringLiteral("Panel %1, again").arg(QString::fromUtf8(panel.name)), "Form2", panel.button);

    act(QStringLiteral("Bank panel: NeutralBanken (bank dialog)"), "Form2", "Command22");
    act(QStringLiteral("Bank dialog: Avbryt"), "Banken", "Command2");

    // Monday comes round after six quiet days; money in SmulleBanken and the
    // mafia's bank, and a roll that doubles the first: two messages.
    ui::currentGame().smulleBalance = 1000;
    ui::currentGame().mafiaBalance = 1000;
    for (int day = 0; day < 6; ++day) act(QStringLiteral("nästa dag"), "Form2", "Command10");
    scriptedDraws = {0.675, 0.5};
    act(QStringLiteral("nästa dag on a Monday (first bank message)"), "Form2", "Command10");

    act(QStringLiteral("Spara spel"), "Form2", "Command25");
    for (int save = 1; save < 100; ++save) button("Form2", "Command25")->click();
    settle();
    // The 101st save: five years, an event every day.
    fillFiveYears(ui::currentGame());
    act(QStringLiteral("Spara spel (five years, an event every day)"), "Form2", "Command25");
    const QString bigSave = QStringLiteral("sparat spel %1").arg(saveNumber, 3, 10, QLatin1Char('0'));
    std::printf("#size\tSaved five-year game with its Dagbok (%zu lines, %zu days)\t%lld\n",
                ui::currentGame().journal.entries.size(), ui::currentGame().journal.days.size(),
                static_cast<long long>(QFileInfo(scratch.filePath(QStringLiteral("sparade spel/") + bigSave)).size()));
    act(QStringLiteral("Game screen: Dagbok (five years)"), "Form2", "Command27");
    act(QStringLiteral("Dagbok: Stäng"), "Dagbok", "Command1");
    act(QStringLiteral("Game screen: Gå till Huvudmeny"), "Form2", "Command3");
    act(QStringLiteral("Main menu: Ladda spel (load dialog, 101 saves)"), "Form1", "Command4");
    act(QStringLiteral("Load dialog: Avsluta"), "Ladda", "Command2");
    act(QStringLiteral("Main menu: Spela vidare (game screen)"), "Form1", "Command5");
    // The five-year game loaded back, from its line in the load dialog.
    button("Form2", "Command3")->click();
    button("Form1", "Command4")->click();
    settle();
    auto* files = form("Ladda")->findChild<QListWidget*>(QStringLiteral("File1"));
    const QList<QListWidgetItem*> found = files ? files->findItems(bigSave, Qt::MatchExactly) : QList<QListWidgetItem*>();
    if (found.size() != 1) {
        std::fprintf(stderr, "click_probe: the five-year save is not listed\n");
        return 2;
    }
    files->setCurrentItem(found.first());
    settle();
    pause(250);
    act(QStringLiteral("Load dialog: Ladda (five years, an event every day)"), "Ladda", "Command1");
    act(QStringLiteral("Game screen: Dagbok after the load"), "Form2", "Command27");
    act(QStringLiteral("Dagbok: Stäng"), "Dagbok", "Command1");
    // Statistik with 10 000 games, from Topplista.
    button("Form2", "Command3")->click();
    button("Form1", "Command6")->click();
    settle();
    pause(250);
    act(QStringLiteral("Topplista: Statistik (10 000 games counted)"), "Topplista", "Command2");
    act(QStringLiteral("Statistik: Stäng"), "Statistik", "Command2");
    button("Topplista", "Command1")->click();
    button("Form1", "Command5")->click();
    settle();
    pause(250);

    ui::currentGame().day = 365;
    act(QStringLiteral("nästa dag on the last day (end screen)"), "Form2", "Command10");
    std::quick_exit(0);
}
