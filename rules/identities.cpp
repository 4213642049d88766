/*
 * Holds the fixed table of four identities and the small changes that the identity screen and the
 * first game-screen showing make to a Game. Lookups accept out-of-range numbers: identityRow falls
 * back to row 1, while portraitOf and gameScreenPortrait return an empty string.
 */
#include "rules/identities.h"

#include "rules/game.h"

namespace rules {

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
    // Out-of-range numbers, 0 included, read as identity 1, so the index below stays within the
    // four rows.
    if (number < 1 || number > 4) number = 1;
    return identities()[static_cast<std::size_t>(number - 1)];
}

QString portraitOf(int identity)
{
    if (identity < 1 || identity > 4) return QString();
    return QString::fromLatin1(identityRow(identity).portrait);
}

QString gameScreenPortrait(int identity)
{
    if (identity == 1) return QStringLiteral("logos\\001\\001.jpg");
    if (identity == 2) return QStringLiteral("logos\\002\\001.jpg");
    return QString();
}

void nextIdentity(Game& game)
{
    const int next = game.identity + 1;
    // Wraps after the last identity: identity 4 gives 5, which becomes 1.
    game.identity = static_cast<std::uint8_t>(next >= 5 ? 1 : next);
}

void chooseGameYears(Game& game, int years) { game.gameYears = static_cast<std::uint8_t>(years); }

void beginGame(Game& game, const QString& name)
{
    game.playerName = name;
    game.inProgress = true;
}

void nameTheNameless(Game& game)
{
    if (game.playerName.isEmpty()) game.playerName = kNoName;
}

void firstGameScreen(Game& game)
{
    // clampI32 keeps the bonus from wrapping when money is already near the 32-bit maximum.
    if (game.playerName == QStringLiteral("Vindel Q"))
        game.money = clampI32(static_cast<long long>(game.money) + 10000);
    nameTheNameless(game);
    game.stillBrowse = 1;
}

}  // namespace rules
