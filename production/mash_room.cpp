#include "core/game_state.h"
#include "production/production.h"
#include "ui/form2.h"

namespace production {

void Command7_Click()
{
    form2().openPanel(Form2::Panel::MashRoom, QStringLiteral("M ä s k  R u m m e t"),
                      QStringLiteral("bilder\\mäskrummet.gif"));
}

void Command16_Click() {}

}  // namespace production
