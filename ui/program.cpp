#include "ui/program.h"

#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/game_display.h"

void startProgram()
{
    // The program's own pictures live in the game library, which is linked
    // statically: register them by name, or the linker drops them.
    Q_INIT_RESOURCE(assets);
    ui::installGameDisplay();
    Form1& menu = form1();
    menu.Show();
    // A new game and a loaded one open the screens with the most to prepare.
    ui::prepareWhenPointedAt({menu.Command3, menu.Command4});
}
