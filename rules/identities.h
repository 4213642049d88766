#pragma once
// The four playable identities, and what the identity screen and the first
// showing of the game screen decide about the player: which identity, how
// long a game, the name and the name's bonus.

#include <QString>
#include <array>
#include <cstdint>

namespace rules {

class Game;

struct Identity {
    std::uint8_t number;
    const char16_t* name;
    const char* portrait;  // picture path, folders separated by backslashes
};

const std::array<Identity, 4>& identities();
// The row of an identity number 1 to 4 (anything else gives row 1).
const Identity& identityRow(int number);
// The portrait of the game's identity; none for a number that is no identity.
QString portraitOf(int identity);
// The game screen keeps a mapping of its own for its first showing and for
// a new game: identities 1 and 2 have a portrait there, the others none
// (the portrait is left as it is).
QString gameScreenPortrait(int identity);

// The name a player without one is given.
inline const QString kNoName = QStringLiteral(QT_TRANSLATE_NOOP("Name", "Anonym"));

// The identity screen's "Nästa": the next identity, round the four.
void nextIdentity(Game& game);
// A length button: 1, 2, 3 or 5 years.
void chooseGameYears(Game& game, int years);
// "Klar": the game begins with the identity's name.
void beginGame(Game& game, const QString& name);

// The first showing of the game screen in a run: the bonus name gets its
// money, a player without a name is "Anonym", the still shop opens on the
// first model.
void firstGameScreen(Game& game);
// A player without a name is "Anonym" (each time the game screen is active).
void nameTheNameless(Game& game);

}  // namespace rules
