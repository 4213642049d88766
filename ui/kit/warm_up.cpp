#include "ui/kit/warm_up.h"

#include "ui/kit/units.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QAbstractButton>
#include <QPainter>
#include <fontconfig/fontconfig.h>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace ui {

FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp()
{
    if (thread_.joinable()) thread_.join();
}

void FontWarmUp::finish()
{
#if QT_CONFIG(xcb)
    // The windows just shown go out to the display now, so the server maps
    // them while the fonts are made ready.
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* connection = x11->connection()) xcb_flush(connection);
#endif
    if (thread_.joinable()) thread_.join();
    // The fonts of every caption on show, loaded before the first paint.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const auto* button = qobject_cast<QAbstractButton*>(control);
            const auto* label = qobject_cast<QLabel*>(control);
            if (control->isVisible() && ((button && !button->text().isEmpty()) || (label && !label->text().isEmpty())))
                (void)QFontMetrics(control->font()).height();
        }
    }
}

namespace {

void prepareNextScreens()
{
    // Every font the screens are designed with: the first caption in each
    // no longer waits for fontconfig to work out its rendering...
    static const Font designed[] = {
        msSans(8.25), msSans(8.25, true), msSans(9.75), msSans(9.75, true), msSans(12, true),
        msSans(13.5),  msSans(13.5, true), msSans(18),   msSans(18, true),   msSans(24, true),
        impact(14.25), arial(12, true),    arial(27.75, true)};
    // ...and their letters drawn once, as screens draw them (the glyph
    // caches are shared by every window), with the toolkit's own font that
    // a text box starts with.
    static const QString letters = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖabcdefghijklmnopqrstuvwxyzåäö0123456789 .,:;!?%-");
    QImage scratch(8, 8, QImage::Format_RGB32);
    QPainter painter(&scratch);
    for (const Font& font : designed) {
        painter.setFont(toQFont(font));
        painter.drawText(0, 0, letters);
    }
    painter.setFont(QGuiApplication::font());
    painter.drawText(0, 0, letters);
    painter.end();
    // The JPEG decoder, loaded once for the portraits.
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    QImageReader jpeg(&nothing, "jpeg");
    jpeg.setAutoDetectImageFormat(false);
    (void)jpeg.canRead();
}

class PointerWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Enter && !prepared_) {
            prepared_ = true;
            prepareNextScreens();
        }
        return false;
    }

private:
    bool prepared_ = false;
};

}  // namespace

void prepareWhenPointedAt(const QList<QWidget*>& controls)
{
    static PointerWatch* watch = new PointerWatch(qApp);
    for (QWidget* control : controls) control->installEventFilter(watch);
}

}  // namespace ui
