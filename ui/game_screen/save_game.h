#pragma once
// "Spara spel": asks for a name and writes the game into the saved-game
// folder.

namespace rules {
class Game;
}

namespace ui {

void saveGame(rules::Game& game);

}  // namespace ui
