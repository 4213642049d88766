/*
 * Runs a game with no window. RecordingDisplay turns each display request into a short word in a
 * list, and the Rules fixture attaches it to a fresh game started with fixed settings. Every
 * random draw goes through a script: tests queue values with draws(), and each draw takes the
 * oldest. A draw with nothing queued returns 0.5 and fails the test unless quiet is set. Tear-down
 * fails if queued values were left unused. expectRate checks a hit count against its expected
 * frequency.
 */
#pragma once
// Plays the rules alone, with no window: the draws are scripted (or real),
// and the display records what the rules ask the screens for, in order.

#include "support/draws.h"

#include "rules/bank_rules.h"
#include "rules/calendar.h"
#include "rules/display.h"
#include "rules/ferment_queue.h"
#include "rules/game.h"
#include "rules/game_rules.h"
#include "rules/random.h"
#include "rules/still_models.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>

// Every request of the rules as a word ("money", "day", ...); a message as
// "message: " and its text.
class RecordingDisplay : public rules::Display {
public:
    QStringList seen;
    // Strips the 9-character "message: " prefix and keeps order, so tests compare the texts alone.
    QStringList messages() const
    {
        QStringList texts;
        for (const QString& entry : seen)
            if (entry.startsWith(QStringLiteral("message: "))) texts << entry.mid(9);
        return texts;
    }

    void message(const QString& text) override { seen << QStringLiteral("message: ") + text; }
    void showNameWithHeading() override { seen << QStringLiteral("name"); }
    void showPortrait(const QString& picture) override { seen << QStringLiteral("portrait ") + picture; }
    void showStillLine(const QString& text) override { seen << QStringLiteral("still: ") + text; }
    void showYear() override { seen << QStringLiteral("year"); }
    void showDay() override { seen << QStringLiteral("day"); }
    void showWeekday() override { seen << QStringLiteral("weekday"); }
    void showMoney() override { seen << QStringLiteral("money"); }
    void showLiquor() override { seen << QStringLiteral("liquor"); }
    void showMash() override { seen << QStringLiteral("mash"); }
    void showDealers() override { seen << QStringLiteral("dealers"); }
    void showQueue() override { seen << QStringLiteral("queue"); }
    void showNewIdentityScreen() override { seen << QStringLiteral("identity screen"); }
    void showEndScreen() override { seen << QStringLiteral("end screen"); }
    void openCustomer() override { seen << QStringLiteral("danger"); }
    void closeCustomer() override { seen << QStringLiteral("danger over"); }
    void customerKilled() override { seen << QStringLiteral("death"); }
    void showStillOnShow(const rules::StillModel& model) override { seen << QStringLiteral("on show ") + model.shopTitle; }
    void closeStillShop() override { seen << QStringLiteral("shop closed"); }
    // The good index is written as a number, so Sugar shows as "stock 0".
    void showStock(rules::GoodIndex good) override { seen << QStringLiteral("stock %1").arg(good); }
    void clearAmount(rules::GoodIndex good) override { seen << QStringLiteral("cleared %1").arg(good); }
    void showYield() override { seen << QStringLiteral("yield"); }
    void showBalanceLine(const QString& text) override { seen << QStringLiteral("balance: ") + text; }
    void showLimitLine() override { seen << QStringLiteral("limit"); }
    void setWithdrawPair(bool on) override { seen << QStringLiteral("withdraw %1").arg(on ? "on" : "off"); }
    void setDepositPair(bool on) override { seen << QStringLiteral("deposit %1").arg(on ? "on" : "off"); }
    void clearBankAmount() override { seen << QStringLiteral("amount cleared"); }
};

class Rules : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.setDisplay(&shown);
        // The script is installed before startUpDefaults and newGame, and nothing is queued yet,
        // so any draw those two take is reported as an unexpected draw.
        scriptDraws();
        rules::startUpDefaults(game);
        rules::newGame(game);
        // Fixed values give every test the same start: five years, Monday, an empty fermentation
        // queue.
        game.gameYears = 5;
        game.weekday = QStringLiteral("Måndag");
        game.queue.clear();
        // Cleared so requests made during set-up never reach a test's checks.
        shown.seen.clear();
    }
    void TearDown() override
    {
        // A value left here means the rules drew fewer times than the test scripted.
        EXPECT_TRUE(scripted.empty()) << scripted.size() << " scripted draws left unused";
    }

    void scriptDraws()
    {
        // Counts every draw and takes queued values oldest first. With the queue empty it still
        // returns 0.5, so play goes on after the failure is recorded.
        game.random.setScript([this] {
            ++drawsTaken;
            if (scripted.empty()) {
                if (quiet) return 0.5;
                ADD_FAILURE() << "unexpected draw";
                return 0.5;
            }
            const double value = scripted.front();
            scripted.pop_front();
            return value;
        });
    }
    void draws(std::initializer_list<double> values) { scripted.insert(scripted.end(), values); }
    void realDraws() { game.random.setScript({}); }
    // The game plays by the rules of the version given, from now on (its
    // code otherwise one of chance).
    void playByRules(int version)
    {
        // Copies the game's current code and changes only its rules version, so every other part
        // of the code stays as it was.
        rules::GameCode code = game.code();
        code.rulesVersion = version;
        game.random.setCode(code);
    }

    rules::Game game;
    RecordingDisplay shown;
    std::deque<double> scripted;
    bool quiet = false;  // unscripted draws give 0.5: no bank event, no customer
    int drawsTaken = 0;  // scripted or not
};

// A count of hits within six standard deviations of trials * p.
inline void expectRate(int hits, int trials, double p)
{
    // For 1000 trials at p = 0.5, mean is 500 and spread is 6 × √250 ≈ 94.9, so hits must lie
    // strictly between about 405 and 595.
    const double mean = trials * p;
    const double spread = 6 * std::sqrt(trials * p * (1 - p));
    EXPECT_GT(hits, mean - spread) << hits << " of " << trials;
    EXPECT_LT(hits, mean + spread) << hits << " of " << trials;
}
