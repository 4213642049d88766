#pragma once
// Getting ready before the player waits: the font configuration while the
// display connection is made, and what the next screens need while the
// pointer is on its way to a button.

#include <QWidget>
#include <initializer_list>
#include <QList>
#include <thread>

namespace ui {

// Loads the font configuration and caches on a second thread, while the
// program makes its display connection and its first window. finish(),
// once that window is shown and before its first paint, sends it to the
// display, waits for the thread and loads the fonts of the captions on
// show while the display maps the window.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;
    void finish();

private:
    std::thread thread_;
};

// Readies what the next screens need first (the fonts of the designs and
// the portraits' decoder) once the pointer first comes onto one of these
// controls, that is, before the player clicks it. Nothing on screen changes
// and no form is made; a click that comes first simply finds nothing ready.
void prepareWhenPointedAt(const QList<QWidget*>& controls);

}  // namespace ui
