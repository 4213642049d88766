#pragma once
// The commands a key gives, each with its default key and the key the
// player has chosen for it (Inställningar). The key bindings
// (ui/keyboard.cpp), the buttons' tooltips, the help and the settings
// window all read the keys here; a key changed here moves every binding
// and every tooltip that names it at once.

#include <QKeySequence>
#include <QMap>
#include <QString>
#include <QVariant>

namespace ui {

enum class Command { Help, NextDay, StillShop, SupplyShop, MashRoom, Distilling, Sales, Bank, Save, Journal, Settings };
inline constexpr Command kCommands[] = {Command::Help,      Command::NextDay,    Command::StillShop, Command::SupplyShop,
                                        Command::MashRoom,  Command::Distilling, Command::Sales,     Command::Bank,
                                        Command::Save,      Command::Journal,    Command::Settings};

// The command's name in the settings file ("nasta-dag").
QString commandName(Command command);
// What the command does, for the player ("Nästa dag").
QString commandText(Command command);
QKeySequence defaultKey(Command command);
// The key the command has now.
QKeySequence keyOf(Command command);

// Why the key cannot be the command's, in a sentence; "" when it can. A key
// is one key press: a function key, or a key with Ctrl, that no other
// command has. Keys that type a character, move between controls, press a
// button or choose an underlined letter stay the player's own.
QString keyProblem(Command command, const QKeySequence& key);
// Gives the command the key (keyProblem() must have said yes): every
// binding and every tooltip that names the old key take the new one.
void setKey(Command command, const QKeySequence& key);
// Every command back on its default key.
void resetKeys();

// The mark (the property kCommandProperty) of a key binding (a QShortcut)
// of the command and of the buttons it presses.
inline constexpr const char* kCommandProperty = "command";
QVariant commandMark(Command command);

// The keys that are not the default, by command name in portable text, as
// the settings file keeps them; and taken back from there. False (and
// every key the default) when one of them is no key a command may have.
QMap<QString, QString> changedKeys();
bool takeKeys(const QMap<QString, QString>& keys);

}  // namespace ui
