#include "ui/end_screen.h"

#include "rules/bank_rules.h"
#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/translation.h"
#include "ui/journal_window.h"
#include "ui/kit/services.h"
#include "ui/kit/status_line.h"
#include "ui/kit/units.h"
#include "ui/kit/worth_chart.h"
#include "ui/run_texts.h"
#include "ui/run_windows.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace ui {

using rules::numberToText;

// The window is taller than the design's 5190 to hold the report below
// "Avsluta", and the game's code with "Spela samma år igen" at its foot;
// the design's controls keep their places.
EndScreen::EndScreen() : Form("slutet", tr("Grattis Du klarade dig till slutet"), 10560, 8760, TitleBar::None)
{
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    Label1 = addLabel(this, "Label1", QStringLiteral("Vildbasen"), place(1560, 480, 3855, 495), msSans(24, true), centre);
    Label2 = addLabel(this, "Label2", tr("Pengar:"), place(1560, 1200, 1095, 375), msSans(12, true));
    Label4 = addLabel(this, "Label4", QStringLiteral("Label4"), place(2880, 1200, 2535, 375), msSans(13.5), centre);
    Label3 = addLabel(this, "Label3", tr("Langare:"), place(1560, 1800, 1095, 375), msSans(12, true));
    Label5 = addLabel(this, "Label5", QStringLiteral("Label5"), place(2880, 1800, 2535, 375), msSans(13.5), centre);
    Command1 = addButton(this, "Command1", tr("Avsluta"), place(2280, 2400, 2175, 615), msSans(13.5));
    connect(Command1, &QPushButton::clicked, this, &EndScreen::quitChosen);
    // The way back to the main menu, beside "Avsluta".
    Command3 = addButton(this, "Command3", tr("Huvudmeny"), place(4560, 2400, 2175, 615), msSans(13.5));
    connect(Command3, &QPushButton::clicked, this, &EndScreen::mainMenuChosen);

    // The report, in the style of the figures above.
    Label6 = addLabel(this, "Label6", tr("Totalt:"), place(1560, 3240, 1095, 375), msSans(12, true));
    Label7 = addLabel(this, "Label7", QString(), place(2880, 3240, 2535, 375), msSans(13.5), centre);
    // What the total is made of: the money in hand and each bank's balance.
    Label13 = addLabel(this, "Label13", QString(), place(360, 3600, 3180, 240), msSans(8.25, true), centre);
    Label14 = addLabel(this, "Label14", QString(), place(3600, 3600, 3180, 240), msSans(8.25, true), centre);
    Label15 = addLabel(this, "Label15", QString(), place(360, 3840, 3180, 240), msSans(8.25, true), centre);
    Label16 = addLabel(this, "Label16", QString(), place(3600, 3840, 3180, 240), msSans(8.25, true), centre);
    Label8 = addLabel(this, "Label8", tr("Bränt:"), place(1560, 4140, 1095, 375), msSans(12, true));
    Label9 = addLabel(this, "Label9", QString(), place(2880, 4140, 2535, 375), msSans(13.5), centre);
    Label10 = addLabel(this, "Label10", tr("Sålt:"), place(1560, 4560, 1095, 375), msSans(12, true));
    Label11 = addLabel(this, "Label11", QString(), place(2880, 4560, 2535, 375), msSans(13.5), centre);
    Chart = new WorthChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setGeometry(place(360, 5040, 6420, 1860));
    Chart->setToolTip(tr("Pengar och banker vid slutet av varje dag; de streckade linjerna är årsskiften."));
    Chart->setAccessibleName(tr("Förmögenheten dag för dag"));
    Label12 = addLabel(this, "Label12", QString(), place(360, 6960, 6420, 375), msSans(12, true), centre);
    fitText(Label12);  // a game of the week's line is longer
    // The bottom row: Topplista, and the same year again.
    Command2 = addButton(this, "Command2", tr("Topplista"), place(360, 7980, 2175, 615), msSans(13.5));
    Command2->setToolTip(tr("Visar Topplista med din plats markerad."));
    Command1->setToolTip(tr("Avslutar programmet."));
    Command3->setToolTip(tr("Tillbaka till huvudmenyn."));
    connect(Command2, &QPushButton::clicked, this, [this] { emit highscoresChosen(years_, place_, weekPlace_); });
    // The game's code, above the name.
    Label17 = addLabel(this, "Label17", QString(), place(360, 120, 6420, 300), msSans(9.75, true), centre);
    // How the year was played: straight through or rewound, first try or practice.
    Label18 = addLabel(this, "Label18", QString(), place(4800, 1230, 2250, 300), msSans(9.75, true), centre);
    // Read as it is written, with the code.
    Command5 = addButton(this, "Command5", tr("Spela samma år igen"), place(2640, 7980, 4140, 615), msSans(13.5));
    Command5->setAccessibleName(tr("Spela samma år igen"));
    Command5->setAccessibleDescription(
        tr("Börjar ett nytt spel med samma spelkod, längd, person och namn: samma år, med samma tur."));
    Command5->setToolTip(tr("Samma spelkod, längd, person och namn: samma år, med samma tur."));
    connect(Command5, &QPushButton::clicked, this, &EndScreen::playAgainChosen);
    // The journal, left of "Avsluta"; the report's files at the foot.
    Command4 = addButton(this, "Command4", tr("Dagbok"), place(150, 2400, 2040, 615), msSans(13.5));
    Command4->setToolTip(tr("Allt som hände i spelet, dag för dag (F8)."));
    connect(Command4, &QPushButton::clicked, this, &EndScreen::journalChosen);
    Command6 = addButton(this, "Command6", tr("Spara bild"), place(360, 7410, 3150, 450), msSans(9.75, true));
    Command6->setToolTip(tr("Sparar diagrammet som en PNG-bild."));
    Command7 = addButton(this, "Command7", tr("Spara tabell"), place(3630, 7410, 3150, 450), msSans(9.75, true));
    Command7->setToolTip(tr("Sparar dagarna som en CSV-tabell."));
    connect(Command6, &QPushButton::clicked, this, [this] {
        if (game_) saveChartPicture(*game_, Status);
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        if (game_) saveDayTable(*game_, Status);
    });

    // The year's run, at the right: watched, saved, copied; and the result
    // line to share.
    const QRect column = place(7200, 480, 3180, 495);
    const auto columnButton = [&](const char* name, const QString& caption, int row) {
        return addButton(this, name, caption, column.translated(0, twips(600) * row), msSans(9.75, true));
    };
    Command8 = columnButton("Command8", tr("Titta på året"), 0);
    Command8->setToolTip(tr("Spelar året igen dag för dag."));
    Command9 = columnButton("Command9", tr("Spara spelbevis"), 1);
    Command9->setToolTip(tr("Sparar spelbeviset: en liten fil som bevisar året och som en vän kan pröva, titta på och tävla mot."));
    Command10 = columnButton("Command10", tr("Kopiera spelbevis"), 2);
    Command10->setToolTip(tr("Kopierar spelbeviset som text, att klistra in i ett meddelande."));
    Command11 = columnButton("Command11", tr("Kopiera resultat"), 4);
    Command11->setToolTip(tr("Kopierar en rad om spelet: spelkod, längd, förmögenhet, plats och året i en kurva."));
    Label19 = addLabel(this, "Label19", QString(), place(7200, 3480, 3180, 1500), msSans(9.75, true), Qt::AlignLeft | Qt::AlignTop);
    Label19->setWordWrap(true);
    Label19->setTextFormat(Qt::PlainText);
    Label19->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(Command8, &QPushButton::clicked, this, [this] {
        if (game_) emit watchChosen(rules::runOf(*game_));
    });
    connect(Command9, &QPushButton::clicked, this, [this] {
        if (game_) saveRunFile(rules::runOf(*game_), Status);
    });
    connect(Command10, &QPushButton::clicked, this, [this] {
        if (game_) copyRunFile(rules::runOf(*game_), Status);
    });
    connect(Command11, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(resultText());
        Status->say(tr("Resultatet är kopierat."));
    });
    // Par: the best year the search found for the code, and the coach.
    Label20 = addLabel(this, "Label20", QString(), place(7200, 6120, 3180, 900), msSans(9.75, true), Qt::AlignLeft | Qt::AlignTop);
    Label20->setWordWrap(true);
    Label20->setTextFormat(Qt::PlainText);
    Label20->setToolTip(tr("Par: det bästa år en sökning hittar för spelkoden, med hela årets tur känd."));
    Command12 = addButton(this, "Command12", tr("Vad kostade mest?"), place(7200, 7080, 3180, 495), msSans(9.75, true));
    Command12->setToolTip(tr("Visar de tre sträckor av året där du tappade mest mot par, och vad par gjorde då."));
    Command12->setEnabled(false);
    connect(Command12, &QPushButton::clicked, this, &EndScreen::coachChosen);
    Status = new StatusLine(this);
    Status->setGeometry(place(7200, 5100, 3180, 900));
    Status->setFont(toQFont(msSans(8.25, true)));
    Status->setWordWrap(true);

    // Each heading stands on the baseline of its figure.
    for (auto [heading, value] : {std::pair{Label2, Label4}, {Label3, Label5}, {Label6, Label7},
                                  {Label8, Label9}, {Label10, Label11}})
        alignBaseline(heading, value);
}

void EndScreen::Load(const rules::Game& game)
{
    Label1->setText(rules::shown("Name", game.playerName));
    Label4->setText(numberToText(game.money));
    Label5->setText(numberToText(game.dealers));
}

void EndScreen::showReport(const rules::Game& game, const player_files::highscores::EnteredGame& entered,
                           const player_files::runs::Ghost* ghost)
{
    game_ = &game;
    showFigures(game);
    showChart(game);
    if (ghost)
        Chart->setGhost(ghost->worth, ghostTitle(ghost->name));
    else
        Chart->setGhost({}, QString());
    showHowItWasPlayed(game);
    showPlace(game, entered);
    showResult(game);
    tellListTroubles(game, entered);
    // One safe first focus, whatever the game: Topplista opens a window and
    // costs nothing, where a stray key on "Spela samma år igen" would begin
    // a new game.
    Command2->setFocus(Qt::OtherFocusReason);
}

// The worth, the liters made and sold, the money in hand and each bank's balance.
void EndScreen::showFigures(const rules::Game& game)
{
    const rules::GameHistory& days = game.history;
    const std::int64_t worth = rules::worthOf(game);
    Label7->setText(QString::number(worth) + tr(" kr"));
    Label9->setText(numberToText(days.litersMade) + tr(" liter sprit"));
    Label11->setText(numberToText(days.litersSold) + tr(" liter sprit"));
    Label13->setText(tr("I handen: ") + numberToText(game.money) + tr(" kr"));
    QLabel* const balances[] = {Label14, Label15, Label16};
    for (std::size_t bank = 0; bank < rules::banks().size(); ++bank)
        balances[bank]->setText(rules::shown("Bank", QString::fromUtf16(rules::banks()[bank].name)) + QStringLiteral(": ") +
                                numberToText(rules::banks()[bank].balanceOf(game)) + tr(" kr"));
}

// The worth day by day, and its figures in words for a reader that cannot see it.
void EndScreen::showChart(const rules::Game& game)
{
    const rules::GameHistory& days = game.history;
    Chart->setDays(days.worth, game.day, game.year);
    // The chart's figures, for a reader that cannot see it.
    if (days.worth.empty()) {
        Chart->setAccessibleDescription(tr("Inga dagar att visa."));
    } else {
        const auto [lowest, highest] = std::minmax_element(days.worth.begin(), days.worth.end());
        Chart->setAccessibleDescription(
            tr("%n dagar: från %1 kr första dagen till %2 kr sista dagen, högst %3 kr, lägst %4 kr.", nullptr,
               static_cast<int>(days.worth.size()))
                .arg(days.worth.front())
                .arg(days.worth.back())
                .arg(*highest)
                .arg(*lowest));
    }
}

// The code, and whether the year was played straight through, at the first try.
void EndScreen::showHowItWasPlayed(const rules::Game& game)
{
    Label17->setText(tr("Spelkod: ") + rules::codeText(game.code()));
    QString played = game.rewound ? tr("Spolat tillbaka") : tr("Spelat rakt igenom");
    if (game.practice) played += tr(", övning");
    Label18->setText(played);
    Label18->setToolTip(game.rewound ? tr("Spelet laddades från en dag före den längsta det hade nått.")
                                     : tr("Spelet laddades aldrig från en tidigare dag än den längsta det hade nått."));
}

// The place in Topplista, or what it would have taken; in the week's list too.
void EndScreen::showPlace(const rules::Game& game, const player_files::highscores::EnteredGame& entered)
{
    years_ = game.gameYears;
    place_ = entered.stored && !entered.alreadyEnded ? entered.place : 0;  // a place not kept is not marked
    weekPlace_ = entered.alreadyEnded ? 0 : entered.weekPlace;
    const QString length =
        QString::number(player_files::highscores::kLengths[player_files::highscores::listOf(game.gameYears)]) + tr(" år");
    if (entered.alreadyEnded)
        Label12->setText(tr("Spelet har redan slutat en gång: Topplista är som den var."));
    else if (!entered.stored)
        Label12->setText(tr("Spelet kom inte med i Topplista."));
    else if (entered.place > 0)
        Label12->setText(tr("Du kom på plats ") + QString::number(entered.place) + tr(" i Topplista för ") + length +
                         QStringLiteral("."));
    else
        Label12->setText(tr("Det fattades ") + QString::number(entered.shortOfTenth) +
                         tr(" kr till tionde platsen i Topplista för ") + length + QStringLiteral("."));
    // A game of the week says its place in the week's own list too.
    if (entered.week && entered.weekPlace > 0)
        Label12->setText(Label12->text() + tr(" Plats ") + QString::number(entered.weekPlace) +
                         tr(" i veckans spel."));
}

void EndScreen::showPar(const std::optional<rules::Run>& par, bool searching)
{
    Command12->setEnabled(par.has_value() && game_);
    if (!par || !game_) {
        Label20->setText(searching ? tr("Par för året räknas ut ...") : QString());
        return;
    }
    const std::int64_t worth = rules::worthOf(*game_);
    Label20->setText(tr("Par för året: %1 kr. Du nådde %2.").arg(groupedNumber(par->end.worth), shareOfPar(worth, par->end.worth)));
}

QString EndScreen::resultText() const { return game_ ? resultLine(*game_, place_) : QString(); }

// The line to share, and its sparkline's figures for a reader that cannot see it.
void EndScreen::showResult(const rules::Game& game)
{
    Label19->setText(resultText());
    QStringList figures;
    for (const std::int64_t worth : twelfths(game.history.worth)) figures << groupedNumber(worth);
    Label19->setAccessibleName(tr("Resultat"));
    Label19->setAccessibleDescription(tr("Förmögenheten efter var tolfte del av spelet: %1 kr.").arg(figures.join(QStringLiteral(", "))));
}

// What went wrong with the lists, each in its one sentence, and a name cut.
void EndScreen::tellListTroubles(const rules::Game& game, const player_files::highscores::EnteredGame& entered)
{
    for (const QString& sentence : entered.told) services::messageBox(sentence);
    if (entered.told.isEmpty() && !entered.stored && !entered.alreadyEnded)
        services::messageBox(tr("Topplistan kunde inte sparas."));
    if (entered.stored && entered.place > 0 && entered.nameCut)
        services::messageBox(tr("Namnet är för långt för Topplista och står där kortat till ") +
                             QString::number(player_files::highscores::kMostNameLength) + tr(" tecken: ") +
                             player_files::highscores::listName(game.playerName));
}

}  // namespace ui
