#include "ui/program.h"

#include "ui/controls.h"
#include "ui/form1.h"

void startProgram()
{
    // The program's own pictures live in the game library; a static library
    // does not register them by itself.
    Q_INIT_RESOURCE(assets);
    ui::installFontSubstitutes();
    form1().Show();
}
