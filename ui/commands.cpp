/*
 * Keeps the keyboard commands. A fixed table gives each command a name, a translatable text and a
 * default key. A process-wide array holds the current keys, seeded from the defaults on first use.
 * setKey changes one key and retargets every shortcut and tooltip marked with that command in all
 * top-level windows. keyProblem vets a key before use. changedKeys and takeKeys save and restore,
 * by name, only the keys that differ from the defaults.
 */
#include "ui/commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>
#include <QVariant>
#include <algorithm>
#include <array>

namespace ui {
namespace {

// name is the command's fixed identifier: it is the widget mark and the key in the saved map. text
// is a source string, translated only when read.
struct Row {
    const char* name;
    const char* text;
    QKeyCombination key;
};

// In the order of kCommands.
const std::array<Row, std::size(kCommands)>& rows()
{
    // indexOf uses a command's underlying value as its index, so the row at position n must belong
    // to the command whose value is n.
    static const std::array<Row, std::size(kCommands)> table{{
        {"hjalp", QT_TRANSLATE_NOOP("Commands", "Hjälpen"), QKeyCombination(Qt::Key_F1)},
        {"nasta-dag", QT_TRANSLATE_NOOP("Commands", "Nästa dag"), QKeyCombination(Qt::CTRL, Qt::Key_N)},
        {"brannare", QT_TRANSLATE_NOOP("Commands", "Köpa brännare"), QKeyCombination(Qt::Key_F2)},
        {"affar", QT_TRANSLATE_NOOP("Commands", "Affär"), QKeyCombination(Qt::Key_F3)},
        {"mask", QT_TRANSLATE_NOOP("Commands", "Mäsk"), QKeyCombination(Qt::Key_F4)},
        {"branna", QT_TRANSLATE_NOOP("Commands", "Bränna"), QKeyCombination(Qt::Key_F5)},
        {"salja", QT_TRANSLATE_NOOP("Commands", "Sälja sprit"), QKeyCombination(Qt::Key_F6)},
        {"bank", QT_TRANSLATE_NOOP("Commands", "Bank"), QKeyCombination(Qt::Key_F7)},
        {"spara", QT_TRANSLATE_NOOP("Commands", "Spara spel"), QKeyCombination(Qt::CTRL, Qt::Key_S)},
        {"dagbok", QT_TRANSLATE_NOOP("Commands", "Dagbok"), QKeyCombination(Qt::Key_F8)},
        {"installningar", QT_TRANSLATE_NOOP("Commands", "Inställningar"), QKeyCombination(Qt::CTRL, Qt::Key_Comma)},
    }};
    return table;
}

std::size_t indexOf(Command command) { return static_cast<std::size_t>(command); }

std::array<QKeySequence, std::size(kCommands)>& current()
{
    // The lambda runs once, on first use, filling each slot with its command's default key.
    static std::array<QKeySequence, std::size(kCommands)> keys = [] {
        std::array<QKeySequence, std::size(kCommands)> defaults;
        for (Command command : kCommands) defaults[indexOf(command)] = defaultKey(command);
        return defaults;
    }();
    return keys;
}

QString shown(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

// Moves the command's bindings, and the key named at the end of the
// tooltips of the buttons it presses.
void rebind(Command command, const QKeySequence& from, const QKeySequence& to)
{
    // A tooltip ending in " (F6)" becomes one ending in " (Ctrl+J)". A tooltip that doesn't end
    // with the old key text is left unchanged.
    const QString oldEnd = QStringLiteral(" (") + shown(from) + u')';
    const QString newEnd = QStringLiteral(" (") + shown(to) + u')';
    const QVariant mark = commandMark(command);
    // Shortcuts and widgets are matched by their command property equalling the mark, which is the
    // command's name.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QShortcut* shortcut : window->findChildren<QShortcut*>())
            if (shortcut->property(kCommandProperty) == mark) shortcut->setKey(to);
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (widget->property(kCommandProperty) == mark && widget->toolTip().endsWith(oldEnd))
                widget->setToolTip(widget->toolTip().chopped(oldEnd.size()) + newEnd);
    }
}

}  // namespace

QString commandName(Command command) { return QString::fromLatin1(rows()[indexOf(command)].name); }

QString commandText(Command command) { return QCoreApplication::translate("Commands", rows()[indexOf(command)].text); }

QKeySequence defaultKey(Command command) { return QKeySequence(rows()[indexOf(command)].key); }

QKeySequence keyOf(Command command) { return current()[indexOf(command)]; }

QString keyProblem(Command command, const QKeySequence& key)
{
    const QString name = shown(key);
    // An empty sequence or a multi-chord one, such as "Ctrl+K, Ctrl+S" with a count of 2, is
    // refused.
    if (key.count() != 1 || key[0].key() == Qt::Key_unknown)
        return QCoreApplication::translate("Commands", "Välj en tangent i taget.");
    const Qt::Key pressed = key[0].key();
    const Qt::KeyboardModifiers with = key[0].keyboardModifiers();
    const bool functionKey = pressed >= Qt::Key_F1 && pressed <= Qt::Key_F35;
    const bool modifierOnly = pressed == Qt::Key_Control || pressed == Qt::Key_Shift || pressed == Qt::Key_Alt ||
                              pressed == Qt::Key_Meta || pressed == Qt::Key_AltGr;
    const bool movesOrPresses = pressed == Qt::Key_Tab || pressed == Qt::Key_Backtab || pressed == Qt::Key_Escape ||
                                pressed == Qt::Key_Return || pressed == Qt::Key_Enter || pressed == Qt::Key_Space;
    // Accepted are F1 to F35 with any modifiers, or another key held with Ctrl. So "J" is refused,
    // "Ctrl+J" and "Shift+F2" pass, and "Ctrl+Tab" is refused because Tab is excluded whatever the
    // modifiers.
    if (modifierOnly || movesOrPresses || (!functionKey && !(with & Qt::ControlModifier)))
        return QCoreApplication::translate("Commands", "%1 kan inte bli ett kommandos tangent: välj en "
                                                       "funktionstangent (F1, F2 ...) eller en tangent med Ctrl.")
            .arg(name);
    // A clash is checked only against other commands' current keys, so giving a command its own
    // key again passes.
    for (Command other : kCommands)
        if (other != command && keyOf(other) == key)
            return QCoreApplication::translate("Commands", "%1 är redan tangenten för %2. Välj en annan tangent.")
                .arg(name, commandText(other));
    return QString();
}

void setKey(Command command, const QKeySequence& key)
{
    QKeySequence& now = current()[indexOf(command)];
    // An unchanged key returns early, so no widgets are walked.
    if (now == key) return;
    const QKeySequence before = now;
    now = key;
    // The old key is passed along because tooltips are found by the old key's text at their end.
    rebind(command, before, key);
}

void resetKeys()
{
    // Going through setKey means the open windows are rebound too, not just the array.
    for (Command command : kCommands) setKey(command, defaultKey(command));
}

QVariant commandMark(Command command) { return QVariant(commandName(command)); }

QMap<QString, QString> changedKeys()
{
    QMap<QString, QString> changed;
    for (Command command : kCommands)
        if (keyOf(command) != defaultKey(command))
            changed.insert(commandName(command), keyOf(command).toString(QKeySequence::PortableText));
    return changed;
}

bool takeKeys(const QMap<QString, QString>& keys)
{
    // Resetting first means any command absent from the map ends up with its default.
    resetKeys();
    // Entries are applied in the map's name order, and each key is vetted against the keys in
    // force at that moment, including defaults not yet replaced.
    for (auto entry = keys.cbegin(); entry != keys.cend(); ++entry) {
        const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                        [&](Command command) { return commandName(command) == entry.key(); });
        const QKeySequence key = QKeySequence::fromString(entry.value(), QKeySequence::PortableText);
        // An unknown name or a refused key restores every default and returns false, so a load is
        // all or nothing.
        if (found == std::end(kCommands) || keyProblem(*found, key).isEmpty() == false) {
            resetKeys();
            return false;
        }
        setKey(*found, key);
    }
    return true;
}

}  // namespace ui
