#include "ui/slutet.h"

#include "core/game_state.h"
#include "core/translation.h"
#include "ui/services.h"

using namespace ui;
using core::numberToText;

slutet& slutetForm()
{
    static slutet* instance = nullptr;
    if (!instance) {
        instance = new slutet;
        instance->Load();
    }
    return *instance;
}

slutet::slutet() : Form("slutet", tr("Grattis Du klarade dig till slutet"), 7140, 5190, TitleBar::None)
{
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    Label1 = addLabel(this, "Label1", QStringLiteral("Vildbasen"), place(1560, 480, 3855, 495), msSans(24, true), centre);
    Label2 = addLabel(this, "Label2", tr("Pengar:"), place(1560, 1200, 1095, 375), msSans(12, true));
    Label4 = addLabel(this, "Label4", QStringLiteral("Label4"), place(2880, 1200, 2535, 375), msSans(13.5), centre);
    Label3 = addLabel(this, "Label3", tr("Langare:"), place(1560, 1800, 1095, 375), msSans(12, true));
    Label5 = addLabel(this, "Label5", QStringLiteral("Label5"), place(2880, 1800, 2535, 375), msSans(13.5), centre);
    Command1 = addButton(this, "Command1", tr("Avsluta"), place(2280, 2400, 2175, 615), msSans(13.5));
    connect(Command1, &QPushButton::clicked, this, [] { services::endProgram(); });
}

void slutet::Load()
{
    Label1->setText(core::shown("Name", game.playerName));
    Label4->setText(numberToText(game.money));
    Label5->setText(numberToText(game.dealers));
}
