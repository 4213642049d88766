#include "ui/kit/key_chooser.h"

#include <QKeyEvent>

namespace ui {

KeyChooser::KeyChooser(const QString& waiting, QWidget* parent) : CaptionButton(parent), waitingText_(waiting)
{
    connect(this, &QPushButton::clicked, this, &KeyChooser::wait);
}

void KeyChooser::showKey(const QKeySequence& key)
{
    key_ = key;
    if (!waiting_) setText(key.toString(QKeySequence::NativeText));
}

void KeyChooser::wait()
{
    waiting_ = true;
    setText(waitingText_);
    setFocus(Qt::OtherFocusReason);
}

void KeyChooser::stopWaiting()
{
    waiting_ = false;
    setText(key_.toString(QKeySequence::NativeText));
}

bool KeyChooser::event(QEvent* event)
{
    if (!waiting_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return CaptionButton::event(event);
    // Every key is the chooser's while it waits, Tab and the window's
    // shortcuts among them.
    auto* press = static_cast<QKeyEvent*>(event);
    press->accept();
    if (event->type() == QEvent::ShortcutOverride) return true;
    const int pressed = press->key();
    if (pressed == Qt::Key_Control || pressed == Qt::Key_Shift || pressed == Qt::Key_Alt ||
        pressed == Qt::Key_Meta || pressed == Qt::Key_AltGr || pressed == Qt::Key_unknown || pressed == 0)
        return true;  // a modifier alone: the key is still to come
    stopWaiting();
    if (pressed == Qt::Key_Escape && press->modifiers() == Qt::NoModifier) return true;
    // Shift+Tab arrives as Backtab; keypad keys are the keys they stand for.
    const Qt::KeyboardModifiers with = press->modifiers() & ~Qt::KeypadModifier;
    emit keyChosen(QKeySequence(QKeyCombination(with, Qt::Key(pressed))));
    return true;
}

void KeyChooser::focusOutEvent(QFocusEvent* event)
{
    if (waiting_) stopWaiting();
    CaptionButton::focusOutEvent(event);
}

}  // namespace ui
