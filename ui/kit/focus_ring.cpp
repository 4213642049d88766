#include "ui/kit/focus_ring.h"

#include "ui/kit/form.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>

namespace ui {
namespace {

// The frame: a child of the form, above every control, that neither takes
// the focus nor a click, and that a screen reader passes over (as the
// toolkit's own focus frames).
class Ring : public QFocusFrame {
public:
    explicit Ring(QWidget* form) : QFocusFrame(form)
    {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void follow(QWidget* control)
    {
        if (followed_ && followed_ != control) followed_->removeEventFilter(this);
        followed_ = control;
        if (!control) {
            hide();
            return;
        }
        control->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == followed_) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::EnabledChange:
                place();
                break;
            default:
                break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Two tones, so the frame shows on the light and the dark forms alike.
        painter.setPen(QPen(QColor(0x10, 0x4e, 0xc4), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }

private:
    void place()
    {
        if (!followed_ || !followed_->isVisible()) {
            hide();
            return;
        }
        const QPoint at = followed_->mapTo(parentWidget(), QPoint(0, 0));
        setGeometry(QRect(at, followed_->size()).adjusted(-3, -3, 3, 3));
        raise();
        show();
    }

    QPointer<QWidget> followed_;
};

class Rings : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control || control->isWindow()) return false;
        auto* form = qobject_cast<Form*>(control->window());
        if (!form) return false;
        Ring* ring = form->findChild<Ring*>(QStringLiteral("FocusRing"), Qt::FindDirectChildrenOnly);
        if (!ring) ring = new Ring(form);
        ring->follow(event->type() == QEvent::FocusIn ? control : nullptr);
        return false;
    }
};

}  // namespace

void drawFocusRings()
{
    static Rings* rings = nullptr;
    if (rings) return;
    rings = new Rings(qApp);
    qApp->installEventFilter(rings);
}

}  // namespace ui
