/*
 * Builds and fills the end-of-game screen. slutetForm creates the one screen on its first call and
 * loads the player's name, money and dealers from game at that moment; Load must be called again
 * to show later figures. showReport fills the lower half from history::current and the game. It
 * also enters the game in the high-score list and remembers the length and place for the Topplista
 * button. Avsluta ends the program through services::endProgram.
 */
#include "ui/slutet.h"

#include "core/game_state.h"
#include "core/translation.h"
#include "core/highscores.h"
#include "core/history.h"
#include "ui/services.h"
#include "ui/topplista.h"
#include "ui/worth_chart.h"

using namespace ui;
using core::numberToText;

slutet& slutetForm()
{
    // Created once and never deleted; it lives until the program ends.
    static slutet* instance = nullptr;
    if (!instance) {
        instance = new slutet;
        instance->Load();
    }
    return *instance;
}

// The window is taller than the design's 5190 to hold the report below
// "Avsluta"; the design's controls keep their places.
slutet::slutet() : Form("slutet", tr("Grattis Du klarade dig till slutet"), 7140, 8640, TitleBar::None)
{
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    Label1 = addLabel(this, "Label1", QStringLiteral("Vildbasen"), place(1560, 480, 3855, 495), msSans(24, true), centre);
    Label2 = addLabel(this, "Label2", tr("Pengar:"), place(1560, 1200, 1095, 375), msSans(12, true));
    Label4 = addLabel(this, "Label4", QStringLiteral("Label4"), place(2880, 1200, 2535, 375), msSans(13.5), centre);
    Label3 = addLabel(this, "Label3", tr("Langare:"), place(1560, 1800, 1095, 375), msSans(12, true));
    Label5 = addLabel(this, "Label5", QStringLiteral("Label5"), place(2880, 1800, 2535, 375), msSans(13.5), centre);
    Command1 = addButton(this, "Command1", tr("Avsluta"), place(2280, 2400, 2175, 615), msSans(13.5));
    // Goes through services, so an automated run can stand in for the exit.
    connect(Command1, &QPushButton::clicked, this, [] { services::endProgram(); });

    // The report, in the style of the figures above.
    Label6 = addLabel(this, "Label6", QCoreApplication::translate("slutet", "Totalt:"), place(1560, 3240, 1095, 375), msSans(12, true));
    Label7 = addLabel(this, "Label7", QString(), place(2880, 3240, 2535, 375), msSans(13.5), centre);
    Label8 = addLabel(this, "Label8", QCoreApplication::translate("slutet", "Bränt:"), place(1560, 3720, 1095, 375), msSans(12, true));
    Label9 = addLabel(this, "Label9", QString(), place(2880, 3720, 2535, 375), msSans(13.5), centre);
    Label10 = addLabel(this, "Label10", QCoreApplication::translate("slutet", "Sålt:"), place(1560, 4200, 1095, 375), msSans(12, true));
    Label11 = addLabel(this, "Label11", QString(), place(2880, 4200, 2535, 375), msSans(13.5), centre);
    Chart = new WorthChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setGeometry(place(360, 4740, 6420, 2340));
    Chart->setToolTip(QCoreApplication::translate("slutet", "Pengar och banker vid slutet av varje dag; de streckade linjerna är årsskiften."));
    Label12 = addLabel(this, "Label12", QString(), place(360, 7200, 6420, 375), msSans(12, true), centre);
    Command2 = addButton(this, "Command2", QCoreApplication::translate("slutet", "Topplista"), place(2280, 7740, 2175, 615), msSans(13.5));
    Command2->setToolTip(QCoreApplication::translate("slutet", "Visar Topplista med din plats markerad."));
    Command1->setToolTip(QCoreApplication::translate("slutet", "Avslutar programmet."));
    connect(Command2, &QPushButton::clicked, this, [this] {
        // Uses the length and place stored by the last showReport; before any report, both are 0.
        topplista().showList(years_, place_);
        topplista().Show();
    });

    // Each heading stands on the baseline of its figure.
    for (auto [heading, value] : {std::pair{Label2, Label4}, {Label3, Label5}, {Label6, Label7},
                                  {Label8, Label9}, {Label10, Label11}})
        alignBaseline(heading, value);
}

void slutet::Load()
{
    Label1->setText(core::shown("Name", game.playerName));
    Label4->setText(numberToText(game.money));
    Label5->setText(numberToText(game.dealers));
}

void slutet::showReport()
{
    const GameHistory& days = history::current();
    const std::int64_t worth = history::worthOf(game);
    // The total is written with QString::number rather than numberToText.
    Label7->setText(QString::number(worth) + QCoreApplication::translate("slutet", " kr"));
    Label9->setText(numberToText(days.litersMade) + QCoreApplication::translate("slutet", " liter sprit"));
    Label11->setText(numberToText(days.litersSold) + QCoreApplication::translate("slutet", " liter sprit"));
    Chart->setDays(days.worth, game.day, game.year);

    HighScore entry;
    entry.name = game.playerName;
    entry.identity = game.identity;
    entry.worth = worth;
    entry.dealers = game.dealers;
    entry.date = QDate::currentDate();
    // Each call adds a new entry, so showReport is called once per finished game.
    const highscores::Entered entered = highscores::enterGame(game.gameYears, entry);
    years_ = game.gameYears;
    place_ = entered.place;
    // The length shown is that of the list the game's years fall into, read from kLengths through
    // listOf.
    const QString length = QString::number(highscores::kLengths[highscores::listOf(game.gameYears)]) +
                           QCoreApplication::translate("slutet", " år");
    // A place above 0 means the game made the list; otherwise the text tells how far short of
    // tenth place it fell.
    if (entered.place > 0)
        Label12->setText(QCoreApplication::translate("slutet", "Du kom på plats ") + QString::number(entered.place) +
                         QCoreApplication::translate("slutet", " i Topplista för ") + length + QStringLiteral("."));
    else
        Label12->setText(QCoreApplication::translate("slutet", "Det fattades ") + QString::number(entered.shortOfTenth) +
                         QCoreApplication::translate("slutet", " kr till tionde platsen i Topplista för ") + length +
                         QStringLiteral("."));
    // Both problems are reported after the label is written, so the player still sees the place.
    if (entered.setAside)
        services::messageBox(QCoreApplication::translate("slutet", "Topplistan gick inte att läsa. Den har lagts undan som ") +
                             highscores::kSetAsideName + QCoreApplication::translate("slutet", " och en ny lista börjar."));
    if (!entered.stored) services::messageBox(QCoreApplication::translate("slutet", "Topplistan kunde inte sparas."));
}
