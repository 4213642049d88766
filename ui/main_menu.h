#pragma once
// The main menu: the start-up screen. It says what the player chose; the
// navigator (ui/navigator.h) acts on it.

#include "ui/kit/controls.h"

namespace ui {

class MainMenu : public Form {
    Q_OBJECT
public:
    MainMenu();

    // "Spela vidare" offered, or struck through.
    void setContinueEnabled(bool enabled);
    // The buttons that open the screens with the most to prepare.
    QList<QWidget*> buttonsThatPrepareMost() const;

signals:
    void newGameChosen();
    void continueChosen();
    void aboutChosen();
    void quitChosen();  // "Avsluta", and the close box
    void loadChosen();
    void highscoresChosen();
    void settingsChosen();

protected:
    void closeRequested() override { emit quitChosen(); }
    // Shown with no button holding the keyboard, "Nytt spel" takes it.
    void showEvent(QShowEvent* event) override;

private:
    PictureBox* background;       // background picture
    QPushButton* newGameButton;    // "Nytt spel"
    PictureButton* continueButton;  // "Spela vidare"; struck through while disabled
    QPushButton* aboutButton;    // "Om spelet..."
    QPushButton* quitButton;    // "Avsluta"
    QPushButton* loadButton;    // "Ladda spel"
    QPushButton* highscoresButton;    // "Topplista"
    QPushButton* settingsButton;    // "Inställningar"
};

}  // namespace ui
