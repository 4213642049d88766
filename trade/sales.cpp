#include "core/game_state.h"
#include "trade/trade.h"
#include "ui/form2.h"

namespace trade {

void Command9_Click()
{
    form2().openPanel(Form2::Panel::Sales, QStringLiteral("S ä l j a  s p r i t"),
                      QStringLiteral("bilder\\sprit.gif"));
}

void Command18_Click() {}
void Command19_Click() {}
void Command20_Click() {}

}  // namespace trade
