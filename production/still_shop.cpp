#include "core/game_state.h"
#include "production/production.h"
#include "ui/form2.h"

namespace production {

void Command5_Click()
{
    form2().openPanel(Form2::Panel::StillShop, QStringLiteral("R o s t p a n n a n"),
                      QStringLiteral("brännare\\001.gif"));
}

void Command11_Click() {}
void Command12_Click() {}

}  // namespace production
