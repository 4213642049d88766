#pragma once
// A status line: a short sentence that something worked ("Spelet är
// sparat."), shown for a few seconds where it covers no control, never
// taking the focus or a click, and told to a screen reader as it appears.

#include <QLabel>
#include <QTimer>

namespace ui {

class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent);
    // Shows the sentence for a few seconds and tells it.
    void say(const QString& sentence);
    // Takes the sentence away at once (what it said belongs to what went before).
    void clearNow();
    // How long a sentence stays, in milliseconds.
    static constexpr int kShownFor = 5000;

private:
    QTimer hideTimer_;
};

}  // namespace ui
