#pragma once
// A day a screen reader can follow: after "nästa dag", and after every
// action that takes a day, the game screen tells the new day and the
// figures the day changed (money, liquor, mash, dealers, the stocks, the
// banks) on a status line of its own that a screen reader is told of. The
// line never takes the focus and takes no place on the screen.
//
// This toolkit has no announcement of its own: the line's name (and its
// text) changes, which the accessibility interface reports as a change of
// name to the screen reader.

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;

namespace rules {
class Game;
}

namespace ui {

class GameScreen;

class DayNews : public QObject {
    Q_OBJECT
public:
    DayNews(GameScreen& screen, rules::Game& game);
    // The figures as they stand, with nothing told (a game begun or loaded).
    void takeStock();
    // Tells the day and what it changed, when the day has moved on.
    void check();
    // The last thing told.
    QString told() const;

private:
    using Figures = std::array<std::int64_t, 12>;
    Figures figuresNow() const;

    rules::Game& game_;
    QLabel* line_;
    Figures last_{};
};

}  // namespace ui
