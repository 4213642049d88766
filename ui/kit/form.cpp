#include "ui/kit/form.h"

#include "ui/kit/caption_button.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/pictures.h"
#include "ui/kit/text_fitting.h"
#include "ui/kit/units.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

std::function<void(Form&)>& preparedHook()
{
    static std::function<void(Form&)> hook;
    return hook;
}

// Tab follows reading order: rows from the top, each row from the left.
void setReadingOrder(QWidget* form)
{
    QList<QWidget*> controls;
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() & Qt::TabFocus) controls << child;
    // Rows: each control joins the row of the one above it when its middle
    // lies within that one's height.
    std::stable_sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) {
        return a->geometry().center().y() < b->geometry().center().y();
    });
    QList<QList<QWidget*>> rows;
    for (QWidget* control : controls) {
        if (!rows.isEmpty()) {
            const QRect first = rows.last().first()->geometry();
            if (control->geometry().center().y() <= first.bottom()) {
                rows.last() << control;
                continue;
            }
        }
        rows.append(QList<QWidget*>{control});
    }
    QWidget* previous = nullptr;
    for (QList<QWidget*>& row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        for (QWidget* control : row) {
            if (previous) QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }
}

// A form is announced as a window or a dialog, by its role.
QAccessibleInterface* formInterface(const QString& key, QObject* object)
{
    auto* form = key == QLatin1String("ui::Form") ? qobject_cast<Form*>(object) : nullptr;
    if (!form) return nullptr;
    return new QAccessibleWidget(form, form->role() == Form::Role::Dialog ? QAccessible::Dialog : QAccessible::Window);
}

}  // namespace

void Form::whenFirstShown(std::function<void(Form&)> hook) { preparedHook() = std::move(hook); }

Form::Form(const char* name, const QString& caption, int width, int height, TitleBar titleBar)
    : QWidget(nullptr), titleBar_(titleBar)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (titleBar == TitleBar::CloseBox) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    designedSize_ = QSize(width, height);
    setFixedSize(twips(width), twips(height));
    static const QIcon icon(programPicture(QStringLiteral(":/assets/window_icon.png")));
    static const bool announced = (QAccessible::installFactory(formInterface), true);
    (void)announced;
    setWindowIcon(icon);
}

void Form::showActive()
{
    if (!centred_) {
        centred_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // Centred, but never with its title bar above or left of the
            // screen's available area.
            const QRect area = screen->availableGeometry();
            const QPoint centred = area.center() - rect().center();
            move(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
        }
    }
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    activateWindow();
}

void Form::belongTo(QWidget* owner)
{
    if (!owner || owner == this) return;
    (void)owner->winId();
    (void)winId();
    if (windowHandle() && owner->windowHandle()) windowHandle()->setTransientParent(owner->windowHandle());
}

void Form::setBackground(const QPixmap& picture)
{
    background_ = picture;
    backgroundResource_.clear();
    update();
}

void Form::hideWith(QWidget* owner)
{
    if (hideWith_) hideWith_->removeEventFilter(this);
    hideWith_ = owner;
    if (hideWith_) hideWith_->installEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == hideWith_ && event->type() == QEvent::Hide) hide();
    return QWidget::eventFilter(watched, event);
}

void Form::setBackgroundPicture(const QString& resource)
{
    setBackground(programPicture(resource));
    backgroundResource_ = resource;
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) activated();
    if (event->type() == QEvent::Show && !prepared_) {
        // Every control exists by the first showing.
        prepared_ = true;
        setReadingOrder(this);
        for (QLabel* label : findChildren<QLabel*>())
            if (!qobject_cast<PictureBox*>(label)) fitText(label);
        if (preparedHook()) preparedHook()(*this);
    }
    return QWidget::event(event);
}

bool Form::focusNextPrevChild(bool next)
{
    QWidget* current = focusWidget();
    if (current && current != this && (!current->isEnabled() || current->isHidden())) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (titleBar_ == TitleBar::CloseBox) closeRequested();
}

void Form::paintEvent(QPaintEvent* event)
{
    if (!background_.isNull()) {
        QPainter painter(this);
        // A picture drawn larger or smaller than it is stays smooth.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), background_);
    }
    QWidget::paintEvent(event);
}

namespace {

// The place and the margins of a control placed by hand, at scale 1,
// kept on it when it is first rescaled.
const char* const kDesignGeometry = "designGeometry";
const char* const kDesignMargins = "designMargins";

int scaled(double design, double scale) { return static_cast<int>(std::lround(design * scale)); }

// A control the design places: on the form, or on a plain frame on it;
// never one a layout, a list or a scroll area places by itself.
bool designPlaced(const QWidget* widget, const QWidget* form)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow() || (parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(widget)) >= 0))
        return false;
    if (parent == form) return true;
    const QMetaObject* plain = parent->metaObject();
    return parent->parentWidget() == form && (plain == &QWidget::staticMetaObject || plain == &QFrame::staticMetaObject);
}

void rescaleWidget(QWidget* widget, const QWidget* form, double from, double to)
{
    if (designPlaced(widget, form)) {
        const QVariant designed = widget->property(kDesignedPlace);
        if (designed.isValid()) {
            widget->setGeometry(placeOf(designed.toRect()));
        } else {
            QVariant design = widget->property(kDesignGeometry);
            if (!design.isValid()) {
                const QRect now = widget->geometry();
                design = QRectF(now.x() / from, now.y() / from, now.width() / from, now.height() / from);
                widget->setProperty(kDesignGeometry, design);
            }
            const QRectF r = design.toRectF();
            widget->setGeometry(scaled(r.x(), to), scaled(r.y(), to), scaled(r.width(), to), scaled(r.height(), to));
        }
    }
    // The font: one set on the widget itself, in pixels. A font set anew
    // since it was designed or last rescaled is taken as designed at the
    // scale it was set at.
    if (widget->testAttribute(Qt::WA_SetFont) && widget->font().pixelSize() > 0) {
        QFont font = widget->font();
        if (widget->property(kShownFontPixels).toInt() != font.pixelSize())
            widget->setProperty(kDesignedFontPixels, font.pixelSize() / from);
        font.setPixelSize(std::max(1, scaled(widget->property(kDesignedFontPixels).toDouble(), to)));
        widget->setFont(font);
        widget->setProperty(kShownFontPixels, font.pixelSize());
    }
    // A heading moved down onto the baseline of its value.
    const QMargins margins = widget->contentsMargins();
    if (qobject_cast<QLabel*>(widget) && (!margins.isNull() || widget->property(kDesignMargins).isValid())) {
        QVariant design = widget->property(kDesignMargins);
        if (!design.isValid()) {
            design = QRectF(margins.left() / from, margins.top() / from, margins.right() / from, margins.bottom() / from);
            widget->setProperty(kDesignMargins, design);
        }
        const QRectF m = design.toRectF();
        widget->setContentsMargins(scaled(m.x(), to), scaled(m.y(), to), scaled(m.width(), to), scaled(m.height(), to));
    }
    if (auto* picture = qobject_cast<PictureBox*>(widget)) picture->refreshPicture();
    if (auto* button = qobject_cast<PictureButton*>(widget)) button->refreshPicture();
}

}  // namespace

void rescaleForms(double scale)
{
    const double from = designScale();
    setDesignScale(scale);
    const double to = designScale();
    if (to == from) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<Form*>(window);
        if (!form) continue;
        form->setFixedSize(twips(form->designedSize_.width()), twips(form->designedSize_.height()));
        for (QWidget* control : form->findChildren<QWidget*>()) {
            // The focus frame follows its control by itself.
            if (qobject_cast<QFocusFrame*>(control)) continue;
            rescaleWidget(control, form, from, to);
        }
        if (!form->backgroundResource_.isEmpty()) form->setBackgroundPicture(form->backgroundResource_);
        // A form drawn larger still begins on the screen, its title bar in
        // reach; one not shown yet is centred when it first shows.
        if (form->isVisible())
            if (QScreen* screen = form->screen()) {
                const QRect area = screen->availableGeometry();
                const QMargins frame = form->windowHandle() ? form->windowHandle()->frameMargins() : QMargins();
                const QRect outer = form->geometry().marginsAdded(frame);
                const int x = std::max(area.left(), std::min(outer.x(), area.right() + 1 - outer.width()));
                const int y = std::max(area.top(), std::min(outer.y(), area.bottom() + 1 - outer.height()));
                // A window's position is its frame's.
                form->move(x, y);
            }
    }
}

}  // namespace ui
