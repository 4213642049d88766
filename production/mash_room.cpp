// The mash room: sugar and yeast make batches of mash, which ferment in the
// queue shown in the room's two lists.
#include "core/game_state.h"
#include "core/production_rules.h"
#include "production/production.h"
#include "ui/form2.h"

namespace production {

void Command7_Click()
{
    Form2& screen = form2();
    screen.openPanel(Form2::Panel::MashRoom, QStringLiteral("M ä s k  R u m m e t"),
                     QStringLiteral("bilder\\mäskrummet.gif"));
    rules::workOutBatch();
    screen.Command16->setEnabled(game.mashYield >= 1);
}

void Command16_Click()
{
    rules::startFermentation();
    // One start per opening of the room.
    form2().Command16->setEnabled(false);
}

}  // namespace production
