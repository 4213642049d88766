/*
 * Builds the aggressive-customer dialog as one lazily made form: a picture, the word-wrapped
 * demand and two buttons. Each button hands the player's choice straight to a trade rule, either
 * giving the money away or running. The form itself keeps no state about which was chosen.
 */
#include "trade/fara11.h"

#include "core/trade_rules.h"

using namespace ui;

fara11& fara11Form()
{
    // The function-local static is initialised once, on the first call, so every caller gets the
    // same dialog object.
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

    // Each click goes directly to the rules. Any effect of the choice, including what happens to
    // this dialog, comes from the rule called.
    connect(Command1, &QPushButton::clicked, this, &fara11::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &fara11::Command2_Click);
}

void fara11::Command1_Click() { rules::giveMoneyAway(); }

void fara11::Command2_Click() { rules::runAway(); }
