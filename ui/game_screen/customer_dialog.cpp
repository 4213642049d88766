#include "ui/game_screen/customer_dialog.h"

#include "rules/trade_rules.h"

namespace ui {

CustomerDialog::CustomerDialog(rules::Game& game) : Form("fara11", tr("Fara"), 5760, 2550, TitleBar::None)
{
    Image1 = addPicture(this, "Image1", place(120, 120, 1500, 2280));
    Image1->showResource(QStringLiteral(":/assets/customer.png"));
    Label1 = addLabel(this, "Label1",
                      tr("En aggressiv kund kommer fram till dig och kräver alla pengar du har på dig."),
                      place(1800, 120, 3855, 975), msSans(12, true));
    Label1->setWordWrap(true);
    Command1 = addButton(this, "Command1", tr("Ge bort pengarna."), place(2640, 1200, 2175, 495), msSans(8.25, true));
    Command2 = addButton(this, "Command2", tr("Springa!!!"), place(2640, 1800, 2175, 495), msSans(8.25, true));

    connect(Command1, &QPushButton::clicked, this, [&game] { rules::giveMoneyAway(game); });
    connect(Command2, &QPushButton::clicked, this, [&game] { rules::runAway(game); });
}

}  // namespace ui
