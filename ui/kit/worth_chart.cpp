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

void WorthChart::setGhost(const std::vector<std::int64_t>& worth, const QString& label)
{
    ghost_ = worth;
    ghostLabel_ = label;
    update();
}

QColor WorthChart::paper() { return QColor(250, 250, 245); }

WorthChart::Line WorthChart::line(LineKind kind)
{
    // The worth in the blue of a palette made for every kind of colour
    // vision, the rules in greys, which every eye sees alike; each kind
    // with a dash of its own. The legend names the worth and the years; the
    // scale's lines carry their figures instead.
    switch (kind) {
    case LineKind::Worth: return {tr("Förmögenhet"), QColor(0x00, 0x72, 0xb2), Qt::SolidLine, 2.5};
    case LineKind::Year: return {tr("Nytt år"), QColor(0x5c, 0x5c, 0x5c), Qt::DashLine, 1};
    case LineKind::Top: return {QString(), QColor(0x76, 0x76, 0x76), Qt::DotLine, 1};
    case LineKind::Floor: return {QString(), QColor(0x33, 0x33, 0x33), Qt::DashDotLine, 1};
    case LineKind::Zero: return {QString(), QColor(0x33, 0x33, 0x33), Qt::DashDotDotLine, 1};
    case LineKind::Ghost: return {tr("Spöket"), QColor(0xd5, 0x5e, 0x00), Qt::DashLine, 2};
    }
    return {};
}

namespace {

QPen penOf(const WorthChart::Line& line)
{
    QPen pen(line.colour, line.width, line.dash, Qt::FlatCap, Qt::RoundJoin);
    return pen;
}

}  // namespace

void WorthChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(frame, paper());
    painter.setPen(QColor(110, 110, 110));
    painter.drawRect(frame);

    QFont small = toQFont(msSans(8.25));
    painter.setFont(small);
    const QFontMetrics metrics(small);
    const QColor ink(50, 50, 50);
    if (worth_.empty()) {
        painter.setPen(ink);
        painter.drawText(frame, Qt::AlignCenter, tr("Inga dagar att visa."));
        return;
    }

    // The ghost as far as the days shown go.
    const std::size_t ghostDays = std::min(ghost_.size(), worth_.size());
    const auto [low, high] = std::minmax_element(worth_.begin(), worth_.end());
    std::int64_t least = *low, most = *high;
    if (ghostDays > 0) {
        const auto [ghostLow, ghostHigh] = std::minmax_element(ghost_.begin(), ghost_.begin() + static_cast<std::ptrdiff_t>(ghostDays));
        least = std::min(least, *ghostLow);
        most = std::max(most, *ghostHigh);
    }
    const std::int64_t bottom = std::min<std::int64_t>(0, least);
    const std::int64_t top = std::max<std::int64_t>(most, bottom + 1);
    const QString topText = QString::number(top) + tr(" kr");
    const QString bottomText = QString::number(bottom) + tr(" kr");
    const QString zeroText = QStringLiteral("0") + tr(" kr");
    const int left = 6 + std::max(metrics.horizontalAdvance(topText), metrics.horizontalAdvance(bottomText));
    // A row at the head for the legend, a row at the foot for the years.
    const int legendRow = metrics.height() + 4;
    const QRect plot(left + 4, legendRow + metrics.height() / 2, width() - left - 12,
                     height() - legendRow - metrics.height() * 2 - 2);

    auto xOf = [&](std::size_t i) {
        const std::size_t span = std::max<std::size_t>(worth_.size() - 1, 1);
        return plot.left() + plot.width() * static_cast<double>(i) / static_cast<double>(span);
    };
    auto yOf = [&](std::int64_t value) {
        return plot.bottom() - plot.height() * static_cast<double>(value - bottom) /
                                   static_cast<double>(top - bottom);
    };

    // The legend, at the head on the right: a piece of each named line
    // beside its name.
    {
        const int sample = 26;
        int x = width() - 8;
        const int middle = 2 + legendRow / 2;
        std::vector<LineKind> legend{LineKind::Year, LineKind::Worth};
        if (ghostDays > 0) legend.insert(legend.begin(), LineKind::Ghost);
        for (LineKind kind : legend) {
            Line named = line(kind);
            if (kind == LineKind::Ghost && !ghostLabel_.isEmpty()) named.label = ghostLabel_;
            const int textWidth = metrics.horizontalAdvance(named.label);
            x -= textWidth;
            painter.setPen(ink);
            painter.drawText(QRect(x, middle - metrics.height() / 2, textWidth, metrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, named.label);
            x -= 4 + sample;
            painter.setPen(penOf(named));
            painter.drawLine(QPointF(x, middle), QPointF(x + sample, middle));
            x -= 14;
        }
    }

    // The scale: the highest worth, the floor and, below a floor under
    // nought, nought; each line with its figure at the left.
    const auto scaleLine = [&](LineKind kind, std::int64_t value, const QString& text) {
        painter.setPen(ink);
        painter.drawText(QRect(2, int(yOf(value)) - metrics.height() / 2, left, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, text);
        painter.setPen(penOf(line(kind)));
        painter.drawLine(QPointF(plot.left(), yOf(value)), QPointF(plot.right(), yOf(value)));
    };
    scaleLine(LineKind::Top, top, topText);
    scaleLine(LineKind::Floor, bottom, bottomText);
    if (bottom < 0 && yOf(0) - yOf(top) > metrics.height() && yOf(bottom) - yOf(0) > metrics.height())
        scaleLine(LineKind::Zero, 0, zeroText);

    // The years, each rule with its year at the foot.
    for (const YearMark& mark : marks_) {
        const double x = xOf(mark.index);
        painter.setPen(penOf(line(LineKind::Year)));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(ink);
        const QString year = QString::number(mark.year);
        const int w = metrics.horizontalAdvance(year);
        const int textLeft = std::clamp(int(x) - w / 2, plot.left() - 2, width() - w - 5);
        painter.drawText(QPoint(textLeft, plot.bottom() + metrics.ascent() + 3), year);
    }

    // The ghost under the worth, so the player's own line stays whole.
    if (ghostDays > 0) {
        QPainterPath ghostPath;
        ghostPath.moveTo(xOf(0), yOf(ghost_[0]));
        for (std::size_t i = 1; i < ghostDays; ++i) ghostPath.lineTo(xOf(i), yOf(ghost_[i]));
        painter.setPen(penOf(line(LineKind::Ghost)));
        painter.drawPath(ghostPath);
    }

    // The worth, day by day.
    QPainterPath path;
    path.moveTo(xOf(0), yOf(worth_[0]));
    for (std::size_t i = 1; i < worth_.size(); ++i) path.lineTo(xOf(i), yOf(worth_[i]));
    if (worth_.size() == 1) path.lineTo(xOf(0) + 1, yOf(worth_[0]));
    QPen worthPen = penOf(line(LineKind::Worth));
    worthPen.setCapStyle(Qt::RoundCap);
    painter.setPen(worthPen);
    painter.drawPath(path);
}

}  // namespace ui
