/*
 * The three goods the shop sells, in GoodIndex order: the stock member each adds to, its price per
 * unit, its unit text and its empty-input prompt.
 */
#include "core/goods.h"

const std::array<Good, 3>& goods()
{
    static const std::array<Good, 3> table{{
        {&GameState::sugar, 2, QStringLiteral(" hg socker."),
         QStringLiteral("Skriv in hur många hg socker du vill köpa.")},
        {&GameState::yeast, 20, QStringLiteral(" paket jäst."),
         QStringLiteral("Skriv in hur många paket jäst du vill köpa.")},
        {&GameState::cabbage, 20, QStringLiteral(" kg kål."),
         QStringLiteral("Skriv in hur många kg kål du vill köpa.")},
    }};
    return table;
}
