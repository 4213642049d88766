#include "ui/program.h"

#include "ui/navigator.h"

void startProgram()
{
    // The program's own pictures live in the game library, which is linked
    // statically: register them by name, or the linker drops them.
    Q_INIT_RESOURCE(assets);
    ui::navigator().start();
}

rules::Game& ui::currentGame() { return navigator().game(); }

void ui::offerCode(const QString& code) { navigator().offerCode(code); }
