#include "core/bank_rules.h"

#include "core/banks.h"
#include "core/display.h"
#include "core/game_state.h"

#include <cmath>
#include <limits>

namespace rules {
namespace {

const QString kOnlyDigits = QStringLiteral("Skriv Bara siffror!!");
const QString kNotMoreThanYouHave = QStringLiteral("Du kan inte ta ut mer pengar en du har.");

// The dialog opens on NeutralBanken until a bank button says otherwise.
const Bank* current = &banks()[0];

// The amount typed: a plain number of kronor, never below 0. Anything else,
// a number too long to hold included, goes to the caller's error trap.
double typedAmount(const QString& typed)
{
    const double amount = core::textToNumber(typed);
    if (amount < 0) throw core::TypeMismatch();
    if (!std::isfinite(amount)) throw core::Overflow();
    return amount;
}

}  // namespace

void openBank(int index) { current = &banks().at(static_cast<std::size_t>(index)); }

const Bank* openBank() { return current; }

bool withdrawWouldSucceed() { return current && current->balanceOf(game) != 0; }

bool depositWouldSucceed() { return game.money > 0; }

// "Sätt in Pengar": moves the typed amount from the money in hand into the bank.
void deposit(const QString& typed)
{
    if (typed.isEmpty()) {
        display().message(QStringLiteral("Skriv in hur mycket pengar du vill sätta in."));
        return;
    }
    try {
        const double amount = typedAmount(typed);
        if (amount > game.money) {
            display().message(QStringLiteral("Du kan inte sätta in mer pengar en du har."));
            return;  // the amount stays in the box
        }
        if (current) {
            std::int32_t& balance = current->balanceOf(game);
            // Both results are formed before anything changes, so a balance
            // that cannot hold the amount leaves the game as it was.
            const std::int32_t newBalance = core::storeI32(balance + amount);
            const std::int32_t newMoney = core::storeI32(game.money - amount);
            balance = newBalance;
            display().showBalanceLine(current->balanceLine(balance, !current->shortLineAfterAmount));
            if (balance >= 1) display().setWithdrawPair(true);
            if (game.money <= 0) display().setWithdrawPair(false);
            game.money = newMoney;
            display().showLimitLine();
            display().showMoney();
        }
        display().clearBankAmount();
    } catch (const core::Failure&) {
        display().message(kOnlyDigits);
        display().clearBankAmount();
    }
}

// "Ta ut pengar": moves the typed amount from the bank into the money in hand.
void withdraw(const QString& typed)
{
    if (typed.isEmpty()) {
        display().message(QStringLiteral("Skriv in hur mycket pengar du vill ta ut."));
        display().clearBankAmount();
        return;
    }
    try {
        const double amount = typedAmount(typed);
        if (current) {
            std::int32_t& balance = current->balanceOf(game);
            const auto newMoney = core::tryStoreI32(amount + game.money);
            // More than the bank holds, or more than a purse can hold.
            if (amount > balance || !newMoney) {
                display().message(kNotMoreThanYouHave);
            } else {
                const std::int32_t newBalance = core::storeI32(balance - amount);
                game.money = *newMoney;
                balance = newBalance;
                display().showLimitLine();
                display().showBalanceLine(current->balanceLine(balance, !current->shortLineAfterAmount));
                display().showMoney();
                if (balance == 0) display().setWithdrawPair(false);
            }
        }
    } catch (const core::Failure&) {
        display().message(kOnlyDigits);
    }
    display().clearBankAmount();
}

// "Sätt in alla pengar": puts the money in hand into the bank, on top of
// what it already holds. A balance that cannot take it all takes what fits;
// the rest stays in hand.
void depositAll()
{
    if (current) {
        std::int32_t& balance = current->balanceOf(game);
        const std::int32_t newBalance = core::clampI32(static_cast<long long>(balance) + game.money);
        game.money = static_cast<std::int32_t>(game.money - (static_cast<long long>(newBalance) - balance));
        balance = newBalance;
        display().setDepositPair(false);
        display().setWithdrawPair(true);
        display().showBalanceLine(current->balanceLine(balance, false));
    }
    display().showLimitLine();
    display().showMoney();
    display().clearBankAmount();
}

// "Ta ut alla pengar": takes the whole balance into the money in hand. A
// balance the purse cannot hold is not taken out at all.
void withdrawAll()
{
    if (current) {
        std::int32_t& balance = current->balanceOf(game);
        const long long sum = static_cast<long long>(game.money) + balance;
        if (sum > std::numeric_limits<std::int32_t>::max()) {
            display().message(kNotMoreThanYouHave);
            return;
        }
        // A debt in the bank cannot take the purse below its range either.
        const std::int32_t newMoney = core::clampI32(sum);
        balance = static_cast<std::int32_t>(balance - (static_cast<long long>(newMoney) - game.money));
        game.money = newMoney;
        display().setWithdrawPair(false);
        display().setDepositPair(true);
        display().showBalanceLine(current->balanceLine(balance, false));
    }
    display().showLimitLine();
    display().showMoney();
    display().clearBankAmount();
}

}  // namespace rules
