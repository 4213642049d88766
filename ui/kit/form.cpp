#include "ui/kit/form.h"

#include "ui/kit/picture_box.h"
#include "ui/kit/pictures.h"
#include "ui/kit/text_fitting.h"
#include "ui/kit/units.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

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
    setFixedSize(twips(width), twips(height));
    static const QIcon icon(programPicture(QStringLiteral(":/assets/window_icon.png")));
    static const bool announced = (QAccessible::installFactory(formInterface), true);
    (void)announced;
    setWindowIcon(icon);
}

void Form::Show()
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

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) Activate();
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
        painter.drawPixmap(rect(), background_);
    }
    QWidget::paintEvent(event);
}

}  // namespace ui
