#pragma once
// A button that takes a key: pressed, it asks for a key, and the next key
// pressed (with its Ctrl, Shift, Alt) is the one chosen; Escape, or the
// focus going elsewhere, leaves the key as it was. While it waits, no
// shortcut of the window fires: the key is the chooser's.

#include "ui/kit/caption_button.h"

#include <QKeySequence>

namespace ui {

class KeyChooser : public CaptionButton {
    Q_OBJECT
public:
    // waiting: the caption while it waits for a key ("Tryck en tangent").
    KeyChooser(const QString& waiting, QWidget* parent);
    // Shows the key (the caption, in the desktop's words for it).
    void showKey(const QKeySequence& key);
    QKeySequence key() const { return key_; }
    bool waiting() const { return waiting_; }

signals:
    void keyChosen(const QKeySequence& key);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void wait();
    void stopWaiting();

    QString waitingText_;
    QKeySequence key_;
    bool waiting_ = false;
};

}  // namespace ui
