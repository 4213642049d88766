#pragma once
// The program as tests and tools drive it.

#include <QString>

namespace rules {
class Game;
}

// Does what main() does once the application object exists and the folder
// is chosen: reads the player's settings and creates and shows the main
// menu in the size and language they keep (unless a language option was
// given). Uses the current folder as it finds it and does not enter the
// event loop.
void startProgram(const QString& languageOption = QString());

namespace ui {

// The running game, the one the screens show and the rules play. A test
// arranges a situation by setting its fields (currentGame().money = 1234)
// and reads them back the same way.
rules::Game& currentGame();

// A code given on the command line: opens the identity screen as "Nytt
// spel" does, with the code typed in its box.
void offerCode(const QString& code);

}  // namespace ui
