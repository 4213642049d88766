#include "ui/end_screen.h"

#include "rules/numeric.h"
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
    nameLabel = addLabel(this, "Label1", QStringLiteral("Vildbasen"), place(1560, 480, 3855, 495), msSans(24, true), centre);
    moneyHeading = addLabel(this, "Label2", tr("Pengar:"), place(1560, 1200, 1095, 375), msSans(12, true));
    moneyLabel = addLabel(this, "Label4", QStringLiteral("Label4"), place(2880, 1200, 2535, 375), msSans(13.5), centre);
    dealersHeading = addLabel(this, "Label3", tr("Langare:"), place(1560, 1800, 1095, 375), msSans(12, true));
    dealersLabel = addLabel(this, "Label5", QStringLiteral("Label5"), place(2880, 1800, 2535, 375), msSans(13.5), centre);
    quitButton = addButton(this, "Command1", tr("Avsluta"), place(2280, 2400, 2175, 615), msSans(13.5));
    connect(quitButton, &QPushButton::clicked, this, &EndScreen::quitChosen);
    // The way back to the main menu, beside "Avsluta".
    mainMenuButton = addButton(this, "Command3", tr("Huvudmeny"), place(4560, 2400, 2175, 615), msSans(13.5));
    connect(mainMenuButton, &QPushButton::clicked, this, &EndScreen::mainMenuChosen);

    // The report, in the style of the figures above.
    totalHeading = addLabel(this, "Label6", tr("Totalt:"), place(1560, 3240, 1095, 375), msSans(12, true));
    totalLabel = addLabel(this, "Label7", QString(), place(2880, 3240, 2535, 375), msSans(13.5), centre);
    // What the total is made of: the money in hand and each bank's balance.
    inHandLabel = addLabel(this, "Label13", QString(), place(360, 3600, 3180, 240), msSans(8.25, true), centre);
    neutralLabel = addLabel(this, "Label14", QString(), place(3600, 3600, 3180, 240), msSans(8.25, true), centre);
    smulleLabel = addLabel(this, "Label15", QString(), place(360, 3840, 3180, 240), msSans(8.25, true), centre);
    mafiaLabel = addLabel(this, "Label16", QString(), place(3600, 3840, 3180, 240), msSans(8.25, true), centre);
    madeHeading = addLabel(this, "Label8", tr("Bränt:"), place(1560, 4140, 1095, 375), msSans(12, true));
    madeLabel = addLabel(this, "Label9", QString(), place(2880, 4140, 2535, 375), msSans(13.5), centre);
    soldHeading = addLabel(this, "Label10", tr("Sålt:"), place(1560, 4560, 1095, 375), msSans(12, true));
    soldLabel = addLabel(this, "Label11", QString(), place(2880, 4560, 2535, 375), msSans(13.5), centre);
    chart = new WorthChart(this);
    chart->setObjectName(QStringLiteral("Chart"));
    setDesignedPlace(chart, place(360, 5040, 6420, 1860));
    chart->setToolTip(tr("Pengar och banker vid slutet av varje dag; de streckade linjerna är årsskiften."));
    chart->setAccessibleName(tr("Förmögenheten dag för dag"));
    placeLabel = addLabel(this, "Label12", QString(), place(360, 6960, 6420, 375), msSans(12, true), centre);
    fitText(placeLabel);  // a game of the week's line is longer
    // The bottom row: Topplista, and the same year again.
    highscoresButton = addButton(this, "Command2", tr("Topplista"), place(360, 7980, 2175, 615), msSans(13.5));
    highscoresButton->setToolTip(tr("Visar Topplista med din plats markerad."));
    quitButton->setToolTip(tr("Avslutar programmet."));
    mainMenuButton->setToolTip(tr("Tillbaka till huvudmenyn."));
    connect(highscoresButton, &QPushButton::clicked, this, [this] { emit highscoresChosen(years_, place_, weekPlace_); });
    // The game's code, above the name.
    codeLabel = addLabel(this, "Label17", QString(), place(360, 120, 6420, 300), msSans(9.75, true), centre);
    // How the year was played: straight through or rewound, first try or practice.
    playedLabel = addLabel(this, "Label18", QString(), place(4800, 1230, 2250, 300), msSans(9.75, true), centre);
    // Read as it is written, with the code.
    playAgainButton = addButton(this, "Command5", tr("Spela samma år igen"), place(2640, 7980, 4140, 615), msSans(13.5));
    playAgainButton->setAccessibleName(tr("Spela samma år igen"));
    playAgainButton->setAccessibleDescription(
        tr("Börjar ett nytt spel med samma spelkod, längd, person och namn: samma år, med samma tur."));
    playAgainButton->setToolTip(tr("Samma spelkod, längd, person och namn: samma år, med samma tur."));
    connect(playAgainButton, &QPushButton::clicked, this, &EndScreen::playAgainChosen);
    // The journal, left of "Avsluta"; the report's files at the foot.
    journalButton = addButton(this, "Command4", tr("Dagbok"), place(150, 2400, 2040, 615), msSans(13.5));
    journalButton->setToolTip(tr("Allt som hände i spelet, dag för dag (F8)."));
    connect(journalButton, &QPushButton::clicked, this, &EndScreen::journalChosen);
    savePictureButton = addButton(this, "Command6", tr("Spara bild"), place(360, 7410, 3150, 450), msSans(9.75, true));
    savePictureButton->setToolTip(tr("Sparar diagrammet som en PNG-bild."));
    saveTableButton = addButton(this, "Command7", tr("Spara tabell"), place(3630, 7410, 3150, 450), msSans(9.75, true));
    saveTableButton->setToolTip(tr("Sparar dagarna som en CSV-tabell."));
    connect(savePictureButton, &QPushButton::clicked, this, [this] {
        if (game_) saveChartPicture(*game_, statusLine);
    });
    connect(saveTableButton, &QPushButton::clicked, this, [this] {
        if (game_) saveDayTable(*game_, statusLine);
    });

    // The year's run, at the right: watched, saved, copied; and the result
    // line to share.
    const auto columnButton = [&](const char* name, const QString& caption, int row) {
        return addButton(this, name, caption, place(7200, 480 + 600 * row, 3180, 495), msSans(9.75, true));
    };
    watchButton = columnButton("Command8", tr("Titta på året"), 0);
    watchButton->setToolTip(tr("Spelar året igen dag för dag."));
    saveRunButton = columnButton("Command9", tr("Spara spelbevis"), 1);
    saveRunButton->setToolTip(tr("Sparar spelbeviset: en liten fil som bevisar året och som en vän kan pröva, titta på och tävla mot."));
    copyRunButton = columnButton("Command10", tr("Kopiera spelbevis"), 2);
    copyRunButton->setToolTip(tr("Kopierar spelbeviset som text, att klistra in i ett meddelande."));
    copyResultButton = columnButton("Command11", tr("Kopiera resultat"), 4);
    copyResultButton->setToolTip(tr("Kopierar en rad om spelet: spelkod, längd, förmögenhet, plats och året i en kurva."));
    resultLabel = addLabel(this, "Label19", QString(), place(7200, 3480, 3180, 1500), msSans(9.75, true), Qt::AlignLeft | Qt::AlignTop);
    resultLabel->setWordWrap(true);
    resultLabel->setTextFormat(Qt::PlainText);
    resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(watchButton, &QPushButton::clicked, this, [this] {
        if (game_) emit watchChosen(rules::runOf(*game_));
    });
    connect(saveRunButton, &QPushButton::clicked, this, [this] {
        if (game_) saveRunFile(rules::runOf(*game_), statusLine);
    });
    connect(copyRunButton, &QPushButton::clicked, this, [this] {
        if (game_) copyRunFile(rules::runOf(*game_), statusLine);
    });
    connect(copyResultButton, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(resultText());
        statusLine->say(tr("Resultatet är kopierat."));
    });
    // Par: the best year the search found for the code, and the coach.
    parLabel = addLabel(this, "Label20", QString(), place(7200, 6120, 3180, 900), msSans(9.75, true), Qt::AlignLeft | Qt::AlignTop);
    parLabel->setWordWrap(true);
    parLabel->setTextFormat(Qt::PlainText);
    parLabel->setToolTip(tr("Par: det bästa år en sökning hittar för spelkoden, med hela årets tur känd."));
    coachButton = addButton(this, "Command12", tr("Vad kostade mest?"), place(7200, 7080, 3180, 495), msSans(9.75, true));
    coachButton->setToolTip(tr("Visar de tre sträckor av året där du tappade mest mot par, och vad par gjorde då."));
    coachButton->setEnabled(false);
    connect(coachButton, &QPushButton::clicked, this, &EndScreen::coachChosen);
    statusLine = new StatusLine(this);
    setDesignedPlace(statusLine, place(7200, 5100, 3180, 900));
    setDesignedFont(statusLine, msSans(8.25, true));
    statusLine->setWordWrap(true);

    // Each heading stands on the baseline of its figure.
    for (auto [heading, value] : {std::pair{moneyHeading, moneyLabel}, {dealersHeading, dealersLabel}, {totalHeading, totalLabel},
                                  {madeHeading, madeLabel}, {soldHeading, soldLabel}})
        alignBaseline(heading, value);
}

void EndScreen::showGame(const rules::Game& game)
{
    nameLabel->setText(rules::shown("Name", game.playerName));
    moneyLabel->setText(numberToText(game.money));
    dealersLabel->setText(numberToText(game.dealers));
}

void EndScreen::showReport(const rules::Game& game, const player_files::highscores::EnteredGame& entered,
                           const player_files::runs::Ghost* ghost)
{
    game_ = &game;
    showFigures(game);
    showChart(game);
    if (ghost)
        chart->setGhost(ghost->worth, ghostTitle(ghost->name));
    else
        chart->setGhost({}, QString());
    showHowItWasPlayed(game);
    showPlace(game, entered);
    showResult(game);
    tellListTroubles(game, entered);
    // One safe first focus, whatever the game: Topplista opens a window and
    // costs nothing, where a stray key on "Spela samma år igen" would begin
    // a new game.
    highscoresButton->setFocus(Qt::OtherFocusReason);
}

// The worth, the liters made and sold, the money in hand and each bank's balance.
void EndScreen::showFigures(const rules::Game& game)
{
    const rules::GameHistory& days = game.history;
    const std::int64_t worth = rules::worthOf(game);
    totalLabel->setText(QString::number(worth) + tr(" kr"));
    madeLabel->setText(numberToText(days.litersMade) + tr(" liter sprit"));
    soldLabel->setText(numberToText(days.litersSold) + tr(" liter sprit"));
    inHandLabel->setText(tr("I handen: ") + numberToText(game.money) + tr(" kr"));
    QLabel* const balances[] = {neutralLabel, smulleLabel, mafiaLabel};
    for (std::size_t bank = 0; bank < rules::banks().size(); ++bank)
        balances[bank]->setText(rules::shown("Bank", QString::fromUtf16(rules::banks()[bank].name)) + QStringLiteral(": ") +
                                numberToText(rules::banks()[bank].balanceOf(game)) + tr(" kr"));
}

// The worth day by day, and its figures in words for a reader that cannot see it.
void EndScreen::showChart(const rules::Game& game)
{
    const rules::GameHistory& days = game.history;
    chart->setDays(days.worth, game.day, game.year);
    // The chart's figures, for a reader that cannot see it.
    if (days.worth.empty()) {
        chart->setAccessibleDescription(tr("Inga dagar att visa."));
    } else {
        const auto [lowest, highest] = std::minmax_element(days.worth.begin(), days.worth.end());
        chart->setAccessibleDescription(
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
    codeLabel->setText(tr("Spelkod: ") + rules::codeText(game.code()));
    QString played = game.rewound ? tr("Spolat tillbaka") : tr("Spelat rakt igenom");
    if (game.practice) played += tr(", övning");
    playedLabel->setText(played);
    playedLabel->setToolTip(game.rewound ? tr("Spelet laddades från en dag före den längsta det hade nått.")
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
        placeLabel->setText(tr("Spelet har redan slutat en gång: Topplista är som den var."));
    else if (!entered.stored)
        placeLabel->setText(tr("Spelet kom inte med i Topplista."));
    else if (entered.place > 0)
        placeLabel->setText(tr("Du kom på plats ") + QString::number(entered.place) + tr(" i Topplista för ") + length +
                         QStringLiteral("."));
    else
        placeLabel->setText(tr("Det fattades ") + QString::number(entered.shortOfTenth) +
                         tr(" kr till tionde platsen i Topplista för ") + length + QStringLiteral("."));
    // A game of the week says its place in the week's own list too.
    if (entered.week && entered.weekPlace > 0)
        placeLabel->setText(placeLabel->text() + tr(" Plats ") + QString::number(entered.weekPlace) +
                         tr(" i veckans spel."));
}

void EndScreen::showPar(const std::optional<rules::Run>& par, bool searching)
{
    coachButton->setEnabled(par.has_value() && game_);
    if (!par || !game_) {
        parLabel->setText(searching ? tr("Par för året räknas ut ...") : QString());
        return;
    }
    const std::int64_t worth = rules::worthOf(*game_);
    parLabel->setText(tr("Par för året: %1 kr. Du nådde %2.").arg(rules::groupedNumber(par->end.worth), shareOfPar(worth, par->end.worth)));
}

QString EndScreen::resultText() const { return game_ ? resultLine(*game_, place_) : QString(); }

// The line to share, and its sparkline's figures for a reader that cannot see it.
void EndScreen::showResult(const rules::Game& game)
{
    resultLabel->setText(resultText());
    QStringList figures;
    for (const std::int64_t worth : twelfths(game.history.worth)) figures << rules::groupedNumber(worth);
    resultLabel->setAccessibleName(tr("Resultat"));
    resultLabel->setAccessibleDescription(tr("Förmögenheten efter var tolfte del av spelet: %1 kr.").arg(figures.join(QStringLiteral(", "))));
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
