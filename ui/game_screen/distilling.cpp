// Distilling: one run of the owned still takes mash and cabbage, gives
// liquor and ends the day.
#include "rules/game.h"
#include "rules/still_models.h"
#include "rules/translation.h"
#include "ui/game_screen/game_screen.h"

namespace ui {

void GameScreen::openDistilling()
{
    const rules::StillModel* model = rules::stillModelRow(game_.stillModel);
    if (!model) {
        openPanel(Panel::Distilling, tr("D u  h a r  i n g e n  b r ä n n a r e ! !"),
                  QStringLiteral("brännare\\000.gif"));
        distilButton->hide();
        panelInfoLabel->hide();
        return;
    }
    openPanel(Panel::Distilling, model->distillingTitle, model->picture);
    panelInfoLabel->setText(rules::shown("Production", model->capacityLine));
}

}  // namespace ui
