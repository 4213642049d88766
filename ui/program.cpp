#include "ui/program.h"

#include "ui/controls.h"
#include "ui/form1.h"

void startProgram()
{
    ui::installFontSubstitutes();
    form1().Show();
}
