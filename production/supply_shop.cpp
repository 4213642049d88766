// The supply shop: sugar by the hg, yeast by the pack, cabbage by the kg,
// each bought with the amount typed into its box.
#include "core/display.h"
#include "core/production_rules.h"
#include "production/production.h"
#include "ui/form2.h"

namespace production {

void Command6_Click()
{
    Form2& screen = form2();
    screen.openPanel(Form2::Panel::SupplyShop, QStringLiteral("B u f f e l n s  A f f är"),
                     QStringLiteral("bilder\\spritaffär.gif"));
    // An amount typed earlier stays in its box.
    for (GoodIndex good : {Sugar, Yeast, Cabbage}) rules::display().showStock(good);
}

void Command13_Click() { rules::buyGood(Sugar, form2().Text1->text()); }
void Command14_Click() { rules::buyGood(Yeast, form2().Text2->text()); }
void Command15_Click() { rules::buyGood(Cabbage, form2().Text3->text()); }

}  // namespace production
