// Takes the README's and the software centres' pictures of the main menu,
// the identity screen (empty, and with a game's code typed in), the game
// screen with the still shop open, the end screen, the Dagbok, Topplista
// with the week's list, Statistik and the help: plays this week's game (one
// year) through the real forms with seeded draws, the way a player clicks
// through it, and saves what each window shows.
//
//   drankbaronen_screenshots <game folder> <output folder> <suffix> [sv|en] [dark|contrast]
//
// With a theme, the game screen in the last days, the end screen and the
// Dagbok in the colours a dark or a high-contrast desktop theme gives,
// named "-dark" or "-contrast".
//
// At scale 1 it takes Inställningar and a first-week tip on the game screen
// at the game's own sizes of 100 and 200 % too ("-200").
//
// Run it under a display (tools/screenshots.sh runs it under Xvfb, at
// scale 1 and 2). The player's data and settings go to scratch folders.
#include "rules/ferment_queue.h"
#include "rules/game_code.h"
#include "rules/recipe.h"
#include "rules/game.h"
#include "player_files/highscores.h"
#include "player_files/statistics.h"
#include "rules/still_models.h"
#include "ui/language.h"
#include "ui/navigator.h"
#include "ui/program.h"
#include "ui/kit/services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QThread>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QDateTime>
#include <QDir>
#include <QListWidget>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <random>

namespace {

using ui::currentGame;

QWidget* form(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name)) return window;
    return nullptr;
}

bool shown(const char* name) { return form(name) && form(name)->isVisible(); }

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void click(const char* formName, const char* name)
{
    auto* button = form(formName)->findChild<QPushButton*>(QString::fromLatin1(name));
    if (button && button->isVisible() && button->isEnabled()) button->click();
    settle();
}

void type(const char* name, const QString& text)
{
    form("Form2")->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

bool save(QWidget* window, const QString& file)
{
    window->raise();
    settle();
    return window->grab().save(file);
}

// A fair player: keeps four batches fermenting, distils, sells on the
// street and to the dealers, buys a better still and banks the surplus.
void playOneDay()
{
    if (shown("fara11")) {
        click("fara11", "Command1");
        return;
    }
    if (currentGame().stillModel == 0 || (currentGame().stillModel == 1 && currentGame().money > 14000)) {
        click("Form2", "Command5");
        while (currentGame().stillBrowse != currentGame().stillModel + 1) click("Form2", "Command11");
        click("Form2", "Command12");
    }
    while (static_cast<int>(currentGame().queue.size()) < rules::recipe::kMostBatches && currentGame().money > 400) {
        click("Form2", "Command6");
        type("Text1", QStringLiteral("60"));
        click("Form2", "Command13");
        type("Text2", QStringLiteral("1"));
        click("Form2", "Command14");
        click("Form2", "Command7");
        click("Form2", "Command16");
    }
    const rules::StillModel* still = rules::stillModelRow(currentGame().stillModel);
    if (still && currentGame().cabbage < still->cabbage) {
        click("Form2", "Command6");
        type("Text3", QString::number(still->cabbage * 10));
        click("Form2", "Command15");
    }
    if (currentGame().money > 9000 && currentGame().day % 7 == 3) {
        click("Form2", "Command21");
        click("Form2", currentGame().day % 2 ? "Command22" : "Command23");
        form("Banken")->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::number(currentGame().money - 4000));
        click("Banken", "Command1");
        click("Banken", "Command2");
    }
    const std::int16_t day = currentGame().day;
    if (still && currentGame().mash >= 4 && currentGame().cabbage >= still->cabbage) {
        click("Form2", "Command8");
        click("Form2", "Command17");
    } else if (currentGame().liquor > 0) {
        click("Form2", "Command9");
        click("Form2", currentGame().dealers > 0 && currentGame().liquor >= 5 * currentGame().dealers ? "Command19" : "Command18");
    }
    if (currentGame().day == day && shown("Form2") && form("Form2")->isEnabled()) click("Form2", "Command10");
}

// The colours a desktop's dark or high-contrast theme gives the program.
QPalette themePalette(const QByteArray& theme)
{
    const bool dark = theme == "dark";
    const QColor window = dark ? QColor(0x2d, 0x2d, 0x2d) : QColor(Qt::black);
    const QColor text = dark ? QColor(0xf0, 0xf0, 0xf0) : QColor(Qt::white);
    const QColor button = dark ? QColor(0x3c, 0x3c, 0x3c) : QColor(Qt::black);
    const QColor base = dark ? QColor(0x1e, 0x1e, 0x1e) : QColor(Qt::black);
    const QColor highlight = dark ? QColor(0x3d, 0x7b, 0xd9) : QColor(0x1a, 0xeb, 0xff);
    const QColor highlighted = dark ? QColor(Qt::white) : QColor(Qt::black);
    QPalette palette(button, window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, highlighted);
    }
    return palette;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: %s <game folder> <output folder> <suffix> [sv|en] [dark|contrast]\n", argv[0]);
        return 2;
    }
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // The player's settings too: the defaults, whatever this machine keeps.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("drankbaronen"));
    const QString output = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    const QString scaleSuffix = QString::fromLocal8Bit(argv[3]);
    // In English the windows of the journal, the statistics, the game
    // screen and the main menu, named "-en".
    const bool english = argc >= 5 && QByteArray(argv[4]) == "en";
    if (english) ui::installLanguage(QStringLiteral("en"));
    const QByteArray theme = argc == 6 ? QByteArray(argv[5]) : QByteArray();
    if (!theme.isEmpty()) application.setPalette(themePalette(theme));
    const QString suffix = (english ? QStringLiteral("-en") : QString()) +
                           (theme.isEmpty() ? QString() : QStringLiteral("-") + QString::fromLatin1(theme)) + scaleSuffix;
    // In a theme, only the windows that show the days left and the charts.
    const QStringList themed{QStringLiteral("game-days-left"), QStringLiteral("end-screen"), QStringLiteral("dagbok")};
    const auto both = [english, &theme, &themed](bool inEnglishToo, const char* file) {
        return (!english || inEnglishToo) && (theme.isEmpty() || themed.contains(QLatin1String(file)));
    };
    // The one save of the run is made anew: one left by an earlier run
    // belongs to another game.
    QFile::remove(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("sparade spel/halvvägs")));
    QDir::setCurrent(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("bin")));

    std::mt19937 generator(2000);
    services::Automation automation;
    automation.messageBox = [](const QString&) {};
    // The one save of the run, halfway through the year.
    automation.inputBox = [](const QString&) { return QStringLiteral("halvvägs"); };
    automation.question = [](const QString&) { return false; };
    automation.draw = [&generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(generator); };
    automation.endProgram = [] {};
    services::setAutomation(automation);

    // Earlier games, so the list has something to beat.
    player_files::highscores::Lists earlier;
    const struct {
        int years;
        const char* name;
        int identity;
        std::int64_t worth;
        int dealers;
    } games[] = {{1, "Snok", 1, 48210, 3},     {1, "Glappet", 4, 23950, 1}, {1, "Slukaren", 3, 9120, 0},
                 {2, "Tokhjärnan", 2, 131400, 7}, {3, "Snok", 1, 402775, 12}, {5, "Glappet", 4, 1250600, 31}};
    for (const auto& g : games)
        player_files::highscores::enter(earlier, g.years,
                          player_files::HighScore{QString::fromUtf8(g.name), std::uint8_t(g.identity), g.worth,
                                    std::int16_t(g.dealers), QDate(2026, 11, 20 + g.identity)});
    player_files::highscores::store(earlier);
    // Friends who played this week's game before, so its list shows the
    // game of the run among theirs.
    const rules::IsoWeek week = rules::weekAt(QDateTime::currentDateTimeUtc());
    const QString weekCode = rules::codeText(rules::weekCode(week));
    player_files::highscores::WeekLists weeks;
    const struct {
        const char* name;
        int identity;
        std::int64_t worth;
        int dealers;
    } friends[] = {{"Snok", 1, 61320, 4}, {"Glappet", 4, 35880, 2}, {"Slukaren", 3, 12450, 1}};
    for (const auto& f : friends)
        player_files::highscores::enterWeek(weeks, week,
                                     player_files::HighScore{QString::fromUtf8(f.name), std::uint8_t(f.identity), f.worth,
                                                      std::int16_t(f.dealers), QDate::currentDate(), weekCode});
    player_files::highscores::storeWeeks(weeks);
    // And in Statistik, with a death among them.
    for (const auto& g : games) {
        player_files::statistics::GameSummary summary;
        summary.gameYears = g.years;
        summary.worth = g.worth;
        summary.litersMade = static_cast<std::int32_t>(g.worth / 90);
        summary.litersSold = static_cast<std::int32_t>(g.worth / 110);
        summary.raids = g.dealers / 3;
        summary.bankEvents = g.years;
        player_files::statistics::count(summary);
    }
    player_files::statistics::count({1, player_files::statistics::GameSummary::Outcome::Died, 2300, 40, 25, 1, 0});

    startProgram();
    settle();
    bool ok = !theme.isEmpty() ||
              save(form("Form1"), output + QStringLiteral("/main-menu") + suffix + QStringLiteral(".png"));
    const auto shoot = [&](const char* formName, const char* file, bool inEnglishToo) {
        if (both(inEnglishToo, file))
            ok = save(form(formName), output + u'/' + QLatin1String(file) + suffix + QStringLiteral(".png")) && ok;
    };
    click("Form1", "Command3");
    click("Form3", "Command1");  // Tokhjärnan
    shoot("Form3", "identity", false);
    // A one-year game's code, typed as a friend sent it: it sets the length.
    form("Form3")->findChild<QLineEdit*>(QStringLiteral("Text1"))
        ->setText(rules::codeText(rules::GameCode{rules::kRulesVersion, 1, 0, 12345678901}));
    settle();
    shoot("Form3", "identity-code", false);
    // The game played is this week's, so it enters the week's list too.
    click("Form3", "Command7");
    click("Form3", "Command2");
    click("Form2", "Command5");  // the still shop, the code below the dealers
    shoot("Form2", "game-still-shop", false);
    bool halfway = false;
    bool lastDays = false;
    for (int turn = 0; turn < 2000 && !shown("slutet"); ++turn) {
        playOneDay();
        if (!halfway && currentGame().day >= 183 && shown("Form2") && form("Form2")->isEnabled()) {
            halfway = true;
            // Halfway: the game screen with the bank panel open, and a save.
            click("Form2", "Command21");
            shoot("Form2", "bank-panel", false);
            click("Form2", "Command25");
        }
        if (!lastDays && currentGame().day >= 345 && shown("Form2") && form("Form2")->isEnabled()) {
            lastDays = true;
            // The last days: the days left in bold, marked; the sales panel open.
            click("Form2", "Command9");
            shoot("Form2", "game-days-left", true);
        }
    }
    if (!shown("slutet")) {
        std::fprintf(stderr, "the game did not end\n");
        return 1;
    }
    if (shown("fara11")) click("fara11", "Command1");

    shoot("slutet", "end-screen", false);
    // The journal of the year, from the end screen, showing the sales.
    click("slutet", "Command4");
    shoot("Dagbok", "dagbok", true);
    click("Dagbok", "Command1");
    click("slutet", "Command2");
    shoot("Topplista", "topplista", false);
    click("Topplista", "Command2");
    shoot("Statistik", "statistik", true);
    click("Statistik", "Command2");
    ui::navigator().showHelp(form("slutet"));
    settle();
    shoot("Help", "help", false);
    click("Help", "Command1");
    click("Topplista", "Command1");
    click("slutet", "Command3");
    click("Form1", "Command4");
    shoot("Ladda", "load-dialog", false);
    // The save of halfway loaded after the year has ended: the game is
    // rewound, and its end screen says so.
    if (QListWidget* saves = form("Ladda")->findChild<QListWidget*>(QStringLiteral("File1"))) {
        const QList<QListWidgetItem*> halfwaySave = saves->findItems(QStringLiteral("halvvägs"), Qt::MatchExactly);
        if (!halfwaySave.isEmpty()) {
            saves->setCurrentItem(halfwaySave.first());
            click("Ladda", "Command1");
            currentGame().day = 365;
            for (int turn = 0; turn < 10 && !shown("slutet"); ++turn) playOneDay();
            if (shown("fara11")) click("fara11", "Command1");
            if (shown("slutet") && currentGame().rewound) shoot("slutet", "end-screen-rewound", false);
        }
    }
    // Runs: a year of a code played on the code's own luck, raced again as
    // a ghost, watched, and opened as a friend's run.
    if (theme.isEmpty()) {
        automation.draw = nullptr;
        services::setAutomation(automation);
        const rules::GameCode code = *rules::readCode(QStringLiteral("4GYWY-VC65E")).code;
        const auto playToTheEnd = [&](int idleDays, int until) {
            for (int turn = 0; turn < 4000 && shown("Form2") && !shown("slutet"); ++turn) {
                if (currentGame().day > until) return;
                if (currentGame().day <= idleDays && !shown("fara11"))
                    click("Form2", "Command10");
                else
                    playOneDay();
            }
        };
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) window->hide();
        ui::navigator().playAgain(code, 2, QStringLiteral("Tokhjärnan"));
        settle();
        playToTheEnd(0, 400);
        if (shown("fara11")) click("fara11", "Command1");
        if (shown("slutet")) {
            // The same year again, begun a month late: the ghost is ahead.
            click("slutet", "Command5");
            playToTheEnd(30, 200);
            click("Form2", "Command9");
            shoot("Form2", "game-ghost", true);
            playToTheEnd(30, 400);
            if (shown("fara11")) click("fara11", "Command1");
        }
        if (shown("slutet")) {
            // Par, searched while the year was played, and the coach.
            for (int wait = 0; wait < 300 && !form("slutet")->findChild<QLabel*>(QStringLiteral("Label20"))->text().startsWith(QStringLiteral("Par")); ++wait)
                QThread::msleep(20), settle();
            for (int wait = 0; wait < 500 && form("slutet")->findChild<QLabel*>(QStringLiteral("Label20"))->text().contains(QStringLiteral("...")); ++wait)
                QThread::msleep(20), settle();
            shoot("slutet", "end-screen-ghost", true);
            click("slutet", "Command12");
            shoot("Coach", "coach", true);
            click("Coach", "Command4");
            click("slutet", "Command8");
            if (auto* months = form("Titta")->findChild<QComboBox*>(QStringLiteral("Combo2"))) months->setCurrentIndex(6);
            click("Titta", "Command3");
            for (int day = 0; day < 3; ++day) click("Titta", "Command2");
            shoot("Titta", "watch", true);
            click("Titta", "Command4");
            click("slutet", "Command10");
            click("slutet", "Command2");
            click("Topplista", "Command6");
            if (auto* box = form("Spelbevis")->findChild<QPlainTextEdit*>(QStringLiteral("Text1")))
                box->setPlainText(QGuiApplication::clipboard()->text());
            click("Spelbevis", "Command2");
            shoot("Spelbevis", "spelbevis-open", true);
            click("Spelbevis", "Command3");
            click("Spelbevis", "Command5");
            click("Topplista", "Command7");
            shoot("Vanner", "friends", true);
        }
    }
    // Inställningar, and the first tip of a game with tips, at the game's
    // own sizes of 100 and 200 % (once, at the desktop's scale 1).
    if (scaleSuffix.isEmpty() && theme.isEmpty()) {
        const QString language = english ? QStringLiteral("-en") : QString();
        const auto take = [&](const char* formName, const char* file, const char* size) {
            ok = save(form(formName), output + u'/' + QLatin1String(file) + language + QLatin1String(size) +
                                          QStringLiteral(".png")) && ok;
        };
        if (shown("slutet")) click("slutet", "Command3");
        if (shown("Form2")) click("Form2", "Command3");
        click("Form1", "Command7");
        take("Installningar", "settings", "");
        form("Installningar")->findChild<QAbstractButton*>(QStringLiteral("Option5"))->click();  // 200 %
        settle();
        take("Installningar", "settings", "-200");
        click("Installningar", "Command2");
        click("Form1", "Command3");
        if (auto* tips = form("Form3")->findChild<QAbstractButton*>(QStringLiteral("Check1"))) tips->setChecked(true);
        click("Form3", "Command2");
        take("Form2", "first-week-tip", "-200");
        click("Form2", "Command3");
        click("Form1", "Command7");
        form("Installningar")->findChild<QAbstractButton*>(QStringLiteral("Option2"))->click();  // 100 %
        click("Installningar", "Command2");
        click("Form1", "Command5");
        take("Form2", "first-week-tip", "");
    }
    std::quick_exit(ok ? 0 : 1);
}
