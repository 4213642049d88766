#include "trade/fara11.h"

#include "core/game_state.h"
#include "saves/saves.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/services.h"

using namespace ui;
using core::numberToText;

fara11& fara11Form()
{
    static fara11* instance = new fara11;
    return *instance;
}

fara11::fara11() : Form("fara11", QStringLiteral("Fara"), 5760, 2550, TitleBar::None)
{
    Image1 = addPicture(this, "Image1", place(120, 120, 1500, 2280));
    Image1->showResource(QStringLiteral(":/assets/customer.png"));
    Label1 = addLabel(this, "Label1",
                      QStringLiteral("En aggressiv kund kommer fram till dig och kräver alla pengar du har på dig."),
                      place(1800, 120, 3855, 975), msSans(12, true));
    Label1->setWordWrap(true);
    Command1 = addButton(this, "Command1", QStringLiteral("Ge bort pengarna."), place(2640, 1200, 2175, 495), msSans(8.25, true));
    Command2 = addButton(this, "Command2", QStringLiteral("Springa!!!"), place(2640, 1800, 2175, 495), msSans(8.25, true));

    connect(Command1, &QPushButton::clicked, this, &fara11::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &fara11::Command2_Click);
}

// Give the money in hand away; the banks keep theirs.
void fara11::Command1_Click()
{
    services::messageBox(QStringLiteral("Du ger bort ") + numberToText(game.money) +
                         QStringLiteral(" till den skabbiga kunden."));
    game.money = 0;
    form2().Label7->setText(numberToText(game.money));
    form2().setEnabled(true);
    Hide();
}

// Run for it: nine times in ten the player gets away.
void fara11::Command2_Click()
{
    const std::uint8_t roll = services::rollU8(10);
    if (roll == 5) {
        services::messageBox(QStringLiteral("OTUR!! Du blir huggen till döds av den aggressiva kunden."));
        saves::setGameInProgress(false);
        Hide();
        form2().setEnabled(true);
        form2().Hide();
        form1().Show();
        form1().Command5->setEnabled(false);
        return;
    }
    services::messageBox(QStringLiteral("TUR!! Du sprang ifrån den aggressiva kunden."));
    form2().setEnabled(true);
    Hide();
}
