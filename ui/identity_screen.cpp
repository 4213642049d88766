#include "ui/identity_screen.h"

#include "rules/game.h"
#include "rules/identities.h"

namespace ui {

IdentityScreen::IdentityScreen(rules::Game& game)
    : Form("Form3", tr("Identitet inställningar"), 12000, 8985, TitleBar::CloseBox), game_(game)
{
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);

    const Font formFont = msSans(18);
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    Image1 = addPicture(this, "Image1", place(2880, 2760, 2445, 3450));
    Label1 = addLabel(this, "Label1", tr("Namn:"), place(5400, 2760, 495, 255), msSans(8.25, true));
    Label2 = addLabel(this, "Label2", QString(), place(5400, 3120, 3015, 495), msSans(18, true), centre);
    // The name stands on a light box so the black text reads on the black form.
    Label2->setAutoFillBackground(true);
    QPalette namePalette = Label2->palette();
    namePalette.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    namePalette.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(namePalette);
    Command1 = addButton(this, "Command1", tr("Nästa"), place(5400, 3840, 3015, 735), msSans(12, true));
    Command2 = addButton(this, "Command2", tr("Klar"), place(5400, 4680, 3015, 735), msSans(12, true));
    Label3 = addLabel(this, "Label3", tr("Hur länge vill du spela."), place(2880, 6360, 5535, 375), msSans(13.5, true), centre);
    Command3 = addButton(this, "Command3", tr("1år"), place(2880, 6840, 855, 495), formFont);
    Command4 = addButton(this, "Command4", tr("2år"), place(3840, 6840, 855, 495), formFont);
    Command5 = addButton(this, "Command5", tr("3år"), place(4800, 6840, 855, 495), formFont);
    Command6 = addButton(this, "Command6", tr("5år"), place(5760, 6840, 855, 495), formFont);
    Label4 = addLabel(this, "Label4", tr("5år"), place(6720, 6840, 1695, 495), formFont, centre);
    QPalette green = Label4->palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0xc0, 0x00));
    Label4->setPalette(green);

    Command1->setToolTip(tr("Visa nästa person."));
    Command2->setToolTip(tr("Börja spela som personen som visas, så länge som valts (Esc: tillbaka till huvudmenyn)."));
    Command3->setAccessibleName(tr("1 år"));
    Command4->setAccessibleName(tr("2 år"));
    Command5->setAccessibleName(tr("3 år"));
    Command6->setAccessibleName(tr("5 år"));
    Command3->setToolTip(tr("Spela i ett år."));
    Command4->setToolTip(tr("Spela i två år."));
    Command5->setToolTip(tr("Spela i tre år."));
    Command6->setToolTip(tr("Spela i fem år."));
    connect(Command1, &QPushButton::clicked, this, &IdentityScreen::nextIdentity);
    connect(Command2, &QPushButton::clicked, this, &IdentityScreen::begin);
    connect(Command3, &QPushButton::clicked, this, [this] { chooseLength(Command3, 1); });
    connect(Command4, &QPushButton::clicked, this, [this] { chooseLength(Command4, 2); });
    connect(Command5, &QPushButton::clicked, this, [this] { chooseLength(Command5, 3); });
    connect(Command6, &QPushButton::clicked, this, [this] { chooseLength(Command6, 5); });

    showIdentity(1);
}

void IdentityScreen::showIdentity(int number)
{
    const rules::Identity& row = rules::identityRow(number);
    Image1->LoadPicture(QString::fromLatin1(row.portrait));
    Label2->setText(QString::fromUtf16(row.name));
}

void IdentityScreen::reset()
{
    Label4->setText(tr("5år"));
    // The identity on show matches identity 1.
    showIdentity(1);
}

void IdentityScreen::nextIdentity()
{
    rules::nextIdentity(game_);
    showIdentity(game_.identity);
}

void IdentityScreen::begin()
{
    rules::beginGame(game_, Label2->text());
    emit gameBegun();
}

void IdentityScreen::chooseLength(QPushButton* button, int years)
{
    Label4->setText(button->text());
    rules::chooseGameYears(game_, years);
}

}  // namespace ui
