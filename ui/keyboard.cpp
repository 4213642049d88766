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
    return form.findChild<Control*>(QString::fromLatin1(name));
}

// Clicks the button as a player could: only while it is shown and enabled
// in an enabled window.
void press(QPushButton* button)
{
    if (button && button->window()->isEnabled() && button->isVisible() && button->isEnabled())
        button->click();
}

void bindKey(Form& form, const QKeySequence& key, std::function<void()> action)
{
    auto* shortcut = new QShortcut(key, &form);
    QObject::connect(shortcut, &QShortcut::activated, &form, std::move(action));
}

void bindButton(Form& form, const QKeySequence& key, const char* button)
{
    QPushButton* target = named<QPushButton>(form, button);
    if (!target) return;
    bindKey(form, key, [target] { press(target); });
}

// Enter in the box presses the button.
void enterPresses(Form& form, const char* box, const char* button)
{
    auto* edit = named<QLineEdit>(form, box);
    QPushButton* target = named<QPushButton>(form, button);
    if (!edit || !target) return;
    QObject::connect(edit, &QLineEdit::returnPressed, target, [target] { press(target); });
}

void escapeCloses(Form& form) { bindKey(form, QKeySequence(Qt::Key_Escape), [&form] { form.Hide(); }); }

// Says what the button is for, and its key, unless it already says so.
void explain(Form& form, const char* button, const QString& text)
{
    if (QPushButton* target = named<QPushButton>(form, button); target && target->toolTip().isEmpty())
        target->setToolTip(text);
}

}  // namespace

void attachKeys(Form& form, std::function<void()> openHelp)
{
    bindKey(form, QKeySequence(Qt::Key_F1), std::move(openHelp));

    const QString name = form.objectName();
    if (name == QLatin1String("Form2")) {
        bindButton(form, kNextDayKey, "Command10");
        bindButton(form, kSaveKey, "Command25");
        bindButton(form, QKeySequence(Qt::Key_F8), "Command27");
        for (int i = 0; i < 6; ++i) bindButton(form, panelKey(i), kPanelButtons[i]);
        enterPresses(form, "Text1", "Command13");
        enterPresses(form, "Text2", "Command14");
        enterPresses(form, "Text3", "Command15");
    } else if (name == QLatin1String("Form3")) {
        enterPresses(form, "Text1", "Command2");
        // Back to the main menu, as the close box.
        bindKey(form, QKeySequence(Qt::Key_Escape), [&form] { form.close(); });
    } else if (name == QLatin1String("Banken")) {
        enterPresses(form, "Text1", "Command1");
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
        bindButton(form, QKeySequence(Qt::Key_F8), "Command4");
    } else if (name == QLatin1String("Topplista") || name == QLatin1String("Statistik") ||
               name == QLatin1String("Help") || name == QLatin1String("Dagbok")) {
        escapeCloses(form);
    }
}

}  // namespace ui
