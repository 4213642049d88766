/*
 * PictureBox is a label that stretches a picture to its own size and remembers the path it last
 * showed. loadPicture and showResource both fetch through pictureFor at the box's pixel ratio, so
 * refreshPicture can fetch again after a scale change, choosing the route by the ":/" prefix.
 * paintEvent draws a picture already the box's size itself, filling any flat last rows with their
 * colour, and leaves every other case to the label.
 */
#include "ui/kit/picture_box.h"

#include "ui/kit/pictures.h"
#include "ui/kit/services.h"
#include "ui/kit/units.h"

#include <QPainter>

namespace ui {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    setTextFormat(Qt::PlainText);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    // A picture of the box's own size is drawn as it is: the label would
    // first make a scaled copy of it in the screen's format.
    const QPixmap shown = pixmap();
    const QRect area = contentsRect();
    // Only an enabled box at ratio 1, with a picture exactly its contents size, skips the label; a
    // disabled look or any scaling still goes through QLabel.
    if (!shown.isNull() && isEnabled() && shown.size() == area.size() &&
        shown.devicePixelRatio() == 1.0 && devicePixelRatio() == 1.0) {
        QPainter painter(this);
        const FlatRows flat = flatRowsOf(shown);
        if (flat.from < 0) {
            painter.drawPixmap(area.topLeft(), shown);
        } else {
            // For a 100-row picture with flat rows from 80, rows 0 to 79 are copied and rows 80 to
            // 99 are filled.
            painter.drawPixmap(area.topLeft(), shown, QRect(0, 0, shown.width(), flat.from));
            painter.fillRect(QRect(area.left(), area.top() + flat.from, shown.width(), shown.height() - flat.from),
                             QColor::fromRgb(flat.colour));
        }
        return;
    }
    QLabel::paintEvent(event);
}

void PictureBox::loadPicture(const QString& gamePath)
{
    picturePath_ = gamePath;
    // The path is kept even when the picture is missing, so a later refreshPicture tries the file
    // again.
    const QPixmap picture = pictureFor(services::localPath(gamePath), pixelRatio());
    if (picture.isNull())
        clear();
    else
        setPixmap(picture);
}

void PictureBox::showResource(const QString& resource)
{
    picturePath_ = resource;
    setPixmap(pictureFor(resource, pixelRatio()));
}

// At screen ratio 1 and design scale 1.5 this gives 1.5, which makes pictureFor look for the @2x
// copy.
qreal PictureBox::pixelRatio() const { return devicePixelRatioF() * designScale(); }

void PictureBox::refreshPicture()
{
    if (picturePath_.isEmpty()) return;
    if (picturePath_.startsWith(QLatin1String(":/")))
        showResource(picturePath_);
    else
        loadPicture(picturePath_);
}

void PictureBox::clearPicture()
{
    picturePath_.clear();
    clear();
}

}  // namespace ui
