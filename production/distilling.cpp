// Distilling: one run of the owned still takes mash and cabbage, gives
// liquor and ends the day.
#include "core/game_state.h"
#include "core/history.h"
#include "core/module1.h"
#include "production/production.h"
#include "core/still_models.h"
#include "ui/form2.h"
#include "ui/services.h"

using core::numberToText;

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

void Command17_Click()
{
    const StillModel* model = stillModelRow(game.stillModel);

    // Three tests in order, each later one overriding the earlier: with too
    // little of both, the player hears about the mash.
    enum class Outcome { Run, TooLittleCabbage, TooLittleMash };
    Outcome outcome = Outcome::Run;
    if (model && game.cabbage < model->cabbage) outcome = Outcome::TooLittleCabbage;
    if (game.mash < 4) outcome = Outcome::TooLittleMash;

    if (outcome == Outcome::TooLittleMash) {
        services::messageBox(QStringLiteral("Du har för lite mäsk för att bränna."));
        return;
    }
    if (outcome == Outcome::TooLittleCabbage) {
        services::messageBox(QStringLiteral("Du har för lite kål."));
        return;
    }
    if (!model) return;  // no still to run

    if (game.mash > model->fullLoad) {
        game.liquor = core::clampI32(static_cast<long long>(game.liquor) + model->fullOutput);
        history::addMade(model->fullOutput);
        game.mash -= model->fullLoad;
    } else {
        // All the mash goes in; what does not make a whole liter is lost.
        game.liquor = core::clampI32(static_cast<long long>(game.liquor) + game.mash / 4);
        history::addMade(game.mash / 4);
        game.mash = 0;
    }
    game.cabbage = core::clampI32(static_cast<long long>(game.cabbage) - model->cabbage);

    Form2& screen = form2();
    screen.Label8->setText(numberToText(game.liquor));
    screen.Label9->setText(numberToText(game.mash));
    AdvanceDay();
}

}  // namespace production
