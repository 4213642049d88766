// The mash room: sugar and yeast make batches of mash, which ferment in the
// queue shown in the room's two lists.
#include "rules/game.h"
#include "rules/production_rules.h"
#include "ui/game_screen/game_screen.h"

namespace ui {

void GameScreen::openMashRoom()
{
    openPanel(Panel::MashRoom, tr("M ä s k  R u m m e t"), QStringLiteral("bilder\\mäskrummet.gif"));
    rules::workOutBatch(game_);
    startFermentationButton->setEnabled(game_.mashYield >= 1);
}

void GameScreen::startFermentation()
{
    rules::startFermentation(game_);
    // One start per opening of the room.
    startFermentationButton->setEnabled(false);
}

}  // namespace ui
