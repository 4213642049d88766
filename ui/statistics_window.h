#pragma once
// Statistik: the figures of every game played, per game length, read from
// the player's statistics each time the window opens. "Nollställ" empties
// them once the player has said yes.

#include "player_files/statistics.h"
#include "ui/kit/controls.h"

class QTableWidget;

namespace ui {

class StatisticsWindow : public Form {
    Q_OBJECT
public:
    StatisticsWindow();

    // Reads the statistics and shows them; a broken file is set aside and
    // the player told.
    void showStatistics();


protected:
    void closeRequested() override { hide(); }

private:
    QLabel* titleLabel;  // title
    QTableWidget* figuresTable;  // a column per game length, a row per figure
    QPushButton* clearButton;  // "Nollställ"
    QPushButton* closeButton;  // "Stäng"
    void fill(const player_files::statistics::Table& table);
    void clearAll();

    player_files::statistics::Reader reader_;  // the file as far as it was read
    bool filled_ = false;  // the table shows the figures of what was read
};

}  // namespace ui
