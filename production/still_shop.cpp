// The still shop: the four models one at a time, "Nästa" to step on, "Köp"
// to buy the model on show.
#include "core/game_state.h"
#include "production/production.h"
#include "core/still_models.h"
#include "ui/form2.h"
#include "ui/services.h"

using core::numberToText;

namespace production {
namespace {

// Puts the model on show into the shop's picture and texts. A number that
// is no model leaves them as they are.
void showModel(int number)
{
    const StillModel* model = stillModelRow(number);
    if (!model) return;
    Form2& screen = form2();
    screen.Image2->LoadPicture(model->picture);
    screen.Label12->setText(model->shopTitle);
    screen.Label13->setText(model->capacityText);
    screen.Label14->setText(model->usesText);
    screen.Label15->setText(model->priceText);
}

// Both outcomes of "Köp" close the shop.
void closeShop()
{
    Form2& screen = form2();
    const QList<QWidget*> shop = {screen.Command11, screen.Command12, screen.Label12, screen.Label13,
                                  screen.Label14, screen.Label15, screen.Image2};
    for (QWidget* control : shop)
        control->hide();
}

}  // namespace

void Command5_Click()
{
    Form2& screen = form2();
    // The shop opens on the model last shown.
    const StillModel* model = stillModelRow(game.stillBrowse);
    screen.openPanel(Form2::Panel::StillShop, model ? model->shopTitle : screen.Label12->text(),
                     model ? model->picture : screen.Image2->picturePath());
    showModel(game.stillBrowse);
    screen.Command10->show();
}

void Command11_Click()
{
    int next = game.stillBrowse + 1;
    if (next == 5) next = 1;
    game.stillBrowse = core::clampTo<std::uint8_t>(next);
    showModel(game.stillBrowse);
}

void Command12_Click()
{
    const StillModel* model = stillModelRow(game.stillBrowse);
    if (!model) return;
    Form2& screen = form2();
    if (game.money < model->price) {
        services::messageBox(QStringLiteral("Du har för lite pengar...."));
        closeShop();
        return;
    }
    // Money equal to the price is enough.
    game.money -= model->price;
    services::messageBox(model->purchaseMessage);
    // A still already owned is replaced, with no trade-in.
    game.stillModel = model->number;
    game.stillUses = model->uses;
    screen.Label10->setText(model->statusText);
    screen.Label7->setText(numberToText(game.money));
    closeShop();
}

}  // namespace production
