// The still shop: the four models one at a time, "Nästa" to step on, "Köp"
// to buy the model on show.
#include "core/display.h"
#include "core/game_state.h"
#include "core/production_rules.h"
#include "core/still_models.h"
#include "production/production.h"
#include "ui/form2.h"

namespace production {

void Command5_Click()
{
    Form2& screen = form2();
    // The shop opens on the model last shown.
    const StillModel* model = stillModelRow(game.stillBrowse);
    screen.openPanel(Form2::Panel::StillShop, model ? model->shopTitle : screen.Label12->text(),
                     model ? model->picture : screen.Image2->picturePath());
    if (model) rules::display().showStillOnShow(*model);
    screen.Command10->show();
}

void Command11_Click() { rules::showNextStill(); }

void Command12_Click() { rules::buyStillOnShow(); }

}  // namespace production
