/*
 * The game's three banks and how money moves in and out of them. banks() holds a fixed row per
 * bank with a pointer to its balance in the game state. openBank picks the row the game has open,
 * and deposit, withdraw, depositAll and withdrawAll move money between the purse and that balance,
 * note it in the journal, record real moves for the run and refresh the bank panel. The Monday
 * functions act on the roll and the rate that rollBankEvent and rollMafiaRate leave in the game:
 * the mafia taking its balance, Smulle doubling or halving, and interest.
 */
#include "rules/bank_rules.h"

#include "rules/display.h"
#include "rules/journal.h"
#include "rules/run.h"
#include "rules/translation.h"

#include <cmath>
#include <limits>

namespace rules {

const std::array<Bank, 3>& banks()
{
    // The rows are built once, on the first call. QT_TRANSLATE_NOOP only marks the texts for
    // translation, so they are stored in Swedish and translated where they are shown.
    static const std::array<Bank, 3> rows{{
        {u"" QT_TRANSLATE_NOOP("Bank", "NeutralBanken"),
         u"" QT_TRANSLATE_NOOP("Bank", "NeutralBanken.. Här får du ett säkert sparande med låg ränta."),
         "bilder\\bank01.gif", &GameState::neutralBalance,
         u"" QT_TRANSLATE_NOOP("Bank", " Kr in satt i NeutralBanken. Pengarna ökas med 2% varje Måndag."),
         u"" QT_TRANSLATE_NOOP("Bank", " kr in satt i NeutralBanken."), false},
        {u"" QT_TRANSLATE_NOOP("Bank", "SmulleBanken"),
         u"" QT_TRANSLATE_NOOP("Bank", "SmulleBanken.. Här kan dina pengar utan förvarning halveras men räntan är ganska bra."),
         "bilder\\bank02.gif", &GameState::smulleBalance,
         u"" QT_TRANSLATE_NOOP("Bank", " Kr in satt i SmulleBanken. Dina pengar ökas med 10% varje Måndag."),
         u"" QT_TRANSLATE_NOOP("Bank", " kr in satt i SmulleBanken."), false},
        {u"" QT_TRANSLATE_NOOP("Bank", "Buffelns Maffia Bank"),
         u"" QT_TRANSLATE_NOOP("Bank", "Buffelns Maffia Bank.. Här får du ett osäkert sparande, med mycket bra ränta."),
         "bilder\\bank03.gif", &GameState::mafiaBalance,
         u"" QT_TRANSLATE_NOOP("Bank", " Kr in satt i Buffelns Maffia Bank."),
         u"" QT_TRANSLATE_NOOP("Bank", " kr in satt i Buffelns Maffia Bank."), true},
    }};
    return rows;
}

const Bank* bankNamed(const QString& name)
{
    for (const Bank& bank : banks())
        if (name == QString::fromUtf16(bank.name)) return &bank;
    return nullptr;
}

QString Bank::balanceLine(std::int32_t amount, bool withLongEnding) const
{
    return QCoreApplication::translate("Bank", "Du har ") + numberToText(amount) +
           shown("Bank", QString::fromUtf16(withLongEnding ? longEnding : shortEnding));
}

QString limitLine(std::int32_t money)
{
    return QCoreApplication::translate("Bank", "Du kan sätta in max ") + numberToText(money) +
           QCoreApplication::translate("Bank", " Kr i Banken.");
}

namespace {


// The amount typed: a plain number of kronor, never below 0. Anything else,
// a number too long to hold included, goes to the caller's error trap.
double typedAmount(const QString& typed)
{
    const double amount = textToNumber(typed);
    // The sign is checked first, so negative infinity is a type mismatch, while NaN passes the
    // sign test and ends as Overflow.
    if (amount < 0) throw TypeMismatch();
    if (!std::isfinite(amount)) throw Overflow();
    return amount;
}

}  // namespace

void openBank(Game& game, int index)
{
    // An index outside the three banks is ignored, and the open bank stays as it was.
    if (index >= 0 && index < static_cast<int>(banks().size())) game.openBank = index;
}

const Bank& openBank(const Game& game)
{
    // A stored index out of range falls back to the first bank.
    const int index = game.openBank >= 0 && game.openBank < static_cast<int>(banks().size()) ? game.openBank : 0;
    return banks()[static_cast<std::size_t>(index)];
}

bool withdrawWouldSucceed(const Game& game) { return openBank(game).balanceOf(game) != 0; }

bool depositWouldSucceed(const Game& game) { return game.money > 0; }

// "Sätt in Pengar": moves the typed amount from the money in hand into the bank.
void deposit(Game& game, const QString& typed)
{
    // An empty box only prompts, and unlike withdraw it leaves the box as it is.
    if (typed.isEmpty()) {
        tell(game, JournalEvent::DepositPrompt);
        return;
    }
    try {
        const double amount = typedAmount(typed);
        if (amount > game.money) {
            tell(game, JournalEvent::DepositTooMuch);
            return;  // the amount stays in the box
        }
        {
            const Bank* current = &openBank(game);
            std::int32_t& balance = current->balanceOf(game);
            // Both results are formed before anything changes, so a balance
            // that cannot hold the amount leaves the game as it was.
            const std::int32_t newBalance = storeI32(balance + amount);
            const std::int32_t newMoney = storeI32(game.money - amount);
            // moved is false when neither figure changes, as with an amount of 0, and then no bank
            // move is recorded for the run.
            const bool moved = newBalance != balance || newMoney != game.money;
            balance = newBalance;
            // game.money still holds the old purse here, so the noted figure is what left the
            // purse.
            note(game, JournalEvent::Deposited, {game.openBank, static_cast<std::int64_t>(game.money) - newMoney});
            if (moved) recordBankMove(game, Verb::Deposit, runAmount(amount));
            game.display().showBalanceLine(current->balanceLine(balance, !current->shortLineAfterAmount));
            if (balance >= 1) game.display().setWithdrawPair(true);
            if (game.money <= 0) game.display().setWithdrawPair(false);
            game.money = newMoney;
            game.display().showLimitLine();
            game.display().showMoney();
        }
        game.display().clearBankAmount();
    } catch (const Failure&) {
        tell(game, JournalEvent::BankOnlyDigits);
        game.display().clearBankAmount();
    }
}

// "Ta ut pengar": moves the typed amount from the bank into the money in hand.
void withdraw(Game& game, const QString& typed)
{
    if (typed.isEmpty()) {
        tell(game, JournalEvent::WithdrawPrompt);
        game.display().clearBankAmount();
        return;
    }
    try {
        const double amount = typedAmount(typed);
        {
            const Bank* current = &openBank(game);
            std::int32_t& balance = current->balanceOf(game);
            // The sum is formed in double. tryStoreI32 gives nothing when the sum does not fit,
            // and that is refused below just like an amount over the balance.
            const auto newMoney = tryStoreI32(amount + game.money);
            // More than the bank holds, or more than a purse can hold.
            if (amount > balance || !newMoney) {
                // A balance of 0 or a debt refuses every amount above it: with a balance of -5,
                // even 0 is refused.
                tell(game, JournalEvent::NotMoreThanYouHave);
            } else {
                const std::int32_t newBalance = storeI32(balance - amount);
                note(game, JournalEvent::Withdrew, {game.openBank, static_cast<std::int64_t>(*newMoney) - game.money});
                if (newBalance != balance || *newMoney != game.money)
                    recordBankMove(game, Verb::Withdraw, runAmount(amount));
                game.money = *newMoney;
                balance = newBalance;
                game.display().showLimitLine();
                game.display().showBalanceLine(current->balanceLine(balance, !current->shortLineAfterAmount));
                game.display().showMoney();
                if (balance == 0) game.display().setWithdrawPair(false);
            }
        }
    } catch (const Failure&) {
        tell(game, JournalEvent::BankOnlyDigits);
    }
    // The box is emptied whether or not the withdrawal went through.
    game.display().clearBankAmount();
}

// "Sätt in alla pengar": puts the money in hand into the bank, on top of
// what it already holds. A balance that cannot take it all takes what fits;
// the rest stays in hand.
void depositAll(Game& game)
{
    {
        const Bank* current = &openBank(game);
        std::int32_t& balance = current->balanceOf(game);
        // The sum is taken in long long, and the purse loses only what the balance took. With a
        // balance of 2,147,483,000 and money of 1,000, the sum passes the 32-bit top, so the
        // balance becomes 2,147,483,647; it took 647, and 353 stay in hand.
        const std::int32_t newBalance = clampI32(static_cast<long long>(balance) + game.money);
        game.money = static_cast<std::int32_t>(game.money - (static_cast<long long>(newBalance) - balance));
        note(game, JournalEvent::Deposited, {game.openBank, static_cast<std::int64_t>(newBalance) - balance});
        if (newBalance != balance) recordBankMove(game, Verb::DepositAll);
        balance = newBalance;
        game.display().setDepositPair(false);
        game.display().setWithdrawPair(true);
        game.display().showBalanceLine(current->balanceLine(balance, false));
    }
    game.display().showLimitLine();
    game.display().showMoney();
    game.display().clearBankAmount();
}

// "Ta ut alla pengar": takes the whole balance into the money in hand. A
// balance the purse cannot hold is not taken out at all.
void withdrawAll(Game& game)
{
    {
        const Bank* current = &openBank(game);
        std::int32_t& balance = current->balanceOf(game);
        const long long sum = static_cast<long long>(game.money) + balance;
        // The refusal comes before anything changes, and this return leaves the amount box
        // uncleared.
        if (sum > std::numeric_limits<std::int32_t>::max()) {
            tell(game, JournalEvent::NotMoreThanYouHave);
            return;
        }
        // A debt in the bank cannot take the purse below its range either.
        const std::int32_t newMoney = clampI32(sum);
        // The balance keeps what the purse could not take. With money of -2,147,483,000 and a
        // balance of -1,000, the sum falls below the 32-bit bottom, so the purse becomes
        // -2,147,483,648, a change of -648, and the balance is left at -352.
        balance = static_cast<std::int32_t>(balance - (static_cast<long long>(newMoney) - game.money));
        note(game, JournalEvent::Withdrew, {game.openBank, static_cast<std::int64_t>(newMoney) - game.money});
        if (newMoney != game.money) recordBankMove(game, Verb::WithdrawAll);
        game.money = newMoney;
        game.display().setWithdrawPair(false);
        game.display().setDepositPair(true);
        game.display().showBalanceLine(current->balanceLine(balance, false));
    }
    game.display().showLimitLine();
    game.display().showMoney();
    game.display().clearBankAmount();
}


namespace {

// Balance plus interest in double precision, to the nearest krona.
std::int32_t withInterest(std::int32_t balance, double rate)
{
    // The sum is worked in double and clamped into the 32-bit range, so a very large balance stays
    // at the top and does not wrap.
    const double result = roundHalfEven(balance + balance * rate);
    return clampTo<std::int32_t>(result);
}

}  // namespace

void rollBankEvent(Game& game)
{
    game.bankRoll = 0;
    // The draw is scaled by kBankRollSides, raised by one, floored and clamped into a byte. A draw
    // from 0 up to but not including 1 gives a roll from 1 to kBankRollSides.
    game.bankRoll = static_cast<std::uint8_t>(clampTo<std::uint8_t>(
        floorOf(game.random.draw(Roll::BankRoll, game.today()) * settlement::kBankRollSides + 1)));
}

void mondayBankEvent(Game& game)
{
    using namespace settlement;
    // The branches exclude one another, so at most one event happens on a Monday, and a balance of
    // 1 or less is never touched.
    if (game.bankRoll >= kMafiaTakesFirst && game.bankRoll <= kMafiaTakesLast) {
        if (game.mafiaBalance > 1) {
            tell(game, JournalEvent::MafiaTakes, {game.mafiaBalance});
            game.mafiaBalance = 0;
        }
    } else if (game.bankRoll == kSmulleDoubles) {
        if (game.smulleBalance > 1) {
            // The doubled figure is formed in long long and clamped, so a balance above half the
            // 32-bit top ends at the top.
            tell(game, JournalEvent::SmulleDoubles, {clampI32(2LL * game.smulleBalance)});
            game.smulleBalance = clampI32(2LL * game.smulleBalance);
        }
    } else if (game.bankRoll >= kSmulleHalvesFirst && game.bankRoll <= kSmulleHalvesLast) {
        if (game.smulleBalance > 1) {
            // Integer division drops an odd krona. A result of 1 is not told: 3 becomes 1 with no
            // message.
            game.smulleBalance /= 2;
            if (game.smulleBalance > 1)
                tell(game, JournalEvent::SmulleHalves, {game.smulleBalance});
        }
    }
}

void rollMafiaRate(Game& game)
{
    game.mafiaRate = Currency();
    game.mafiaRate = Currency::fromDouble(game.random.draw(Roll::MafiaRate, game.today()) * settlement::kMafiaRateSpread +
                                          settlement::kMafiaRateLowest);
}

void mondayMafiaInterest(Game& game)
{
    if (game.mafiaBalance > 1) {
        const Currency balance = Currency::fromWhole(game.mafiaBalance);
        // The interest is worked in Currency, rounded to whole kronor and clamped to 32 bits. A
        // balance of 1 or less earns nothing.
        game.mafiaBalance = clampI32((balance + game.mafiaRate * game.mafiaBalance).roundToWhole());
    }
    // This is checked after the interest, so the message gives the new balance, along with the
    // rate times 100 as a raw Currency value.
    if (game.mafiaBalance > 1) {
        tell(game, JournalEvent::MafiaInterest, {game.mafiaBalance, (game.mafiaRate * 100).raw()});
    }
}

void mondayInterest(Game& game)
{
    // Only balances above 1 earn interest; 0, 1 and any debt stay as they are.
    if (game.neutralBalance > 1) game.neutralBalance = withInterest(game.neutralBalance, settlement::kNeutralInterest);
    if (game.smulleBalance > 1) game.smulleBalance = withInterest(game.smulleBalance, settlement::kSmulleInterest);
}

}  // namespace rules
