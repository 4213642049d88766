/*
 * Shows the demand beside a picture, with two buttons that each call one rule on the game: giving
 * the money away or running. The focus starts on the form, and the arrow keys move it between the
 * two buttons.
 */
#include "ui/game_screen/customer_dialog.h"

#include "rules/trade_rules.h"

#include <QKeyEvent>

namespace ui {

CustomerDialog::CustomerDialog(rules::Game& game) : Form("fara11", tr("Fara"), 5760, 2550, TitleBar::None)
{
    customerPicture = addPicture(this, "Image1", place(120, 120, 1500, 2280));
    customerPicture->showResource(QStringLiteral(":/assets/customer.png"));
    demandLabel = addLabel(this, "Label1",
                      tr("En aggressiv kund kommer fram till dig och kräver alla pengar du har på dig."),
                      place(1800, 120, 3855, 975), msSans(12, true));
    demandLabel->setWordWrap(true);
    giveButton = addButton(this, "Command1", tr("Ge bort pengarna."), place(2640, 1200, 2175, 495), msSans(8.25, true));
    runButton = addButton(this, "Command2", tr("Springa!!!"), place(2640, 1800, 2175, 495), msSans(8.25, true));

    setRole(Role::Dialog);
    giveButton->setToolTip(tr("Ger den aggressiva kunden alla pengar du har i handen; banken behåller sina."));
    runButton->setToolTip(tr("Spring din väg: oftast kommer du undan, men inte alltid."));
    // The lambdas keep a reference to the game, so the game must outlive this dialog.
    connect(giveButton, &QPushButton::clicked, this, [&game] { rules::giveMoneyAway(game); });
    connect(runButton, &QPushButton::clicked, this, [&game] { rules::runAway(game); });
}

void CustomerDialog::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // The form itself, not a button, takes the focus each time the dialog is shown, so at first no
    // button holds the focus.
    setFocus(Qt::OtherFocusReason);
}

void CustomerDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        giveButton->setFocus(Qt::TabFocusReason);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        runButton->setFocus(Qt::TabFocusReason);
        return;
    default:
        // Every other key, Tab included, gets the form's usual handling.
        Form::keyPressEvent(event);
    }
}

}  // namespace ui
