#include "ui/main_menu.h"

namespace ui {

MainMenu::MainMenu() : Form("Form1", QStringLiteral("Drankbaronen"), 11985, 8415, TitleBar::CloseBox)
{
    Image1 = addPicture(this, "Image1", place(0, 0, 12000, 9000));
    Image1->showResource(QStringLiteral(":/assets/menu_background.jpg"));
    Command3 = addButton(this, "Command3", tr("Nytt spel"), place(4080, 6120, 1695, 855), arial(12, true));
    Command5 = new PictureButton(tr("Spela vidare"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setGeometry(place(6360, 6120, 1695, 855));
    Command5->setFont(toQFont(arial(12, true)));
    Command5->setAutoDefault(false);
    Command5->setDisabledPicture(programPicture(QStringLiteral(":/assets/spela_vidare_disabled.png")));
    Command5->setEnabled(false);
    Command1 = addButton(this, "Command1", tr("Om spelet..."), place(4080, 7200, 1695, 855), arial(12, true));
    Command2 = addButton(this, "Command2", tr("Avsluta"), place(6360, 7200, 1695, 855), arial(12, true));
    Command4 = addButton(this, "Command4", tr("Ladda spel"), place(8640, 6120, 1695, 855), arial(12, true));
    // The band's free place, beside "Avsluta".
    Command6 = addButton(this, "Command6", tr("Topplista"), place(8640, 7200, 1695, 855), arial(12, true));
    Command3->setToolTip(tr("Börja ett nytt spel: välj person och hur många år."));
    Command5->setToolTip(tr("Tillbaka till spelet du håller på med."));
    Command4->setToolTip(tr("Ladda ett sparat spel."));
    Command1->setToolTip(tr("Om spelet."));
    Command2->setToolTip(tr("Avsluta; ett spel som pågår sparas som Senast spelat."));
    Command6->setToolTip(tr("De tio bästa spelen för varje spellängd."));

    connect(Command3, &QPushButton::clicked, this, &MainMenu::newGameChosen);
    connect(Command5, &QPushButton::clicked, this, &MainMenu::continueChosen);
    connect(Command1, &QPushButton::clicked, this, &MainMenu::aboutChosen);
    connect(Command2, &QPushButton::clicked, this, &MainMenu::quitChosen);
    connect(Command4, &QPushButton::clicked, this, &MainMenu::loadChosen);
    connect(Command6, &QPushButton::clicked, this, &MainMenu::highscoresChosen);
}

}  // namespace ui
