#include "core/game_state.h"
#include "production/production.h"
#include "ui/form2.h"

namespace production {

void Command8_Click()
{
    Form2& screen = form2();
    screen.openPanel(Form2::Panel::Distilling,
                     QStringLiteral("D u  h a r  i n g e n  b r ä n n a r e ! !"),
                     QStringLiteral("brännare\\000.gif"));
    screen.Command17->hide();
    screen.Label24->hide();
}

void Command17_Click() {}

}  // namespace production
