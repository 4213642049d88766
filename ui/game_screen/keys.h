#pragma once
// The game screen's keys: Ctrl+N is "nästa dag", Ctrl+S saves, F2 to F7
// open the six panels. The key bindings (ui/keyboard.cpp), the buttons'
// tooltips and the help all read them here.

#include <QKeySequence>

namespace ui {

inline const QKeySequence kNextDayKey{Qt::CTRL | Qt::Key_N};
inline const QKeySequence kSaveKey{Qt::CTRL | Qt::Key_S};
// The panel buttons' names, in the order of their keys F2 to F7.
inline constexpr const char* kPanelButtons[] = {"Command5", "Command6", "Command7",
                                                "Command8", "Command9", "Command21"};
inline QKeySequence panelKey(int index) { return QKeySequence(Qt::Key_F2 + index); }

}  // namespace ui
