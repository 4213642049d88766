#include "ui/game_display.h"

#include "rules/bank_rules.h"
#include "rules/game.h"
#include "rules/still_models.h"
#include "rules/translation.h"
#include "ui/game_screen/bank_dialog.h"
#include "ui/game_screen/game_screen.h"
#include "ui/kit/services.h"

namespace ui {
namespace {

using rules::numberToText;

// Writes one list of the queue, changing only the items that differ.
void showColumn(QListWidget& list, const std::vector<rules::Batch>& batches, long long rules::Batch::*value)
{
    const int n = static_cast<int>(batches.size());
    while (list.count() > n) delete list.takeItem(list.count() - 1);
    for (int i = 0; i < n; ++i) {
        const QString text = QString::number(batches[static_cast<std::size_t>(i)].*value);
        if (i < list.count()) {
            if (list.item(i)->text() != text) list.item(i)->setText(text);
        } else {
            list.addItem(text);
        }
    }
}

// Where each good shows on the supply shop: its amount box and its stock line.
struct GoodOnShow {
    QLineEdit* GameScreen::*amountBox;
    QLabel* GameScreen::*stockLine;
};
constexpr GoodOnShow kOnShow[] = {
    {&GameScreen::Text1, &GameScreen::Label21},  // sugar
    {&GameScreen::Text2, &GameScreen::Label22},  // yeast
    {&GameScreen::Text3, &GameScreen::Label23},  // cabbage
};

}  // namespace

void GameDisplay::message(const QString& text) { services::messageBox(text); }

void GameDisplay::showNameWithHeading()
{
    windows_.gameScreen().Label1->setText(GameScreen::tr("Namn: ") + rules::shown("Name", windows_.game().playerName));
}

void GameDisplay::showPortrait(const QString& picture)
{
    if (picture.isEmpty())
        windows_.gameScreen().Image1->clearPicture();
    else
        windows_.gameScreen().Image1->LoadPicture(picture);
}

void GameDisplay::showStillLine(const QString& text)
{
    windows_.gameScreen().Label10->setText(rules::shown("Production", text));
}

void GameDisplay::showYear() { windows_.gameScreen().showYear(); }

void GameDisplay::showDay()
{
    windows_.gameScreen().showDay();
    // A day's settlement may have changed a balance.
    windows_.gameScreen().showHoldings();
}

void GameDisplay::showWeekday()
{
    windows_.gameScreen().Label20->setText(rules::shown("Calendar", windows_.game().weekday));
}

void GameDisplay::showMoney()
{
    windows_.gameScreen().Label7->setText(numberToText(windows_.game().money));
    windows_.gameScreen().showHoldings();
}

void GameDisplay::showLiquor() { windows_.gameScreen().Label8->setText(numberToText(windows_.game().liquor)); }

void GameDisplay::showMash()
{
    windows_.gameScreen().Label9->setText(numberToText(windows_.game().mash));
    windows_.gameScreen().showHoldings();
}

void GameDisplay::showDealers() { windows_.gameScreen().Label11->setText(numberToText(windows_.game().dealers)); }

void GameDisplay::showQueue()
{
    // The game screen shows the queue from its creation on.
    if (!windows_.hasGameScreen()) return;
    showColumn(*windows_.gameScreen().List1, windows_.game().queue, &rules::Batch::daysLeft);
    showColumn(*windows_.gameScreen().List2, windows_.game().queue, &rules::Batch::liters);
}

void GameDisplay::showCode() { windows_.gameScreen().showCode(); }

void GameDisplay::showNewIdentityScreen() { windows_.showNewIdentityScreen(); }

void GameDisplay::showEndScreen() { windows_.showEndScreen(); }

void GameDisplay::openDanger() { windows_.openCustomer(); }

void GameDisplay::closeDanger() { windows_.closeCustomer(); }

void GameDisplay::dangerDeath() { windows_.customerKilled(); }

void GameDisplay::showStillOnShow(const rules::StillModel& model)
{
    GameScreen& screen = windows_.gameScreen();
    screen.Image2->LoadPicture(model.picture);
    screen.Label12->setText(model.shopTitle);
    screen.Label13->setText(rules::shown("Production", model.capacityText));
    screen.Label14->setText(rules::shown("Production", model.usesText));
    screen.Label15->setText(rules::shown("Production", model.priceText));
}

void GameDisplay::closeStillShop() { windows_.gameScreen().closeStillShop(); }

void GameDisplay::showStock(rules::GoodIndex good)
{
    const rules::Good& row = rules::goods()[good];
    (windows_.gameScreen().*kOnShow[good].stockLine)
        ->setText(GameScreen::tr("Du har ") + numberToText(windows_.game().*row.stock) +
                  rules::shown("Production", row.unitText));
    windows_.gameScreen().showHoldings();
}

void GameDisplay::clearAmount(rules::GoodIndex good) { (windows_.gameScreen().*kOnShow[good].amountBox)->clear(); }

void GameDisplay::showYield()
{
    windows_.gameScreen().Label24->setText(GameScreen::tr("Du kan göra ") + numberToText(windows_.game().mashYield) +
                                           GameScreen::tr(" liter mäsk."));
    windows_.gameScreen().showHoldings();
}

void GameDisplay::showBalanceLine(const QString& text)
{
    windows_.bankDialog().Label2->setText(text);
    windows_.gameScreen().showHoldings();
}

void GameDisplay::showLimitLine() { windows_.bankDialog().Label3->setText(rules::limitLine(windows_.game().money)); }

void GameDisplay::setWithdrawPair(bool enabled) { windows_.bankDialog().setWithdrawPair(enabled); }

void GameDisplay::setDepositPair(bool enabled) { windows_.bankDialog().setDepositPair(enabled); }

void GameDisplay::clearBankAmount() { windows_.bankDialog().Text1->clear(); }

}  // namespace ui
