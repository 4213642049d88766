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
    void Load(const rules::Game& game);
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

    QLabel* Label1;         // the player's name
    QLabel* Label2;         // heading "Pengar:"
    QLabel* Label4;         // money in hand
    QLabel* Label3;         // heading "Langare:"
    QLabel* Label5;         // dealers
    QPushButton* Command1;  // "Avsluta"
    QPushButton* Command3;  // "Huvudmeny"
    QLabel* Label6;         // heading "Totalt:"
    QLabel* Label7;         // total worth: money in hand and the three balances
    QLabel* Label13;        // money in hand, under the total
    QLabel* Label14;        // NeutralBanken's balance
    QLabel* Label15;        // SmulleBanken's balance
    QLabel* Label16;        // Buffelns Maffia Bank's balance
    QLabel* Label8;         // heading "Bränt:"
    QLabel* Label9;         // liters of liquor made
    QLabel* Label10;        // heading "Sålt:"
    QLabel* Label11;        // liters of liquor sold
    WorthChart* Chart;     // the worth of every day, the years marked
    QLabel* Label12;        // the place reached in Topplista
    QPushButton* Command2;  // "Topplista"
    QLabel* Label17;        // the game's code
    QLabel* Label18;          // how the year was played: straight or rewound, first try or practice
    QPushButton* Command5;  // "Spela samma år igen"
    QPushButton* Command4;  // "Dagbok": the game's journal
    QPushButton* Command6;  // "Spara bild": the chart as a PNG picture
    QPushButton* Command7;  // "Spara tabell": the days as a CSV file
    QPushButton* Command8;  // "Titta på året": the run played again
    QPushButton* Command9;  // "Spara spelbevis": the run as a run file
    QPushButton* Command10; // "Kopiera spelbevis": the run file's text to the clipboard
    QPushButton* Command11; // "Kopiera resultat": the result line to the clipboard
    QLabel* Label19;        // the result line, with the sparkline of the year
    StatusLine* Status;     // what was saved or copied, for a few seconds
    QLabel* Label20;        // par for the year, and the share of it reached
    QPushButton* Command12; // "Vad kostade mest?": where the year fell behind par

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
