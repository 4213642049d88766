// The supply shop: sugar by the hg, yeast by the pack, cabbage by the kg,
// each bought with the amount typed into its box.
#include "rules/display.h"
#include "rules/game.h"
#include "ui/game_screen/game_screen.h"

namespace ui {

void GameScreen::openSupplyShop()
{
    openPanel(Panel::SupplyShop, tr("B u f f e l n s  A f f är"), QStringLiteral("bilder\\spritaffär.gif"));
    // An amount typed earlier stays in its box.
    for (rules::GoodIndex good : {rules::Sugar, rules::Yeast, rules::Cabbage}) game_.display().showStock(good);
}

}  // namespace ui
