// The aggressive customer, rolled at the end of every day.

#include "core/module1.h"
#include "trade/fara11.h"
#include "ui/form2.h"
#include "ui/services.h"

void RollDanger()
{
    const std::int16_t roll = services::rollI16(250);
    if (roll == 5) {
        fara11Form().Show();
        form2().setEnabled(false);
    }
}
