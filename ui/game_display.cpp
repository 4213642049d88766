#include "ui/game_display.h"

#include "bank/banken.h"
#include "core/banks.h"
#include "core/calendar.h"
#include "core/display.h"
#include "core/ferment_queue.h"
#include "core/game_state.h"
#include "core/still_models.h"
#include "core/translation.h"
#include "trade/fara11.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/services.h"
#include "ui/slutet.h"

using core::numberToText;

namespace ui {
namespace {

// Writes one list of the queue, changing only the items that differ.
void showColumn(QListWidget& list, const std::vector<FermentQueue::Batch>& batches,
                long long FermentQueue::Batch::*value)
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
    QLineEdit* Form2::*amountBox;
    QLabel* Form2::*stockLine;
};
constexpr GoodOnShow kOnShow[] = {
    {&Form2::Text1, &Form2::Label21},  // sugar
    {&Form2::Text2, &Form2::Label22},  // yeast
    {&Form2::Text3, &Form2::Label23},  // cabbage
};

class GameDisplay : public rules::Display {
public:
    void message(const QString& text) override { services::messageBox(text); }

    void showNameWithHeading() override { form2().Label1->setText(Form2::tr("Namn: ") + core::shown("Name", game.playerName)); }
    void showPortrait(const QString& picture) override
    {
        if (picture.isEmpty())
            form2().Image1->clearPicture();
        else
            form2().Image1->LoadPicture(picture);
    }
    void showStillLine(const QString& text) override { form2().Label10->setText(core::shown("Production", text)); }
    void showYear() override { form2().showYear(); }
    void showDay() override { form2().showDay(); }
    void showWeekday() override { form2().Label20->setText(core::shown("Calendar", calendar::weekday())); }
    void showMoney() override { form2().Label7->setText(numberToText(game.money)); }
    void showLiquor() override { form2().Label8->setText(numberToText(game.liquor)); }
    void showMash() override { form2().Label9->setText(numberToText(game.mash)); }
    void showDealers() override { form2().Label11->setText(numberToText(game.dealers)); }
    void showQueue() override
    {
        // The game screen shows the queue from its creation on.
        if (!form2Exists()) return;
        showColumn(*form2().List1, FermentQueue::Batches(), &FermentQueue::Batch::daysLeft);
        showColumn(*form2().List2, FermentQueue::Batches(), &FermentQueue::Batch::liters);
    }

    void showNewIdentityScreen() override
    {
        Form3& identity = form3();
        identity.Label4->setText(Form3::tr("5år"));
        // The identity on show matches identity 1.
        identity.showIdentity(1);
    }
    void showEndScreen() override
    {
        slutet& end = slutetForm();
        end.Load();  // the figures of the game that has just ended
        end.showReport();
        end.Show();
        form2().Hide();
    }
    void openDanger() override
    {
        fara11Form().Show();
        form2().setEnabled(false);
    }
    void closeDanger() override
    {
        form2().setEnabled(true);
        fara11Form().Hide();
    }
    void dangerDeath() override
    {
        fara11Form().Hide();
        form2().setEnabled(true);
        form2().Hide();
        form1().Show();
        form1().Command5->setEnabled(false);
    }

    void showStillOnShow(const StillModel& model) override
    {
        Form2& screen = form2();
        screen.Image2->LoadPicture(model.picture);
        screen.Label12->setText(model.shopTitle);
        screen.Label13->setText(core::shown("Production", model.capacityText));
        screen.Label14->setText(core::shown("Production", model.usesText));
        screen.Label15->setText(core::shown("Production", model.priceText));
    }
    void closeStillShop() override
    {
        Form2& screen = form2();
        for (QWidget* control : {static_cast<QWidget*>(screen.Command11), static_cast<QWidget*>(screen.Command12),
                                 static_cast<QWidget*>(screen.Label12), static_cast<QWidget*>(screen.Label13),
                                 static_cast<QWidget*>(screen.Label14), static_cast<QWidget*>(screen.Label15),
                                 static_cast<QWidget*>(screen.Image2)})
            control->hide();
    }
    void showStock(GoodIndex good) override
    {
        (form2().*kOnShow[good].stockLine)->setText(Form2::tr("Du har ") + numberToText(game.*goods()[good].stock) +
                                          core::shown("Production", goods()[good].unitText));
    }
    void clearAmount(GoodIndex good) override { (form2().*kOnShow[good].amountBox)->clear(); }
    void showYield() override
    {
        form2().Label24->setText(Form2::tr("Du kan göra ") + numberToText(game.mashYield) +
                                 Form2::tr(" liter mäsk."));
    }

    void showBalanceLine(const QString& text) override { banken().Label2->setText(text); }
    void showLimitLine() override { banken().Label3->setText(limitLine(game.money)); }
    void setWithdrawPair(bool enabled) override { banken().setWithdrawPair(enabled); }
    void setDepositPair(bool enabled) override { banken().setDepositPair(enabled); }
    void clearBankAmount() override { banken().Text1->clear(); }
};

}  // namespace

void installGameDisplay()
{
    static GameDisplay screens;
    rules::setDisplay(&screens);
}

}  // namespace ui
