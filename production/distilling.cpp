// Distilling: one run of the owned still takes mash and cabbage, gives
// liquor and ends the day.
#include "core/game_state.h"
#include "core/production_rules.h"
#include "core/still_models.h"
#include "production/production.h"
#include "ui/form2.h"

namespace production {

void Command8_Click()
{
    Form2& screen = form2();
    const StillModel* model = stillModelRow(game.stillModel);
    if (!model) {
        screen.openPanel(Form2::Panel::Distilling,
                         QStringLiteral("D u  h a r  i n g e n  b r ä n n a r e ! !"),
                         QStringLiteral("brännare\\000.gif"));
        screen.Command17->hide();
        screen.Label24->hide();
        return;
    }
    screen.openPanel(Form2::Panel::Distilling, model->distillingTitle, model->picture);
    screen.Label24->setText(model->capacityLine);
}

void Command17_Click() { rules::distil(); }

}  // namespace production
