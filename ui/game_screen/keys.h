#pragma once
// The game screen's keys: "nästa dag", "Spara spel", the six panels and the
// Dagbok, each the key its command has now (ui/commands.h: Ctrl+N, Ctrl+S,
// F2 to F7 and F8 unless the player chose others). The key bindings
// (ui/keyboard.cpp), the buttons' tooltips and the help all read them here.

#include "ui/commands.h"

#include <QKeySequence>

namespace ui {

// The panel buttons' names, in the order of their commands (F2 to F7).
inline constexpr const char* kPanelButtons[] = {"Command5", "Command6", "Command7",
                                                "Command8", "Command9", "Command21"};
inline constexpr Command kPanelCommands[] = {Command::StillShop, Command::SupplyShop, Command::MashRoom,
                                             Command::Distilling, Command::Sales, Command::Bank};
inline QKeySequence panelKey(int index) { return keyOf(kPanelCommands[index]); }

}  // namespace ui
