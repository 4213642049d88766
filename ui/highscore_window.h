#pragma once
// Topplista: the best games of each game length, ten places each, read
// from the player's list each time the window opens. The entry of the game
// that has just ended is marked.

#include "ui/kit/controls.h"

namespace ui {

class HighscoreWindow : public Form {
    Q_OBJECT
public:
    HighscoreWindow();

    // Reads the list and shows it; marks the entry at the place (1 to 10)
    // of the game length, or nothing for place 0.
    void showList(int gameYears = 0, int place = 0);
    // Which entry is marked: list 0 to 3 and its row, or -1.
    int markedList() const { return markedList_; }
    int markedRow() const { return markedRow_; }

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

protected:
    void closeRequested() override { Hide(); }

private:
    int markedList_ = -1;
    int markedRow_ = -1;
};

}  // namespace ui
