/*
 * Identity screen: form3() builds it once, and Load moves into the game folder and shows identity
 * 1. "Nästa" steps game.identity through 1 to 4 and redraws the portrait and name. The length
 * buttons set game.gameYears and echo their caption in Label4. "Klar" takes the shown name, marks
 * a game in progress, puts the portrait on the game screen and switches to it.
 */
#include "ui/form3.h"

#include "core/game_state.h"
#include "core/module1.h"
#include "ui/form2.h"
#include "ui/services.h"

using namespace ui;

namespace {
Form3* instance = nullptr;
}

Form3& form3()
{
    if (!instance) {
        instance = new Form3;
        instance->Load();
    }
    return *instance;
}

Form3::Form3() : Form("Form3", QStringLiteral("Identitet inställningar"), 12000, 8985, TitleBar::None)
{
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);

    const Font formFont = msSans(18);
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    Image1 = addPicture(this, "Image1", place(2880, 2760, 2445, 3450));
    Label1 = addLabel(this, "Label1", QStringLiteral("Namn:"), place(5400, 2760, 495, 255), msSans(8.25, true));
    Label2 = addLabel(this, "Label2", QString(), place(5400, 3120, 3015, 495), msSans(18, true), centre);
    // The name stands on a light box so the black text reads on the black form.
    Label2->setAutoFillBackground(true);
    QPalette namePalette = Label2->palette();
    namePalette.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    namePalette.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(namePalette);
    Command1 = addButton(this, "Command1", QStringLiteral("Nästa"), place(5400, 3840, 3015, 735), msSans(12, true));
    Command2 = addButton(this, "Command2", QStringLiteral("Klar"), place(5400, 4680, 3015, 735), msSans(12, true));
    Label3 = addLabel(this, "Label3", QStringLiteral("Hur länge vill du spela."), place(2880, 6360, 5535, 375), msSans(13.5, true), centre);
    Command3 = addButton(this, "Command3", QStringLiteral("1år"), place(2880, 6840, 855, 495), formFont);
    Command4 = addButton(this, "Command4", QStringLiteral("2år"), place(3840, 6840, 855, 495), formFont);
    Command5 = addButton(this, "Command5", QStringLiteral("3år"), place(4800, 6840, 855, 495), formFont);
    Command6 = addButton(this, "Command6", QStringLiteral("5år"), place(5760, 6840, 855, 495), formFont);
    // Label4 starts at "5år", the same length Form1::Load stores in gameYears, so the shown choice
    // matches the state until a length button is pressed.
    Label4 = addLabel(this, "Label4", QStringLiteral("5år"), place(6720, 6840, 1695, 495), formFont, centre);
    QPalette green = Label4->palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0xc0, 0x00));
    Label4->setPalette(green);

    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, [this] { chooseLength(Command3, 1); });
    connect(Command4, &QPushButton::clicked, this, [this] { chooseLength(Command4, 2); });
    connect(Command5, &QPushButton::clicked, this, [this] { chooseLength(Command5, 3); });
    connect(Command6, &QPushButton::clicked, this, [this] { chooseLength(Command6, 5); });
}

void Form3::Load()
{
    // From bin/ into the game folder, where the pictures and saves lie.
    services::enterGameFolderOnce();
    // Always shows identity 1 here; Command1_Click counts on from game.identity, not from the
    // picture on show.
    showIdentity(1);
}

void Form3::showIdentity(int number)
{
    // The row gives the portrait path in Latin-1 and the name in UTF-16, which is how the two
    // conversions below read them.
    const Identity& row = identityRow(number);
    Image1->LoadPicture(QString::fromLatin1(row.portrait));
    Label2->setText(QString::fromUtf16(row.name));
}

void Form3::Command1_Click()
{
    // Wraps past the fourth identity: from 4 the next is 5, which becomes 1; from 2 it gives 3.
    // Once this has run, game.identity lies in 1 to 4.
    const int next = game.identity + 1;
    game.identity = static_cast<std::uint8_t>(next >= 5 ? 1 : next);
    showIdentity(game.identity);
}

void Form3::Command2_Click()
{
    // The name comes from the label, so it is exactly the text the player saw for the chosen
    // identity.
    game.playerName = Label2->text();
    rules::setGameInProgress(true);
    // The portrait goes onto the game screen before that screen is shown, so it appears already
    // filled in.
    form2().Image1->LoadPicture(QString::fromLatin1(identityRow(game.identity).portrait));
    Hide();
    form2().Show();
}

void Form3::chooseLength(QPushButton* button, int years)
{
    Label4->setText(button->text());
    game.gameYears = static_cast<std::uint8_t>(years);
}
