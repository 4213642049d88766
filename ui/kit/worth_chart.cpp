#include "ui/kit/worth_chart.h"

#include "ui/kit/controls.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace ui {

WorthChart::WorthChart(QWidget* parent) : QWidget(parent) {}

void WorthChart::setDays(const std::vector<std::int64_t>& worth, int lastDay, int lastYear)
{
    worth_ = worth;
    marks_.clear();
    if (!worth_.empty()) {
        // Days counted from day 1 of year 0, back from the last one.
        const long long last = static_cast<long long>(lastYear) * 365 + (lastDay - 1);
        const long long first = last - static_cast<long long>(worth_.size()) + 1;
        for (std::size_t i = 0; i < worth_.size(); ++i) {
            const long long day = first + static_cast<long long>(i);
            const long long inYear = ((day % 365) + 365) % 365;
            if (i == 0 || inYear == 0)
                marks_.push_back({i, static_cast<int>((day - inYear) / 365)});
        }
    }
    update();
}

void WorthChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(frame, QColor(250, 250, 245));
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(frame);

    QFont small = toQFont(msSans(8.25));
    painter.setFont(small);
    const QFontMetrics metrics(small);
    if (worth_.empty()) {
        painter.drawText(frame, Qt::AlignCenter, QStringLiteral("Inga dagar att visa."));
        return;
    }

    const auto [low, high] = std::minmax_element(worth_.begin(), worth_.end());
    const std::int64_t bottom = std::min<std::int64_t>(0, *low);
    const std::int64_t top = std::max<std::int64_t>(*high, bottom + 1);
    const QString topText = QString::number(top) + QStringLiteral(" kr");
    const QString bottomText = QString::number(bottom) + QStringLiteral(" kr");
    const int left = 6 + std::max(metrics.horizontalAdvance(topText), metrics.horizontalAdvance(bottomText));
    const QRect plot(left + 4, metrics.height() / 2 + 4, width() - left - 12,
                     height() - metrics.height() * 2 - 8);

    auto xOf = [&](std::size_t i) {
        const std::size_t span = std::max<std::size_t>(worth_.size() - 1, 1);
        return plot.left() + plot.width() * static_cast<double>(i) / static_cast<double>(span);
    };
    auto yOf = [&](std::int64_t value) {
        return plot.bottom() - plot.height() * static_cast<double>(value - bottom) /
                                   static_cast<double>(top - bottom);
    };

    // The scale: the highest worth and the floor.
    painter.setPen(QColor(90, 90, 90));
    painter.drawText(QRect(2, int(yOf(top)) - metrics.height() / 2, left, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, topText);
    painter.drawText(QRect(2, int(yOf(bottom)) - metrics.height() / 2, left, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, bottomText);
    painter.setPen(QColor(200, 200, 200));
    painter.drawLine(QPointF(plot.left(), yOf(top)), QPointF(plot.right(), yOf(top)));
    painter.setPen(QColor(90, 90, 90));
    painter.drawLine(QPointF(plot.left(), yOf(bottom)), QPointF(plot.right(), yOf(bottom)));

    // The years.
    for (const YearMark& mark : marks_) {
        const double x = xOf(mark.index);
        painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(QColor(60, 60, 60));
        const QString year = QString::number(mark.year);
        const int w = metrics.horizontalAdvance(year);
        const int textLeft = std::clamp(int(x) - w / 2, plot.left() - 2, width() - w - 5);
        painter.drawText(QPoint(textLeft, plot.bottom() + metrics.ascent() + 3), year);
    }

    // The worth, day by day.
    QPainterPath line;
    line.moveTo(xOf(0), yOf(worth_[0]));
    for (std::size_t i = 1; i < worth_.size(); ++i) line.lineTo(xOf(i), yOf(worth_[i]));
    if (worth_.size() == 1) line.lineTo(xOf(0) + 1, yOf(worth_[0]));
    painter.setPen(QPen(QColor(20, 110, 40), 2));
    painter.drawPath(line);
}

}  // namespace ui
