#include "bank/bank.h"
#include "core/game_state.h"
#include "ui/form2.h"

namespace bank {

void Command21_Click()
{
    form2().openPanel(Form2::Panel::Bank, QStringLiteral("B a n k e n"),
                      QStringLiteral("bilder\\bank.gif"));
}

void Command22_Click() {}
void Command23_Click() {}
void Command24_Click() {}

}  // namespace bank
