#include "ui/kit/caption_button.h"

#include "ui/kit/pictures.h"

#include <QFocusEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    paintCaption(painter);
}

void CaptionButton::focusInEvent(QFocusEvent* event)
{
    // In the toolkit's own style a button shows focus only by the frame
    // drawn after a move with the keyboard, or as a dialog's default: any
    // other focus changes nothing on screen, and painting it again (with
    // the picture under it) would only hold back the window's first paint.
    const bool looksTheSame = style()->name() == QLatin1String("fusion") && !autoDefault() &&
                              !isDefault() && !window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (looksTheSame)
        event->accept();
    else
        QPushButton::focusInEvent(event);
}

void CaptionButton::paintCaption(QPainter& painter)
{
    const QRect area = rect().adjusted(3, 2, -3, -2);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    if (fitted_.text != text() || fitted_.room != area.size() || fitted_.font != font()) {
        QFont captionFont = font();
        // A caption that fits on one line as designed has nothing to wrap.
        const QFontMetrics designed(captionFont);
        const bool oneLine = !text().contains(u'\n') && designed.horizontalAdvance(text()) <= area.width() &&
                             designed.height() <= area.height();
        for (int pixels = captionFont.pixelSize(); !oneLine && pixels > 7; --pixels) {
            captionFont.setPixelSize(pixels);
            const QRect needed = QFontMetrics(captionFont).boundingRect(area, flags, text());
            if (needed.width() <= area.width() && needed.height() <= area.height()) break;
        }
        fitted_ = {text(), area.size(), font(), captionFont};
    }
    painter.setFont(fitted_.fitted);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    painter.drawText(area, flags, text());
}

void PictureButton::paintEvent(QPaintEvent* event)
{
    if (isEnabled() || disabledPicture_.isNull()) {
        CaptionButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect().adjusted(2, 2, -2, -2), disabledPicture_);
}

void PictureButton::setDisabledPicture(const QString& resource)
{
    disabledResource_ = resource;
    refreshPicture();
}

void PictureButton::refreshPicture()
{
    if (disabledResource_.isEmpty()) return;
    disabledPicture_ = programPicture(disabledResource_);
    update();
}

}  // namespace ui
