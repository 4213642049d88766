#pragma once
// A chart of the player's worth at the end of every day of a game, with the
// years marked: a line over the days, a vertical rule where a year begins.
// Every line is told apart by its dash and its label as well as its colour,
// and the colours stay apart for the common kinds of colour blindness; the
// chart keeps its own light paper in every desktop theme, as in the picture
// the game saves of it.

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace ui {

class WorthChart : public QWidget {
    Q_OBJECT
public:
    explicit WorthChart(QWidget* parent);

    // The worth of each day, oldest first; the last is day `lastDay` of
    // `lastYear` (365 days to a year, as the game counts them).
    void setDays(const std::vector<std::int64_t>& worth, int lastDay, int lastYear);
    const std::vector<std::int64_t>& days() const { return worth_; }
    // The days where a year begins, as (index into days(), year).
    struct YearMark {
        std::size_t index;
        int year;
    };
    const std::vector<YearMark>& yearMarks() const { return marks_; }
    // A second line to race: another year's worth of each day, from the
    // same first day, drawn dashed and named by the label on the chart
    // ("Spöket (Vindel)"); as far as the days shown go. Empty for none.
    void setGhost(const std::vector<std::int64_t>& worth, const QString& label);
    const std::vector<std::int64_t>& ghost() const { return ghost_; }
    const QString& ghostLabel() const { return ghostLabel_; }

    // The kinds of line the chart draws, each with its pen and the label
    // that names it on the chart: the worth, a year's beginning, the top of
    // the scale, its floor, and nought where the worth has gone below it.
    struct Line {
        QString label;
        QColor colour;
        Qt::PenStyle dash;
        double width;
    };
    enum class LineKind { Worth, Year, Top, Floor, Zero, Ghost };
    static Line line(LineKind kind);
    static QColor paper();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::int64_t> worth_;
    std::vector<YearMark> marks_;
    std::vector<std::int64_t> ghost_;
    QString ghostLabel_;
};

}  // namespace ui
