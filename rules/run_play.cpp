#include "rules/run_play.h"

#include "rules/bank_rules.h"
#include "rules/game_rules.h"
#include "rules/goods.h"
#include "rules/identities.h"
#include "rules/production_rules.h"
#include "rules/still_models.h"
#include "rules/trade_rules.h"

namespace rules {

RunPlay::RunPlay() { game_.setDisplay(this); }

void RunPlay::begin(const std::optional<GameCode>& code, int identity, const QString& name,
                    const std::vector<Batch>& startQueue)
{
    game_ = Game();
    game_.setDisplay(this);
    waiting_ = ended_ = dead_ = false;
    customers_ = passedOver_ = 0;
    // The program starts, the player presses "Nytt spel": the first new game
    // of a run makes the game screen, whose first showing sets its lines.
    startUpDefaults(game_);
    newGame(game_);
    firstGameScreen(game_);
    // The identity screen: "Nästa" to the identity, then "Klar".
    for (int step = 0; step < 4 && game_.identity != identity; ++step) nextIdentity(game_);
    beginGame(game_, name);
    if (code) {
        playCode(game_, *code);
        // The code empties the queue; a run of a code of chance says what
        // was fermenting when it began.
        game_.queue = startQueue;
        game_.run.startQueue = startQueue;
    } else {
        game_.queue = startQueue;
        giveCodeOfChance(game_);
    }
}

void RunPlay::playFromRun(const Action& action)
{
    if (action.amount.isEmpty()) return play(action);
    Action typed = action;
    typed.amount = amountAsTyped(action.amount);
    play(typed);
}

void RunPlay::play(const Action& action)
{
    const bool isAnswer = action.verb == Verb::Give || action.verb == Verb::Run;
    const bool atTheBank = action.verb == Verb::Bank || action.verb == Verb::Deposit ||
                           action.verb == Verb::DepositAll || action.verb == Verb::Withdraw ||
                           action.verb == Verb::WithdrawAll;
    // The locked screen takes only the customer's answer, and the bank
    // dialog stays usable; a game over takes nothing more.
    if (dead_ || (ended_ && !isAnswer) || (waiting_ && !isAnswer && !atTheBank) || (!waiting_ && isAnswer)) {
        ++passedOver_;
        return;
    }
    switch (action.verb) {
    case Verb::Day:
        for (long long i = 0; i < action.number && !waiting_ && !ended_ && !dead_; ++i) {
            nextDay(game_);
            if (waiting_ && customer != Answer::Wait) answer(customer);
        }
        return;
    case Verb::BuySugar: buyGood(game_, Sugar, action.amount); break;
    case Verb::BuyYeast: buyGood(game_, Yeast, action.amount); break;
    case Verb::BuyCabbage: buyGood(game_, Cabbage, action.amount); break;
    case Verb::Still:
        if (!stillModelRow(static_cast<int>(action.number))) {
            ++passedOver_;
            return;
        }
        for (int page = 0; page < 4 && game_.stillBrowse != action.number; ++page) showNextStill(game_);
        buyStillOnShow(game_);
        break;
    case Verb::Mash:
        // As the room: the batch is worked out when it opens, and can be
        // started once the stocks make one.
        workOutBatch(game_);
        if (game_.mashYield >= 1) startFermentation(game_);
        break;
    case Verb::Distil: distil(game_); break;
    case Verb::Street: streetSale(game_); break;
    case Verb::Dealers: dealerSale(game_); break;
    case Verb::Double: doubleChance(game_); break;
    case Verb::Bank:
        if (action.number < 1 || action.number > 3) {
            ++passedOver_;
            return;
        }
        openBank(game_, static_cast<int>(action.number - 1));
        break;
    case Verb::Deposit: deposit(game_, action.amount); break;
    case Verb::DepositAll: depositAll(game_); break;
    case Verb::Withdraw: withdraw(game_, action.amount); break;
    case Verb::WithdrawAll: withdrawAll(game_); break;
    case Verb::Give: answer(Answer::Give); return;
    case Verb::Run: answer(Answer::Run); return;
    }
    if (waiting_ && customer != Answer::Wait) answer(customer);
}

void RunPlay::answer(Answer how)
{
    if (how == Answer::Give) giveMoneyAway(game_);
    if (how == Answer::Run) runAway(game_);
}

void RunPlay::openCustomer()
{
    waiting_ = true;
    ++customers_;
}

void RunPlay::customerKilled()
{
    waiting_ = false;
    dead_ = true;
}

}  // namespace rules
