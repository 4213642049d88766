/*
 * Binds keys on each form, chosen by the form's object name. attachKeys gives every form the help
 * key and, when one is given, the settings key, then binds commands, Escape and Enter to the
 * buttons the form names. Buttons and boxes are looked up by object name, and a missing one is
 * skipped without binding anything. Every simulated press goes through press, so a key does no
 * more than a click on the button could at that moment. Shortcuts and buttons bound to a command
 * carry its commandMark in kCommandProperty.
 */
#include "ui/keyboard.h"

#include "ui/game_screen/keys.h"
#include "ui/kit/controls.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QShortcut>

namespace ui {
namespace {

template <typename Control = QWidget>
Control* named(Form& form, const char* name)
{
    // findChild searches the whole tree below the form and gives null when no child has that name
    // and type.
    return form.findChild<Control*>(QString::fromLatin1(name));
}

// Clicks the button as a player could: only while it is shown and enabled
// in an enabled window.
void press(QPushButton* button)
{
    if (button && button->window()->isEnabled() && button->isVisible() && button->isEnabled())
        button->click();
}

QShortcut* bindKey(Form& form, const QKeySequence& key, std::function<void()> action)
{
    // Parented to the form, the shortcut lives as long as it does and, in QShortcut's default
    // window context, fires only while the form's window is active.
    auto* shortcut = new QShortcut(key, &form);
    // The form is the connection's context, so the action is dropped when the form is destroyed.
    QObject::connect(shortcut, &QShortcut::activated, &form, std::move(action));
    return shortcut;
}

// The command's key, wherever the player moves it.
void bindCommand(Form& form, Command command, std::function<void()> action)
{
    bindKey(form, keyOf(command), std::move(action))->setProperty(kCommandProperty, commandMark(command));
}

// A fixed key (Escape) presses the button.
void bindButton(Form& form, const QKeySequence& key, const char* button)
{
    QPushButton* target = named<QPushButton>(form, button);
    // With no such button, no key is bound.
    if (!target) return;
    bindKey(form, key, [target] { press(target); });
}

// The command's key presses the button; the key named in its tooltip
// moves with it.
void bindButton(Form& form, Command command, const char* button)
{
    QPushButton* target = named<QPushButton>(form, button);
    if (!target) return;
    // The button carries the same mark as its shortcut.
    target->setProperty(kCommandProperty, commandMark(command));
    bindCommand(form, command, [target] { press(target); });
}

// Enter in the box presses the button.
void enterPresses(Form& form, const char* box, const char* button)
{
    auto* edit = named<QLineEdit>(form, box);
    QPushButton* target = named<QPushButton>(form, button);
    if (!edit || !target) return;
    // Enter in the box goes through press, so a disabled or hidden button is not triggered.
    QObject::connect(edit, &QLineEdit::returnPressed, target, [target] { press(target); });
}

// Escape hides the form rather than closing it, so closeRequested is not called.
void escapeCloses(Form& form) { bindKey(form, QKeySequence(Qt::Key_Escape), [&form] { form.hide(); }); }

// Says what the button is for, and its key, unless it already says so.
void explain(Form& form, const char* button, const QString& text)
{
    // Only an empty tooltip is filled, so a tooltip the form sets itself stays.
    if (QPushButton* target = named<QPushButton>(form, button); target && target->toolTip().isEmpty())
        target->setToolTip(text);
}

}  // namespace

void attachKeys(Form& form, std::function<void()> openHelp, std::function<void()> openSettings)
{
    // Every form gets the help key; settings is bound only when openSettings holds a function.
    bindCommand(form, Command::Help, std::move(openHelp));
    if (openSettings) bindCommand(form, Command::Settings, std::move(openSettings));

    // A form whose name matches none of these branches gets only the help and settings keys.
    const QString name = form.objectName();
    if (name == QLatin1String("Form2")) {
        bindButton(form, Command::NextDay, "Command10");
        bindButton(form, Command::Save, "Command25");
        bindButton(form, Command::Journal, "Command27");
        // Pairs the six panel commands with the six panel buttons by index, so both arrays need at
        // least six entries.
        for (int i = 0; i < 6; ++i) bindButton(form, kPanelCommands[i], kPanelButtons[i]);
        // "?" names the help's key.
        if (QPushButton* help = named<QPushButton>(form, "Command26"))
            help->setProperty(kCommandProperty, commandMark(Command::Help));
        enterPresses(form, "Text1", "Command13");
        enterPresses(form, "Text2", "Command14");
        enterPresses(form, "Text3", "Command15");
    } else if (name == QLatin1String("Form1")) {
        // "Inställningar" by its first letter, as a menu would have it.
        bindButton(form, QKeySequence(Qt::ALT | Qt::Key_I), "Command7");
        // The tooltip ends with the settings command's current key in the platform's native text.
        explain(form, "Command7",
                QCoreApplication::translate("Keys", "Spelets storlek, språk och tangenter; även Alt+I.") +
                    QStringLiteral(" (") + keyOf(Command::Settings).toString(QKeySequence::NativeText) + u')');
        if (QPushButton* settings = named<QPushButton>(form, "Command7"))
            settings->setProperty(kCommandProperty, commandMark(Command::Settings));
    } else if (name == QLatin1String("Form3")) {
        enterPresses(form, "Text1", "Command2");
        // Back to the main menu, as the close box.
        bindKey(form, QKeySequence(Qt::Key_Escape), [&form] { form.close(); });
    } else if (name == QLatin1String("Banken")) {
        enterPresses(form, "Text1", "Command1");
        // Escape presses "Command2" through press rather than hiding the form, so it does exactly
        // what that button does.
        bindButton(form, QKeySequence(Qt::Key_Escape), "Command2");
        explain(form, "Command1", QCoreApplication::translate("Keys", "Sätter in summan i rutan (Enter i rutan)."));
        explain(form, "Command4", QCoreApplication::translate("Keys", "Tar ut summan i rutan."));
        explain(form, "Command5", QCoreApplication::translate("Keys", "Sätter in alla pengar du har i handen."));
        explain(form, "Command3", QCoreApplication::translate("Keys", "Tar ut allt du har i banken."));
        explain(form, "Command2", QCoreApplication::translate("Keys", "Stänger banken (Esc)."));
    } else if (name == QLatin1String("Ladda")) {
        auto* files = named<QListWidget>(form, "File1");
        QPushButton* load = named<QPushButton>(form, "Command1");
        if (files && load)
            QObject::connect(files, &QListWidget::itemActivated, load, [files, load](QListWidgetItem* item) {
                // The activated item is made current before the press, so loading acts on the item
                // that was double-clicked or entered.
                files->setCurrentItem(item);
                press(load);
            });
        bindButton(form, QKeySequence(Qt::Key_Escape), "Command2");
        explain(form, "Command1", QCoreApplication::translate("Keys", "Laddar spelet som är markerat (Enter eller dubbelklick i listan)."));
        explain(form, "Command2", QCoreApplication::translate("Keys", "Stänger utan att ladda (Esc)."));
    } else if (name == QLatin1String("About")) {
        bindButton(form, QKeySequence(Qt::Key_Escape), "Command1");
        explain(form, "Command1", QCoreApplication::translate("Keys", "Stänger rutan (Esc)."));
    } else if (name == QLatin1String("slutet")) {
        bindButton(form, Command::Journal, "Command4");
    } else if (name == QLatin1String("Topplista") || name == QLatin1String("Statistik") ||
               name == QLatin1String("Help") || name == QLatin1String("Dagbok") ||
               name == QLatin1String("Installningar") || name == QLatin1String("Titta") ||
               name == QLatin1String("Spelbevis") || name == QLatin1String("Vanner") ||
               name == QLatin1String("Coach")) {
        // On these forms Escape only hides them.
        escapeCloses(form);
    }
}

}  // namespace ui
