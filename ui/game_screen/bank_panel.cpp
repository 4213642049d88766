// The bank panel: the three banks, each with its line and its button; a
// button opens the bank dialog on its bank (the rules are in
// rules/bank_rules).
#include "rules/bank_rules.h"
#include "rules/translation.h"
#include "ui/game_screen/game_screen.h"

namespace ui {

void GameScreen::openBankPanel()
{
    openPanel(Panel::Bank, tr("B a n k e n"), QStringLiteral("bilder\\bank.gif"));
    QLabel* const descriptions[] = {infoLine1, infoLine2, infoLine3};
    for (std::size_t row = 0; row < rules::banks().size(); ++row)
        descriptions[row]->setText(rules::shown("Bank", QString::fromUtf16(rules::banks()[row].description)));
    emit bankPanelOpened();
}

}  // namespace ui
