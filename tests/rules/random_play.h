#pragma once
// A player made of numbers: every action a player can take on the game
// screen, picked by one number, with what is typed made from another. The
// property test of saved games and the fuzz target that plays a loaded game
// both play with it, on the rules alone.

#include "rules/bank_rules.h"
#include "rules/display.h"
#include "rules/ferment_queue.h"
#include "rules/game.h"
#include "rules/game_rules.h"
#include "rules/goods.h"
#include "rules/production_rules.h"
#include "rules/trade_rules.h"

#include <QString>
#include <cstdint>

namespace play {

// Follows what the screens would show that changes what a player can do:
// the aggressive customer waiting for an answer, and the end of the game
// (its end screen, or death).
class Watch : public rules::Display {
public:
    bool customerWaiting = false;
    bool over = false;

    void openCustomer() override { customerWaiting = true; }
    void closeCustomer() override { customerWaiting = false; }
    void customerKilled() override
    {
        customerWaiting = false;
        over = true;
    }
    void showEndScreen() override { over = true; }
};

// What a player types into an amount box, made from a number: small and
// large amounts, nothing, blanks, signs, decimals and words.
inline QString typed(std::uint64_t n)
{
    const long long value = static_cast<long long>(n >> 8);
    switch (n % 12) {
    case 0: return QString::number(value % 10);
    case 1: return QString::number(value % 1000);
    case 2: return QString::number(value % 100000);
    case 3: return QString::number(value);                            // up to 2^56
    case 4: return QString::number(2147483647LL - (value % 3));      // at the top of 32 bits
    case 5: return QString::number(-(value % 1000));                 // refused
    case 6: return QString();                                         // the prompt
    case 7: return QStringLiteral("  ");
    case 8: return QString::number(value % 1000) + QStringLiteral(",5");
    case 9: return QString::number(value % 1000) + QStringLiteral(".5");
    case 10: return QStringLiteral("tio");
    default: return QString::number(value % 7000);
    }
}

// One action, picked by `choice`, with `amount` for what is typed. While
// the customer waits, only its two buttons can be pressed.
inline void act(rules::Game& game, Watch& watch, std::uint64_t choice, std::uint64_t amount)
{
    if (watch.customerWaiting) {
        if (choice % 2 == 0)
            rules::giveMoneyAway(game);
        else
            rules::runAway(game);
        watch.customerWaiting = false;  // the dialog closes either way
        return;
    }
    switch (choice % 16) {
    case 0: rules::nextDay(game); break;
    case 1: rules::showNextStill(game); break;
    case 2: rules::buyStillOnShow(game); break;
    case 3: rules::buyGood(game, rules::Sugar, typed(amount)); break;
    case 4: rules::buyGood(game, rules::Yeast, typed(amount)); break;
    case 5: rules::buyGood(game, rules::Cabbage, typed(amount)); break;
    case 6:
        rules::workOutBatch(game);
        rules::startFermentation(game);
        break;
    case 7: rules::distil(game); break;
    case 8: rules::streetSale(game); break;
    case 9: rules::dealerSale(game); break;
    case 10: rules::doubleChance(game); break;
    case 11:
        rules::openBank(game, static_cast<int>(amount % 3));
        rules::deposit(game, typed(amount / 3));
        break;
    case 12:
        rules::openBank(game, static_cast<int>(amount % 3));
        rules::withdraw(game, typed(amount / 3));
        break;
    case 13:
        rules::openBank(game, static_cast<int>(amount % 3));
        rules::depositAll(game);
        break;
    case 14:
        rules::openBank(game, static_cast<int>(amount % 3));
        rules::withdrawAll(game);
        break;
    default:
        // A few days at once, as a player clicking "nästa dag" does.
        for (std::uint64_t i = 0; i < 1 + amount % 8 && !watch.over && !watch.customerWaiting; ++i)
            rules::nextDay(game);
        break;
    }
}

}  // namespace play
