// The sales panel: selling on the street, selling to the dealers and the
// double-or-nothing bet (the rules are in rules/trade_rules).
#include "ui/game_screen/game_screen.h"

namespace ui {

void GameScreen::openSales()
{
    openPanel(Panel::Sales, tr("S ä l j a  s p r i t"), QStringLiteral("bilder\\sprit.gif"));
    infoLine1->setText(tr("Du kan max sälja 15 liter mellan Söndag -Torsdag på Fredag och Lördag kan du sälja max 25liter."));
    infoLine2->setText(tr("Langarna tar max 5 liter som dom köper för 100kr litern."));
    infoLine3->setText(tr("Dubbel Chansen här har du ca 50 % chans att dubbla antal liter sprit som du har."));
}

}  // namespace ui
