#include "ui/program.h"

#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/game_display.h"

void startProgram()
{
    // The program's own pictures live in the game library, which is linked
    // statically: register them by name, or the linker drops them.
    Q_INIT_RESOURCE(assets);
    ui::installFontSubstitutes();
    ui::installGameDisplay();
    form1().Show();
}
