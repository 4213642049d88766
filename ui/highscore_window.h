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


signals:
    // "Spela samma år igen" on an entry: its code, identity and name.
    void playAgainChosen(const player_files::HighScore& entry);
    // "Statistik".
    void statisticsChosen();
    void watchChosen(const rules::Run& run);
    void openRunChosen();
    void friendsChosen();

protected:
    void closeRequested() override { hide(); }

private:
    QLabel* titleLabel;  // title
    QLabel* oneYearHeading;  // heading "1 år"
    QListWidget* oneYearList;  // one-year games
    QLabel* twoYearHeading;  // heading "2 år"
    QListWidget* twoYearList;  // two-year games
    QLabel* threeYearHeading;  // heading "3 år"
    QListWidget* threeYearList;  // three-year games
    QLabel* fiveYearHeading;  // heading "5 år"
    QListWidget* fiveYearList;  // five-year games
    QPushButton* closeButton;  // "Stäng"
    QLabel* weekHeading;  // heading of the week's games
    QListWidget* weekList;  // the games of the week
    QPushButton* playAgainButton;  // "Spela samma år igen": the chosen entry's code
    QPushButton* statisticsButton;  // "Statistik": the figures of every game played
    QPushButton* watchButton;  // "Titta på året": the chosen entry's run
    QPushButton* saveRunButton;  // "Spara spelbevis": the chosen entry's run as a file
    QPushButton* openRunButton;  // "Öppna spelbevis": a friend's run, verified
    QPushButton* friendsButton;  // "Vänners spelbevis": the friends' runs kept
    StatusLine* statusLine;  // "Spelbeviset är sparat ...", for a few seconds
    std::array<QListWidget*, 5> lists() const { return {oneYearList, twoYearList, threeYearList, fiveYearList, weekList}; }
    void choiceChanged(QListWidget* list);

    int markedList_ = -1;
    int markedRow_ = -1;
    std::array<std::vector<player_files::HighScore>, 5> entries_;  // as each list shows them
};

}  // namespace ui
