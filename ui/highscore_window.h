#pragma once
// Topplista: the best games of each game length, ten places each, and the
// games of the week, read from the player's lists each time the window
// opens. The entry of the game that has just ended is marked; a chosen
// entry can be played again from its code. "Statistik" asks for the
// figures of every game played.

#include "rules/game_code.h"
#include "player_files/highscores.h"
#include "rules/run.h"
#include "ui/kit/controls.h"

#include <array>
#include <optional>
#include <vector>

namespace ui {

class StatusLine;

class HighscoreWindow : public Form {
    Q_OBJECT
public:
    HighscoreWindow();

    // Reads the lists and shows them; marks the entry at the place (1 to
    // 10) of the game length, or nothing for place 0. The week's list is
    // the week given (this week when none), its entry at weekPlace marked.
    void showList(int gameYears = 0, int place = 0, int weekPlace = 0, std::optional<rules::IsoWeek> week = {});
    // Which entry is marked: list 0 to 3 (4 for the week's) and its row, or -1.
    int markedList() const { return markedList_; }
    int markedRow() const { return markedRow_; }
    // The entry chosen in any of the lists, if one is.
    std::optional<player_files::HighScore> chosenEntry() const;
    // The run kept for the entry chosen, when it has one.
    std::optional<rules::Run> chosenRun() const;

    QLabel* Label1;         // title
    QLabel* Label2;         // heading "1 år"
    QListWidget* List1;     // one-year games
    QLabel* Label3;         // heading "2 år"
    QListWidget* List2;     // two-year games
    QLabel* Label4;         // heading "3 år"
    QListWidget* List3;     // three-year games
    QLabel* Label5;         // heading "5 år"
    QListWidget* List4;     // five-year games
    QPushButton* Command1;  // "Stäng"
    QLabel* Label6;         // heading of the week's games
    QListWidget* List5;     // the games of the week
    QPushButton* Command3;  // "Spela samma år igen": the chosen entry's code
    QPushButton* Command2;  // "Statistik": the figures of every game played
    QPushButton* Command4;  // "Titta på året": the chosen entry's run
    QPushButton* Command5;  // "Spara spelbevis": the chosen entry's run as a file
    QPushButton* Command6;  // "Öppna spelbevis": a friend's run, verified
    QPushButton* Command7;  // "Vänners spelbevis": the friends' runs kept
    StatusLine* Status;     // "Spelbeviset är sparat ...", for a few seconds

signals:
    // "Spela samma år igen" on an entry: its code, identity and name.
    void playAgainChosen(const player_files::HighScore& entry);
    // "Statistik".
    void statisticsChosen();
    void watchChosen(const rules::Run& run);
    void openRunChosen();
    void friendsChosen();

protected:
    void closeRequested() override { Hide(); }

private:
    std::array<QListWidget*, 5> lists() const { return {List1, List2, List3, List4, List5}; }
    void choiceChanged(QListWidget* list);

    int markedList_ = -1;
    int markedRow_ = -1;
    std::array<std::vector<player_files::HighScore>, 5> entries_;  // as each list shows them
};

}  // namespace ui
