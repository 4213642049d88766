#pragma once
// The three banks: what the bank panel says about each, which picture the
// bank dialog shows, where the balance lives and how the balance line ends;
// the moves between the money in hand and a balance; and the Monday
// settlement. Every bank operation reads its bank's row, so the three banks
// share one code path.

#include "rules/game.h"

#include <QString>
#include <array>
#include <cstdint>

namespace rules {

struct Bank {
    const char16_t* name;         // bank button caption and the dialog's title
    const char16_t* description;  // the bank's line on the bank panel
    const char* picture;          // the dialog's picture, folders separated by backslashes
    std::int32_t GameState::*balance;  // the balance field of the game
    const char16_t* longEnding;   // balance line when the dialog opens
    const char16_t* shortEnding;  // balance line after some operations
    bool shortLineAfterAmount;    // deposit and withdraw of an amount end the line short

    std::int32_t& balanceOf(GameState& state) const { return state.*balance; }
    std::int32_t balanceOf(const GameState& state) const { return state.*balance; }
    // "Du har " followed by the balance and one of the endings.
    QString balanceLine(std::int32_t amount, bool withLongEnding) const;
};

// NeutralBanken, SmulleBanken and Buffelns Maffia Bank, in this order.
const std::array<Bank, 3>& banks();

// The bank whose name is exactly the text (case counts), or nullptr.
const Bank* bankNamed(const QString& name);

// "Du kan sätta in max " followed by the money in hand and " Kr i Banken.".
QString limitLine(std::int32_t money);

// The bank dialog is opened on one of the three banks (0 to 2); until a
// bank button says otherwise it is NeutralBanken.
void openBank(Game& game, int index);
const Bank& openBank(const Game& game);

// The moves, as the dialog's four money buttons make them.
void deposit(Game& game, const QString& typed);
void withdraw(Game& game, const QString& typed);
void depositAll(Game& game);
void withdrawAll(Game& game);

// Whether the withdraw pair and the deposit pair would now succeed.
bool withdrawWouldSucceed(const Game& game);
bool depositWouldSucceed(const Game& game);

// The Monday settlement: one bank roll of 1 to 100 a day (floored), which
// on a Monday may bring one bank event, then the interest.
namespace settlement {
constexpr int kBankRollSides = 100;
constexpr int kMafiaTakesFirst = 1;     // Buffeln takes everything on 1 to 28
constexpr int kMafiaTakesLast = 28;
constexpr int kSmulleDoubles = 68;      // Smul doubles the balance on 68
constexpr int kSmulleHalvesFirst = 55;  // and halves it on 55 to 60
constexpr int kSmulleHalvesLast = 60;
constexpr double kNeutralInterest = 0.02;
constexpr double kSmulleInterest = 0.1;
constexpr double kMafiaRateLowest = 0.01;  // the mafia rate: 1 % and up to 50 % more
constexpr double kMafiaRateSpread = 0.5;
}  // namespace settlement

// The day's bank roll, every day.
void rollBankEvent(Game& game);
// The Monday bank event, by the day's bank roll.
void mondayBankEvent(Game& game);
// The day's mafia rate, every day.
void rollMafiaRate(Game& game);
// The mafia bank's interest and its message, on a Monday.
void mondayMafiaInterest(Game& game);
// Interest at NeutralBanken and SmulleBanken, on a Monday.
void mondayInterest(Game& game);

}  // namespace rules
