#include "ui/kit/status_line.h"

#include <QAccessible>

namespace ui {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Status"));
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(kShownFor);
    connect(&hideTimer_, &QTimer::timeout, this, [this] {
        hide();
        clear();
    });
}

void StatusLine::clearNow()
{
    hideTimer_.stop();
    hide();
    clear();
}

void StatusLine::say(const QString& sentence)
{
    setText(sentence);
    setAccessibleName(sentence);
    show();
    raise();
    hideTimer_.start();
    // A screen reader reads a label whose name changes; the alert asks it to
    // say so at once.
    if (QAccessible::isActive()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

}  // namespace ui
