#pragma once
// "Titta på året": a run played again day by day, as a film of the year:
// the date, the money, the stocks and the three balances, the day's
// messages and the worth chart as it grows. Space plays and pauses, Right
// goes a day forward; it plays 1, 10 or 100 days a second and jumps to any
// month.

#include "player_files/runs.h"
#include "ui/kit/controls.h"

#include <QComboBox>
#include <QTimer>
#include <memory>

namespace ui {

class WorthChart;

class WatchWindow : public Form {
    Q_OBJECT
public:
    WatchWindow();
    ~WatchWindow() override;

    // Shows the run from its start (or played on to `day` days), paused.
    void watch(const rules::Run& run, int day = 0);
    // Plays and pauses; a day forward; to the start of a month (0 for the
    // run's first); to a number of days played.
    void setPlaying(bool playing);
    bool playing() const { return timer_.isActive(); }
    void stepDay();
    void jumpToMonth(int month);
    void jumpToDay(int days);
    // The days a second: 1, 10 or 100.
    void setSpeed(int daysASecond);
    int daysPlayed() const;

protected:
    void closeRequested() override;
    // Hidden in any way (Esc, its owner gone), it stops playing.
    void hideEvent(QHideEvent* event) override;

private:
    void tick();
    void showState(const QStringList& messages);

    std::unique_ptr<player_files::runs::RunWatch> watch_;
    QTimer timer_;
    QLabel* titleLabel;
    QLabel* dateLabel;
    QLabel* figuresLabel;
    QLabel* banksLabel;
    QListWidget* messageList;
    WorthChart* chart;
    QPushButton* playButton;
    QPushButton* stepButton;
    QComboBox* speedBox;
    QComboBox* monthBox;
    QPushButton* jumpButton;
    QPushButton* closeButton;
};

}  // namespace ui
