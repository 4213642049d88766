// The still shop: the four models one at a time, "Nästa" to step on, "Köp"
// to buy the model on show (the rules are in rules/production_rules).
#include "rules/display.h"
#include "rules/game.h"
#include "rules/still_models.h"
#include "ui/game_screen/game_screen.h"

namespace ui {

void GameScreen::openStillShop()
{
    // The shop opens on the model last shown.
    const rules::StillModel* model = rules::stillModelRow(game_.stillBrowse);
    openPanel(Panel::StillShop, model ? model->shopTitle : panelTitle->text(),
              model ? model->picture : panelPicture->picturePath());
    if (model) game_.display().showStillOnShow(*model);
    nextDayButton->show();
}

}  // namespace ui
