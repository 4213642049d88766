#include "core/game_state.h"
#include "production/production.h"
#include "ui/form2.h"

namespace production {

void Command6_Click()
{
    form2().openPanel(Form2::Panel::SupplyShop, QStringLiteral("B u f f e l n s  A f f är"),
                      QStringLiteral("bilder\\spritaffär.gif"));
}

void Command13_Click() {}
void Command14_Click() {}
void Command15_Click() {}

}  // namespace production
