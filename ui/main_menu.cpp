/*
 * Builds the start-up menu: a background picture, seven buttons placed in design units, their
 * tooltips, and one signal per button, so the menu only reports what was chosen and the navigator
 * acts on it. "Spela vidare" starts disabled, showing its own disabled picture, until
 * setContinueEnabled turns it on. Each time the menu shows, showEvent gives "Nytt spel" the
 * keyboard if no usable widget holds it.
 */
#include "ui/main_menu.h"

namespace ui {

MainMenu::MainMenu() : Form("Form1", QStringLiteral("Drankbaronen"), 11985, 8415, TitleBar::CloseBox)
{
    // Made before the buttons, so as a sibling made earlier it is drawn beneath them.
    background = addPicture(this, "Image1", place(0, 0, 12000, 9000));
    background->showResource(QStringLiteral(":/assets/menu_background.jpg"));
    newGameButton = addButton(this, "Command3", tr("Nytt spel"), place(4080, 6120, 1695, 855), arial(12, true));
    // A PictureButton is made by hand rather than through addButton, so its object name, place and
    // font are set here one by one.
    continueButton = new PictureButton(tr("Spela vidare"), this);
    continueButton->setObjectName(QStringLiteral("Command5"));
    setDesignedPlace(continueButton, place(6360, 6120, 1695, 855));
    setDesignedFont(continueButton, arial(12, true));
    continueButton->setAutoDefault(false);
    continueButton->setDisabledPicture(QStringLiteral(":/assets/spela_vidare_disabled.png"));
    // Off until the navigator finds a game in "Senast spelat" or returns from the game screen.
    continueButton->setEnabled(false);
    aboutButton = addButton(this, "Command1", tr("Om spelet..."), place(4080, 7200, 1695, 855), arial(12, true));
    quitButton = addButton(this, "Command2", tr("Avsluta"), place(6360, 7200, 1695, 855), arial(12, true));
    loadButton = addButton(this, "Command4", tr("Ladda spel"), place(8640, 6120, 1695, 855), arial(12, true));
    // The band's free place, beside "Avsluta".
    highscoresButton = addButton(this, "Command6", tr("Topplista"), place(8640, 7200, 1695, 855), arial(12, true));
    // Left of the band, beside "Om spelet...". Its keys are Alt+I, and
    // Ctrl+, as the desktop's programs have their settings (ui/keyboard.cpp).
    settingsButton = addButton(this, "Command7", tr("Inställningar"), place(1800, 7200, 1695, 855), arial(12, true));
    newGameButton->setToolTip(tr("Börja ett nytt spel: välj person och hur många år."));
    continueButton->setToolTip(tr("Tillbaka till spelet du håller på med."));
    loadButton->setToolTip(tr("Ladda ett sparat spel."));
    aboutButton->setToolTip(tr("Om spelet."));
    quitButton->setToolTip(tr("Avsluta; ett spel som pågår sparas som Senast spelat."));
    highscoresButton->setToolTip(tr("De tio bästa spelen för varje spellängd."));

    connect(newGameButton, &QPushButton::clicked, this, &MainMenu::newGameChosen);
    connect(continueButton, &QPushButton::clicked, this, &MainMenu::continueChosen);
    connect(aboutButton, &QPushButton::clicked, this, &MainMenu::aboutChosen);
    connect(quitButton, &QPushButton::clicked, this, &MainMenu::quitChosen);
    connect(loadButton, &QPushButton::clicked, this, &MainMenu::loadChosen);
    connect(highscoresButton, &QPushButton::clicked, this, &MainMenu::highscoresChosen);
    connect(settingsButton, &QPushButton::clicked, this, &MainMenu::settingsChosen);
}

void MainMenu::setContinueEnabled(bool enabled) { continueButton->setEnabled(enabled); }

// The navigator prepares the screens behind these two buttons when they are pointed at.
QList<QWidget*> MainMenu::buttonsThatPrepareMost() const { return {newGameButton, loadButton}; }

void MainMenu::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // Focus can sit on a button that has since been disabled: after a customer kills the player,
    // "Spela vidare" is turned off, and if it held the keyboard, "Nytt spel" takes it here.
    QWidget* focused = focusWidget();
    if (!focused || focused == this || !focused->isVisible() || !focused->isEnabled())
        newGameButton->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
