// The sales and the aggressive customer on the rules alone: each outcome
// from its rolls, and the rates of the rare ones with the real generator.
#include "rules_fixture.h"

#include "rules/game_code.h"
#include "rules/identities.h"
#include "rules/trade_rules.h"

namespace {
const QString kNewDealer = QStringLiteral(" Du har fixat en ny langare.");
}

TEST_F(Rules, StreetSaleOutcomes)
{
    struct Case {
        const char* what;
        int liquor, streetRoll, dealerRoll, liters;
        int moneyAfter, liquorAfter, dealersAfter;
        bool dayTaken;
        bool refused;  // refused whatever the rolls: the first rules drew them all the same
        QStringList messages;
    };
    const Case cases[] = {
        {"sells the rolled liters", 30, 3, 50, 10, 8500, 20, 0, true, false, {"Grattis!! Du har sålt 10 Liter."}},
        {"sells all there is", 5, 3, 50, 10, 7750, 0, 0, true, false, {"Grattis!! Du har sålt 5 Liter."}},
        {"and wins a dealer", 30, 3, 14, 10, 8500, 20, 1, true, false, {"Grattis!! Du har sålt 10 Liter.", kNewDealer}},
        {"the police", 30, 7, 14, 10, 7000, 0, 0, false, false, {"Oj!!! Polisen tar all din sprit."}},
        {"no liquor, even with the police", 0, 7, 14, 10, 7000, 0, 0, false, true, {"Du har ingen sprit!!!"}},
    };
    quiet = true;
    for (int version : {rules::kOldestRulesVersion, rules::kRulesVersion}) {
        playByRules(version);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in the rules of version " + std::to_string(version));
            game.money = 7000;
            game.liquor = c.liquor;
            game.dealers = 0;
            game.day = 1;
            shown.seen.clear();
            drawsTaken = 0;
            const bool drawn = !c.refused || version < rules::kNoDrawsForNothing;
            if (drawn) draws({drawFor(c.streetRoll, 15), drawFor(c.dealerRoll, 100), drawFor(c.liters, 20)});
            rules::streetSale(game);
            EXPECT_EQ(game.money, c.moneyAfter);
            EXPECT_EQ(game.liquor, c.liquorAfter);
            EXPECT_EQ(game.dealers, c.dealersAfter);
            EXPECT_EQ(game.day, c.dayTaken ? 2 : 1);
            EXPECT_EQ(shown.messages(), c.messages);
            // A day taken draws the next day's bank roll, rate and customer too.
            EXPECT_EQ(drawsTaken, (drawn ? 3 : 0) + (c.dayTaken ? 3 : 0));
        }
    }
}

TEST_F(Rules, ASaleShowsTheMoneyBeforeItsMessage)
{
    quiet = true;
    game.liquor = 30;
    draws({drawFor(3, 15), drawFor(50, 100), drawFor(10, 20)});
    rules::streetSale(game);
    EXPECT_EQ(shown.seen.mid(0, 4), (QStringList{"money", "message: Grattis!! Du har sålt 10 Liter.", "liquor", "dealers"}));
}

TEST_F(Rules, DealerSaleOutcomes)
{
    struct Case {
        const char* what;
        int dealers, liquor, roll, dealerRoll;
        int moneyAfter, liquorAfter, dealersAfter;
        bool dayTaken;
        QStringList messages;
    };
    const Case cases[] = {
        {"every dealer takes five liters", 2, 30, 10, 50, 8000, 20, 2, true, {"Grattis Du har sålt 10 liter sprit."}},
        {"too little for them all", 3, 7, 10, 50, 7700, 0, 3, true, {"Du har sålt 7 liter sprit"}},
        {"a roll of 2 sells", 1, 30, 2, 4, 7500, 25, 2, true, {"Grattis Du har sålt 5 liter sprit.", kNewDealer}},
        {"a roll of 1 fails", 1, 30, 1, 50, 3500, 0, 1, true, {"Oj!! Du mister all sprit plus hälften av alla pengarn."}},
        {"a big network fails below 5", 100, 30, 4, 50, 3500, 0, 100, true,
         {"Problem!! Du mister all sprit plus hälften av alla pengarn."}},
        {"no dealers", 0, 30, 10, 50, 7000, 30, 0, false, {"Du känner ingen langare."}},
        {"no liquor", 2, 0, 1, 50, 7000, 0, 2, false, {"Du har ingen sprit att sälja"}},
        {"neither", 0, 0, 1, 50, 7000, 0, 0, false, {"Du har ingen sprit att sälja"}},
    };
    quiet = true;
    for (int version : {rules::kOldestRulesVersion, rules::kRulesVersion}) {
        playByRules(version);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in the rules of version " + std::to_string(version));
            game.money = 7000;
            game.liquor = c.liquor;
            game.dealers = static_cast<std::int16_t>(c.dealers);
            game.day = 1;
            shown.seen.clear();
            drawsTaken = 0;
            // Every outcome but a sale or a failed deal is a refusal, which
            // the first rules alone drew for.
            const bool drawn = c.dayTaken || version < rules::kNoDrawsForNothing;
            if (drawn) draws({drawFor(c.roll, 40), drawFor(c.dealerRoll, 100)});
            rules::dealerSale(game);
            EXPECT_EQ(game.money, c.moneyAfter);
            EXPECT_EQ(game.liquor, c.liquorAfter);
            EXPECT_EQ(game.dealers, c.dealersAfter);
            EXPECT_EQ(game.day, c.dayTaken ? 2 : 1);
            EXPECT_EQ(shown.messages(), c.messages);
            EXPECT_EQ(drawsTaken, (drawn ? 2 : 0) + (c.dayTaken ? 3 : 0));
        }
    }
}

TEST_F(Rules, TheDoubleChanceWithNothingToBetDrawsOnlyInTheFirstRules)
{
    for (int version : {rules::kOldestRulesVersion, rules::kRulesVersion}) {
        SCOPED_TRACE(version);
        playByRules(version);
        game.liquor = 0;
        shown.seen.clear();
        drawsTaken = 0;
        if (version < rules::kNoDrawsForNothing) draws({drawFor(3, 10)});
        rules::doubleChance(game);
        EXPECT_EQ(shown.messages(), QStringList{"Du har ingen sprit att satsa."});
        EXPECT_EQ(drawsTaken, version < rules::kNoDrawsForNothing ? 1 : 0);
    }
}

// Two players of one code on one day: one first clicks "Sälj till Langare"
// with no dealers, the other goes straight to the street. In the current
// rules a refusal draws nothing (nor does any other action refused without
// a day), so the street sale brings both the same; in the first rules the
// dealer sale drew from the kind the street's new dealer is drawn from, so
// it shopped for a new dealer, and a code of those rules still plays so.
TEST(FairDraws, ADealerSaleWithNoDealersLeavesTheNextStreetSaleAsItWouldHaveBeen)
{
    struct Player {
        rules::Game game;
        RecordingDisplay shown;
        explicit Player(const rules::GameCode& code)
        {
            game.setDisplay(&shown);
            rules::startUpDefaults(game);
            rules::newGame(game);
            rules::beginGame(game, QStringLiteral("Snok"));
            rules::playCode(game, code);
            game.liquor = 30;
        }
    };
    for (int version : {rules::kOldestRulesVersion, rules::kRulesVersion}) {
        SCOPED_TRACE(version);
        const bool fair = version >= rules::kNoDrawsForNothing;
        int otherDealerRolls = 0;
        for (std::uint64_t luck = 1; luck <= 200; ++luck) {
            const rules::GameCode code{version, 5, 0, luck};
            Player straight(code), retrying(code);
            rules::dealerSale(retrying.game);
            if (fair) {
                // Everything else refused without a day, with no liquor.
                retrying.game.liquor = 0;
                rules::streetSale(retrying.game);
                rules::doubleChance(retrying.game);
                rules::dealerSale(retrying.game);
                retrying.game.liquor = 30;
                EXPECT_EQ(retrying.game.random.countsOn(retrying.game.today()), rules::DrawCounts{});
            }
            ASSERT_EQ(retrying.game.day, 1);
            ASSERT_EQ(retrying.shown.messages().front(), QStringLiteral("Du känner ingen langare."));
            rules::streetSale(straight.game);
            rules::streetSale(retrying.game);
            // The raid and the liters are kinds of their own either way.
            EXPECT_EQ(retrying.game.streetRoll, straight.game.streetRoll);
            EXPECT_EQ(retrying.game.streetLiters, straight.game.streetLiters);
            EXPECT_EQ(retrying.game.liquor, straight.game.liquor);
            if (retrying.game.dealerRoll != straight.game.dealerRoll) ++otherDealerRolls;
            if (fair) {
                EXPECT_EQ(retrying.game.dealers, straight.game.dealers);
            }
        }
        // The first rules rolled the street's new dealer again nearly every
        // time; the current ones never do.
        if (fair) {
            EXPECT_EQ(otherDealerRolls, 0);
        } else {
            EXPECT_GT(otherDealerRolls, 150);
        }
    }
}
