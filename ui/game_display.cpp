/*
 * Implements the rules' display by passing each request on to the window owner. Status lines,
 * panels and stock lines go to the game screen, and the bank lines and button pairs go to the bank
 * dialog. Screen changes and the customer go to the owner itself. Each method does only that,
 * apart from the holdings refresh that some of them add.
 */
#include "ui/game_display.h"

#include "rules/bank_rules.h"
#include "rules/game.h"
#include "rules/still_models.h"
#include "rules/translation.h"
#include "ui/game_screen/bank_dialog.h"
#include "ui/game_screen/game_screen.h"
#include "ui/kit/services.h"

namespace ui {

void GameDisplay::message(const QString& text) { services::messageBox(text); }

void GameDisplay::showNameWithHeading() { windows_.gameScreen().showName(); }

void GameDisplay::showPortrait(const QString& picture) { windows_.gameScreen().showPortrait(picture); }

void GameDisplay::showStillLine(const QString& text) { windows_.gameScreen().showStillLine(text); }

void GameDisplay::showYear() { windows_.gameScreen().showYear(); }

void GameDisplay::showDay()
{
    windows_.gameScreen().showDay();
    // A day's settlement may have changed a balance.
    windows_.gameScreen().showHoldings();
}

void GameDisplay::showWeekday() { windows_.gameScreen().showWeekday(); }

void GameDisplay::showMoney() { windows_.gameScreen().showMoney(); }

void GameDisplay::showLiquor() { windows_.gameScreen().showLiquor(); }

void GameDisplay::showMash() { windows_.gameScreen().showMash(); }

void GameDisplay::showDealers() { windows_.gameScreen().showDealers(); }

void GameDisplay::showQueue()
{
    // The game screen shows the queue from its creation on.
    if (!windows_.hasGameScreen()) return;
    windows_.gameScreen().showQueue();
}

void GameDisplay::showCode() { windows_.gameScreen().showCode(); }

void GameDisplay::showNewIdentityScreen() { windows_.showNewIdentityScreen(); }

void GameDisplay::showEndScreen() { windows_.showEndScreen(); }

void GameDisplay::openCustomer() { windows_.openCustomer(); }

void GameDisplay::closeCustomer() { windows_.closeCustomer(); }

void GameDisplay::customerKilled() { windows_.customerKilled(); }

void GameDisplay::showStillOnShow(const rules::StillModel& model) { windows_.gameScreen().showStillOnShow(model); }

void GameDisplay::closeStillShop() { windows_.gameScreen().closeStillShop(); }

void GameDisplay::showStock(rules::GoodIndex good) { windows_.gameScreen().showStock(good); }

void GameDisplay::clearAmount(rules::GoodIndex good) { windows_.gameScreen().clearAmount(good); }

void GameDisplay::showYield() { windows_.gameScreen().showYield(); }

void GameDisplay::showBalanceLine(const QString& text)
{
    // The balance also stands under the bank's button on the game screen, so the holdings there
    // are refreshed along with the dialog's line.
    windows_.bankDialog().showBalanceLine(text);
    windows_.gameScreen().showHoldings();
}

void GameDisplay::showLimitLine() { windows_.bankDialog().showLimitLine(); }

// Through these setters a pair can be disabled as well as enabled; the dialog's own
// enableWhatWouldSucceed only ever enables.
void GameDisplay::setWithdrawPair(bool enabled) { windows_.bankDialog().setWithdrawPair(enabled); }

void GameDisplay::setDepositPair(bool enabled) { windows_.bankDialog().setDepositPair(enabled); }

// Clears the bank dialog's amount box; the shop's boxes are cleared through clearAmount, which
// takes a good.
void GameDisplay::clearBankAmount() { windows_.bankDialog().clearAmount(); }

}  // namespace ui
