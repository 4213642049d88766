/*
 * Defines the single game record and the four-row identity table.
 */
#include "core/game_state.h"

GameState game;

const std::array<Identity, 4>& identities()
{
    static const std::array<Identity, 4> table{{
        {1, u"Snok", "logos\\003\\003.jpg"},
        {2, u"Tokhjärnan", "logos\\002\\001.jpg"},
        {3, u"Slukaren", "logos\\001\\001.jpg"},
        {4, u"Glappet", "logos\\004\\004.jpg"},
    }};
    return table;
}

const Identity& identityRow(int number)
{
    // Out-of-range numbers such as 0 or 5 become 1, so the index stays inside the table.
    if (number < 1 || number > 4) number = 1;
    return identities()[number - 1];
}
