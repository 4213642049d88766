#pragma once
// "Inställningar": the size of the game, its language and the keys of its
// commands. Every choice holds at once; the window says what the player
// chose, and the navigator applies it and keeps it (ui/preferences.h). A
// key is checked here: one another command has, or one that is no
// command's to have, is refused with a message.

#include "ui/commands.h"
#include "ui/kit/controls.h"

#include <QList>

class QRadioButton;

namespace ui {

class KeyChooser;

class SettingsWindow : public Form {
    Q_OBJECT
public:
    SettingsWindow();
    // The choices as they are: the size in per cent (0 automatic) and the
    // language ("" the system's), and every command's key.
    void showSettings(int size, const QString& language);

signals:
    void sizeChosen(int percent);
    void languageChosen(const QString& language);
    // A command's key changed, or every key went back to its default.
    void keysChanged();

protected:
    void closeRequested() override { hide(); }
    void changeEvent(QEvent* event) override;

private:
    void showKeys();
    void chooseKey(Command command, const QKeySequence& key);

    QLabel* sizeHeading;        // "Storlek"
    QList<QRadioButton*> sizeOptions;      // automatic, 100, 125, 150, 200 %
    QLabel* languageHeading;    // "Språk"
    QList<QRadioButton*> languageOptions;  // the system's, Svenska, English
    QLabel* keysHeading;        // "Tangenter"
    QLabel* keysHint;           // how a key is changed
    QList<QLabel*> commandLabels;       // what each command does
    QList<KeyChooser*> keyChoosers;     // each command's key
    QPushButton* defaultsButton;  // "Standardtangenter"
    QPushButton* closeButton;     // "Stäng"
};

}  // namespace ui
