// The sales panel: selling on the street, selling to the dealers and the
// double-or-nothing bet (the rules are in core/trade_rules).

#include "core/trade_rules.h"
#include "trade/trade.h"
#include "ui/form2.h"

namespace trade {

void Command9_Click()
{
    Form2& screen = form2();
    screen.openPanel(Form2::Panel::Sales, QStringLiteral("S ä l j a  s p r i t"),
                     QStringLiteral("bilder\\sprit.gif"));
    screen.Label27->setText(QStringLiteral(
        "Du kan max sälja 15 liter mellan Söndag -Torsdag på Fredag och Lördag kan du sälja max 25liter."));
    screen.Label28->setText(QStringLiteral("Langarna tar max 5 liter som dom köper för 100kr litern."));
    screen.Label29->setText(QStringLiteral(
        "Dubbel Chansen här har du ca 50 % chans att dubbla antal liter sprit som du har."));
}

void Command18_Click() { rules::streetSale(); }

void Command19_Click() { rules::dealerSale(); }

void Command20_Click() { rules::doubleChance(); }

}  // namespace trade
