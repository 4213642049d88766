/*
 * Main menu: form1() builds the one Form1 on its first call and at once runs Load, which writes
 * the start-up defaults into the shared game state. The buttons then hand control to other
 * screens: "Nytt spel" resets the game before showing the identity screen, and "Spela vidare" goes
 * straight to the game screen.
 */
#include "ui/form1.h"

#include "core/game_state.h"
#include "core/module1.h"
#include "saves/saves.h"
#include "ui/about.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/services.h"

using namespace ui;

namespace {
Form1* instance = nullptr;
}

Form1& form1()
{
    // Load runs only here, once, right after construction; every later call just returns the same
    // form.
    if (!instance) {
        instance = new Form1;
        instance->Load();
    }
    return *instance;
}

Form1::Form1() : Form("Form1", QStringLiteral("Drankbaronen"), 11985, 8415, TitleBar::CloseBox)
{
    Image1 = addPicture(this, "Image1", place(0, 0, 12000, 9000));
    Image1->showResource(QStringLiteral(":/assets/menu_background.jpg"));
    Command3 = addButton(this, "Command3", QStringLiteral("Nytt spel"), place(4080, 6120, 1695, 855), arial(12, true));
    Command5 = new PictureButton(QStringLiteral("Spela vidare"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setGeometry(place(6360, 6120, 1695, 855));
    Command5->setFont(toQFont(arial(12, true)));
    Command5->setAutoDefault(false);
    Command5->setDisabledPicture(programPicture(QStringLiteral(":/assets/spela_vidare_disabled.png")));
    // "Spela vidare" starts disabled, so until something enables it the menu offers only a new or
    // a loaded game.
    Command5->setEnabled(false);
    Command1 = addButton(this, "Command1", QStringLiteral("Om spelet..."), place(4080, 7200, 1695, 855), arial(12, true));
    Command2 = addButton(this, "Command2", QStringLiteral("Avsluta"), place(6360, 7200, 1695, 855), arial(12, true));
    Command4 = addButton(this, "Command4", QStringLiteral("Ladda spel"), place(8640, 6120, 1695, 855), arial(12, true));

    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, [] { OpenLoadDialog(); });
}

void Form1::Load()
{
    // The start-up defaults, in their order.
    game.yeastFloor = 0;
    game.sugarFloor = 0;
    game.identity = 1;
    game.money = 7000;
    game.dealers = 0;
    game.mash = 0;
    game.liquor = 0;
    game.stillModel = 0;
    game.stillUses = 0;
    game.day = 1;
    game.year = 2000;
    // This is the length the identity screen shows as chosen, its "5år" label, until the player
    // presses another length button.
    game.gameYears = 5;
    game.neutralBalance = 0;
    game.smulleBalance = 0;
    game.mafiaBalance = 0;
    game.playerName = QStringLiteral("0");
}

void Form1::Command3_Click()
{
    // ResetGame runs before the identity screen appears, so that screen starts from whatever state
    // the reset leaves.
    ResetGame();
    Hide();
    form3().Show();
}

void Form1::Command5_Click()
{
    Hide();
    form2().Show();
}

void Form1::Command1_Click() { about().Show(); }

void Form1::Command2_Click() { services::endProgram(); }

void Form1::closeRequested() { services::endProgram(); }
