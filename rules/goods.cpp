/*
 * Builds the supply shop's table once, in GoodIndex order: sugar at 2 kronor per hg, yeast and
 * cabbage at 20 each, each with the stock it fills.
 */
#include "rules/goods.h"

#include "rules/translation.h"

namespace rules {

const std::array<Good, 3>& goods()
{
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the stored texts stay
    // Swedish.
    static const std::array<Good, 3> table{{
        {&GameState::sugar, 2, QStringLiteral(QT_TRANSLATE_NOOP("Production", " hg socker.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Skriv in hur många hg socker du vill köpa."))},
        {&GameState::yeast, 20, QStringLiteral(QT_TRANSLATE_NOOP("Production", " paket jäst.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Skriv in hur många paket jäst du vill köpa."))},
        {&GameState::cabbage, 20, QStringLiteral(QT_TRANSLATE_NOOP("Production", " kg kål.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Skriv in hur många kg kål du vill köpa."))},
    }};
    return table;
}

}  // namespace rules
