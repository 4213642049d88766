#pragma once
// The end screen: name, money in hand and dealers of the game that ended,
// and below them the report: the total worth, the liquor made and sold, a
// chart of the worth day by day and the place reached in Topplista; at the
// foot the game's code and "Spela samma år igen".

#include "player_files/highscores.h"
#include "player_files/runs.h"
#include "ui/kit/controls.h"

#include <optional>

namespace rules {
class Game;
}

namespace ui {

class StatusLine;

class WorthChart;

class EndScreen : public Form {
    Q_OBJECT
public:
    EndScreen();
    // The name, money and dealers of the game that has just ended.
    void showGame(const rules::Game& game);
    // The report of that game, and where it entered Topplista; a game that
    // has ended before enters nothing and says so.
    // The ghost the game raced, if it raced one, is drawn on the chart.
    void showReport(const rules::Game& game, const player_files::highscores::EnteredGame& entered,
                    const player_files::runs::Ghost* ghost = nullptr);
    // Par for the game's code: the line "Par för året: N kr. Du nådde P %.",
    // or that it is being worked out; "Vad kostade mest?" once it is known.
    void showPar(const std::optional<rules::Run>& par, bool searching);
    // The line "Kopiera resultat" copies.
    QString resultText() const;


signals:
    void quitChosen();
    void mainMenuChosen();
    // "Topplista": the list of the game length, the game's place marked
    // (and its place in the week's list, for a game of the week).
    void highscoresChosen(int gameYears, int place, int weekPlace);
    // "Spela samma år igen": the same code, length, identity and name.
    void playAgainChosen();
    void journalChosen();
    // "Titta på året": the game's run from its start.
    void watchChosen(const rules::Run& run);
    void coachChosen();

private:
    QLabel* nameLabel;  // the player's name
    QLabel* moneyHeading;  // heading "Pengar:"
    QLabel* moneyLabel;  // money in hand
    QLabel* dealersHeading;  // heading "Langare:"
    QLabel* dealersLabel;  // dealers
    QPushButton* quitButton;  // "Avsluta"
    QPushButton* mainMenuButton;  // "Huvudmeny"
    QLabel* totalHeading;  // heading "Totalt:"
    QLabel* totalLabel;  // total worth: money in hand and the three balances
    QLabel* inHandLabel;  // money in hand, under the total
    QLabel* neutralLabel;  // NeutralBanken's balance
    QLabel* smulleLabel;  // SmulleBanken's balance
    QLabel* mafiaLabel;  // Buffelns Maffia Bank's balance
    QLabel* madeHeading;  // heading "Bränt:"
    QLabel* madeLabel;  // liters of liquor made
    QLabel* soldHeading;  // heading "Sålt:"
    QLabel* soldLabel;  // liters of liquor sold
    WorthChart* chart;  // the worth of every day, the years marked
    QLabel* placeLabel;  // the place reached in Topplista
    QPushButton* highscoresButton;  // "Topplista"
    QLabel* codeLabel;  // the game's code
    QLabel* playedLabel;  // how the year was played: straight or rewound, first try or practice
    QPushButton* playAgainButton;  // "Spela samma år igen"
    QPushButton* journalButton;  // "Dagbok": the game's journal
    QPushButton* savePictureButton;  // "Spara bild": the chart as a PNG picture
    QPushButton* saveTableButton;  // "Spara tabell": the days as a CSV file
    QPushButton* watchButton;  // "Titta på året": the run played again
    QPushButton* saveRunButton;  // "Spara spelbevis": the run as a run file
    QPushButton* copyRunButton;  // "Kopiera spelbevis": the run file's text to the clipboard
    QPushButton* copyResultButton;  // "Kopiera resultat": the result line to the clipboard
    QLabel* resultLabel;  // the result line, with the sparkline of the year
    StatusLine* statusLine;  // what was saved or copied, for a few seconds
    QLabel* parLabel;  // par for the year, and the share of it reached
    QPushButton* coachButton;  // "Vad kostade mest?": where the year fell behind par

    void showFigures(const rules::Game& game);
    void showChart(const rules::Game& game);
    void showHowItWasPlayed(const rules::Game& game);
    void showPlace(const rules::Game& game, const player_files::highscores::EnteredGame& entered);
    void showResult(const rules::Game& game);
    void tellListTroubles(const rules::Game& game, const player_files::highscores::EnteredGame& entered);

    int years_ = 0;  // the game length and places of the last entry
    int place_ = 0;
    int weekPlace_ = 0;
    const rules::Game* game_ = nullptr;  // the game of the report
};

}  // namespace ui
