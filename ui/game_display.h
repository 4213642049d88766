#pragma once
// The screens as the rules see them: every line, list, message and window a
// rule asks for, written on the windows the navigator owns.

#include "rules/display.h"

namespace rules {
class Game;
}

namespace ui {

class BankDialog;
class GameScreen;

// What the display needs of the owner of the windows (ui/navigator.h).
class WindowOwner {
public:
    virtual rules::Game& game() = 0;
    virtual GameScreen& gameScreen() = 0;
    virtual bool hasGameScreen() const = 0;
    virtual BankDialog& bankDialog() = 0;
    virtual void showNewIdentityScreen() = 0;
    virtual void showEndScreen() = 0;
    virtual void openCustomer() = 0;
    virtual void closeCustomer() = 0;
    virtual void customerKilled() = 0;

protected:
    ~WindowOwner() = default;
};

class GameDisplay : public rules::Display {
public:
    explicit GameDisplay(WindowOwner& windows) : windows_(windows) {}

    void message(const QString& text) override;
    void showNameWithHeading() override;
    void showPortrait(const QString& picture) override;
    void showStillLine(const QString& text) override;
    void showYear() override;
    void showDay() override;
    void showWeekday() override;
    void showMoney() override;
    void showLiquor() override;
    void showMash() override;
    void showDealers() override;
    void showQueue() override;
    void showCode() override;
    void showNewIdentityScreen() override;
    void showEndScreen() override;
    void openCustomer() override;
    void closeCustomer() override;
    void customerKilled() override;
    void showStillOnShow(const rules::StillModel& model) override;
    void closeStillShop() override;
    void showStock(rules::GoodIndex good) override;
    void clearAmount(rules::GoodIndex good) override;
    void showYield() override;
    void showBalanceLine(const QString& text) override;
    void showLimitLine() override;
    void setWithdrawPair(bool enabled) override;
    void setDepositPair(bool enabled) override;
    void clearBankAmount() override;

private:
    WindowOwner& windows_;
};

}  // namespace ui
