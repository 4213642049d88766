#pragma once
// "Spara spel": asks for a name and writes the game into the saved-game
// folder.

#include <QString>

namespace rules {
class Game;
}

namespace ui {

// The name the game was saved as; "" when it was not (told, or cancelled).
QString saveGame(rules::Game& game);

}  // namespace ui
