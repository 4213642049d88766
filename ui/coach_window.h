#pragma once
// "Vad kostade mest?": the three stretches of the year where the player's
// worth fell furthest behind par's line, each in plain words, with a way
// into the watch window on par's year at its first day.

#include "par/coach.h"
#include "ui/kit/controls.h"

#include <array>
#include <vector>

namespace ui {

class CoachWindow : public Form {
    Q_OBJECT
public:
    CoachWindow();
    // The stretches of the player's run against par's.
    void coach(const rules::Run& player, const rules::Run& par);
    const std::vector<par::Stretch>& stretches() const { return stretches_; }

signals:
    // Par's year from the day given (days played before it).
    void watchChosen(const rules::Run& run, int day);

protected:
    void closeRequested() override { hide(); }

private:
    QLabel* titleLabel;
    std::array<QLabel*, 3> stretchLabels;
    std::array<QPushButton*, 3> watchButtons;
    QPushButton* closeButton;
    std::vector<par::Stretch> stretches_;
    rules::Run par_;
};

}  // namespace ui
