/*
 * alignBaseline pads a heading's top by the difference in font ascents. fitText hooks one shared
 * event filter into a label; at each paint the filter tries smaller pixel sizes until the text
 * fits the contents rect, and draws the text itself only when shrinking was needed.
 */
#include "ui/kit/text_fitting.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace ui {

void alignBaseline(QLabel* heading, QLabel* value)
{
    // With a value ascent of 20 and a heading ascent of 14, the heading moves down 6 pixels; a
    // zero or negative drop leaves the margins as they are.
    const int drop = QFontMetrics(value->font()).ascent() - QFontMetrics(heading->font()).ascent();
    if (drop > 0) heading->setContentsMargins(0, drop, 0, 0);
}

namespace {

// Paints a label's text smaller when it does not fit; lets the label paint
// itself when it does.
class FitText : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() != QEvent::Paint || label->text().isEmpty()) return false;
        const QRect area = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        QFont font = label->font();
        if (fits(font, area, flags, label->text())) return false;
        // Nothing below 8 pixels is tried: when no size fits, the text is drawn at 8.
        for (int pixels = font.pixelSize() - 1; pixels > 7; --pixels) {
            font.setPixelSize(pixels);
            if (fits(font, area, flags, label->text())) break;
        }
        QPainter painter(label);
        painter.setFont(font);
        // Only the painter's font shrinks, so the label keeps its own font, and returning true
        // stops the label from painting over the text.
        label->style()->drawItemText(&painter, area, flags, label->palette(), label->isEnabled(),
                                     label->text(), label->foregroundRole());
        return true;
    }

private:
    static bool fits(const QFont& font, const QRect& area, int flags, const QString& text)
    {
        const QRect needed = QFontMetrics(font).boundingRect(area, flags, text);
        return needed.width() <= area.width() && needed.height() <= area.height();
    }
};

}  // namespace

void fitText(QLabel* label)
{
    static FitText* filter = new FitText(qApp);
    // A font set in points reports a pixel size of -1, so such labels are never filtered.
    if (label->font().pixelSize() > 0) label->installEventFilter(filter);
}

}  // namespace ui
