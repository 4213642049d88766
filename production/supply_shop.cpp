// The supply shop: sugar by the hg, yeast by the pack, cabbage by the kg.
// The three goods are bought alike, by one routine, from the table below.
#include "core/game_state.h"
#include "core/goods.h"
#include "production/production.h"
#include "ui/form2.h"
#include "ui/services.h"

#include <array>
#include <cmath>

using core::numberToText;

namespace production {
namespace {

// Where each good shows on the shop: its amount box and its stock line.
struct GoodOnShow {
    QLineEdit* Form2::*amountBox;
    QLabel* Form2::*stockLine;
};

constexpr std::array<GoodOnShow, 3> kOnShow{{
    {&Form2::Text1, &Form2::Label21},  // sugar
    {&Form2::Text2, &Form2::Label22},  // yeast
    {&Form2::Text3, &Form2::Label23},  // cabbage
}};

void showStock(GoodIndex index)
{
    const Good& good = goods()[index];
    (form2().*kOnShow[index].stockLine)->setText(QStringLiteral("Du har ") + numberToText(game.*good.stock) + good.unitText);
}

void buy(GoodIndex index)
{
    const Good& good = goods()[index];
    Form2& screen = form2();
    QLineEdit& box = *(screen.*kOnShow[index].amountBox);
    try {
        if (box.text().isEmpty()) {
            services::messageBox(good.prompt);
            return;
        }
        const double amount = core::textToNumber(box.text());
        // Goods are bought, never sold back.
        if (amount < 0) throw core::TypeMismatch();
        const double cost = amount * good.price;
        if (!std::isfinite(cost)) throw core::Overflow();
        // The exact cost is compared: equal to the money in hand is enough.
        if (cost > game.money) {
            services::messageBox(QStringLiteral("Sorry!! Du har för lite pengar..."));
            box.clear();
            return;
        }
        // Money left and new stock are each rounded to the whole unit. Both
        // are worked out before either is stored, so a stock that would
        // overflow costs nothing.
        const std::int32_t money = core::storeI32(game.money - cost);
        const std::int32_t stock = core::storeI32(amount + game.*good.stock);
        game.money = money;
        game.*good.stock = stock;
        showStock(index);
        box.clear();
        screen.Label7->setText(numberToText(game.money));
    } catch (const core::Failure&) {
        services::messageBox(QStringLiteral("Använd bara siffror!!!"));
        box.clear();
    }
}

}  // namespace

void Command6_Click()
{
    Form2& screen = form2();
    screen.openPanel(Form2::Panel::SupplyShop, QStringLiteral("B u f f e l n s  A f f är"),
                     QStringLiteral("bilder\\spritaffär.gif"));
    // An amount typed earlier stays in its box.
    for (GoodIndex index : {Sugar, Yeast, Cabbage}) showStock(index);
}

void Command13_Click() { buy(Sugar); }
void Command14_Click() { buy(Yeast); }
void Command15_Click() { buy(Cabbage); }

}  // namespace production
