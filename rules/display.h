#pragma once
// What the rules ask of the screens. A rule changes the game and then asks
// for exactly the lines it changed, the messages it has and the windows it
// opens, in its own order; there is no central refresh, so a line a rule
// does not ask for stays as it was. The game's screens implement this; a
// game with none set shows nothing (benchmarks, rule tests, replays).

#include "rules/goods.h"

#include <QString>

namespace rules {

struct StillModel;

class Display {
public:
    virtual ~Display() = default;

    // A message box with one OK button; the rule goes on once it is answered.
    virtual void message(const QString& text) { (void)text; }

    // The game screen's status lines, each from the game's own fields.
    virtual void showNameWithHeading() {}             // "Namn: " and the name
    virtual void showPortrait(const QString& picture) { (void)picture; }
    virtual void showStillLine(const QString& text) { (void)text; }
    virtual void showYear() {}
    virtual void showDay() {}
    virtual void showWeekday() {}
    virtual void showMoney() {}
    virtual void showLiquor() {}
    virtual void showMash() {}
    virtual void showDealers() {}
    virtual void showQueue() {}                       // the fermentation queue's two lists
    virtual void showCode() {}                        // the game's code

    // A new game: the identity screen back on its first identity, five years.
    virtual void showNewIdentityScreen() {}
    // The end screen over the game screen.
    virtual void showEndScreen() {}
    // The aggressive customer: the dialog up and the game screen locked;
    // then let go, or dead and back on the main menu.
    virtual void openCustomer() {}
    virtual void closeCustomer() {}
    virtual void customerKilled() {}

    // The still shop.
    virtual void showStillOnShow(const StillModel& model) { (void)model; }
    virtual void closeStillShop() {}
    // The supply shop.
    virtual void showStock(GoodIndex good) { (void)good; }
    virtual void clearAmount(GoodIndex good) { (void)good; }
    // The mash room's yield line.
    virtual void showYield() {}

    // The bank dialog.
    virtual void showBalanceLine(const QString& text) { (void)text; }
    virtual void showLimitLine() {}
    virtual void setWithdrawPair(bool enabled) { (void)enabled; }
    virtual void setDepositPair(bool enabled) { (void)enabled; }
    virtual void clearBankAmount() {}
};

}  // namespace rules
