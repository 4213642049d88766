#include "ui/kit/focus_ring.h"

#include "ui/kit/form.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <cmath>

namespace ui {
namespace {

// Each of the frame's two bands, in pixels.
constexpr int kBand = 2;

// The relative luminance of a colour, 0 (black) to 1 (white).
double luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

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
        // Two bands of the theme's selection colours, the outer one made to
        // stand well apart from the inner: whatever lies around the control,
        // one of them shows.
        const QColor inner = palette().color(QPalette::Active, QPalette::HighlightedText);
        const QColor outer = standingOut(palette().color(QPalette::Active, QPalette::Highlight), inner, 7.0);
        const QRect middle = rect().adjusted(kBand, kBand, -kBand, -kBand);
        const QRect hole = middle.adjusted(kBand, kBand, -kBand, -kBand);
        QPainter painter(this);
        const auto band = [&painter](const QRect& from, const QRect& to, const QColor& colour) {
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            path.addRect(from);
            path.addRect(to);
            painter.fillPath(path, colour);
        };
        band(rect(), middle, outer);
        band(middle, hole, inner);
    }

private:
    void place()
    {
        if (!followed_ || !followed_->isVisible()) {
            hide();
            return;
        }
        const QPoint at = followed_->mapTo(parentWidget(), QPoint(0, 0));
        setGeometry(QRect(at, followed_->size()).adjusted(-2 * kBand, -2 * kBand, 2 * kBand, 2 * kBand));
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

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor standingOut(const QColor& colour, const QColor& background, double ratio)
{
    if (contrast(colour, background) >= ratio) return colour;
    // Away from the background: towards black on a light one, white on a
    // dark one (the middle is where black and white stand out alike).
    const QColor end = luminance(background) > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed = QColor::fromRgbF(float(colour.redF() + (end.redF() - colour.redF()) * t),
                                              float(colour.greenF() + (end.greenF() - colour.greenF()) * t),
                                              float(colour.blueF() + (end.blueF() - colour.blueF()) * t));
        if (contrast(mixed, background) >= ratio) return mixed;
    }
    return end;
}

void drawFocusRings()
{
    static Rings* rings = nullptr;
    if (rings) return;
    rings = new Rings(qApp);
    qApp->installEventFilter(rings);
}

}  // namespace ui
