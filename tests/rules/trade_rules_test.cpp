// The sales and the aggressive customer on the rules alone: each outcome
// from its rolls, and the rates of the rare ones with the real generator.
#include "rules_fixture.h"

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
        QStringList messages;
    };
    const Case cases[] = {
        {"sells the rolled liters", 30, 3, 50, 10, 8500, 20, 0, true, {"Grattis!! Du har sålt 10 Liter."}},
        {"sells all there is", 5, 3, 50, 10, 7750, 0, 0, true, {"Grattis!! Du har sålt 5 Liter."}},
        {"and wins a dealer", 30, 3, 14, 10, 8500, 20, 1, true, {"Grattis!! Du har sålt 10 Liter.", kNewDealer}},
        {"the police", 30, 7, 14, 10, 7000, 0, 0, false, {"Oj!!! Polisen tar all din sprit."}},
        {"no liquor, even with the police", 0, 7, 14, 10, 7000, 0, 0, false, {"Du har ingen sprit!!!"}},
    };
    quiet = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.money = 7000;
        game.liquor = c.liquor;
        game.dealers = 0;
        game.day = 1;
        shown.seen.clear();
        draws({drawFor(c.streetRoll, 15), drawFor(c.dealerRoll, 100), drawFor(c.liters, 20)});
        rules::streetSale(game);
        EXPECT_EQ(game.money, c.moneyAfter);
        EXPECT_EQ(game.liquor, c.liquorAfter);
        EXPECT_EQ(game.dealers, c.dealersAfter);
        EXPECT_EQ(game.day, c.dayTaken ? 2 : 1);
        EXPECT_EQ(shown.messages(), c.messages);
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
    };
    quiet = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.money = 7000;
        game.liquor = c.liquor;
        game.dealers = static_cast<std::int16_t>(c.dealers);
        game.day = 1;
        shown.seen.clear();
        draws({drawFor(c.roll, 40), drawFor(c.dealerRoll, 100)});
        rules::dealerSale(game);
        EXPECT_EQ(game.money, c.moneyAfter);
        EXPECT_EQ(game.liquor, c.liquorAfter);
        EXPECT_EQ(game.dealers, c.dealersAfter);
        EXPECT_EQ(game.day, c.dayTaken ? 2 : 1);
        EXPECT_EQ(shown.messages(), c.messages);
    }
}

TEST_F(Rules, TheCustomerLetsGoOrKills)
{
    game.money = 300;
    game.smulleBalance = 50;
    rules::giveMoneyAway(game);
    EXPECT_EQ(shown.seen, (QStringList{"message: Du ger bort 300 till den skabbiga kunden.", "money", "danger over"}));
    EXPECT_EQ(game.money, 0);
    EXPECT_EQ(game.smulleBalance, 50);

    game.inProgress = true;
    for (const auto& [roll, outcome] : std::vector<std::pair<int, QStringList>>{
             {4, {"message: TUR!! Du sprang ifrån den aggressiva kunden.", "danger over"}},
             {5, {"message: OTUR!! Du blir huggen till döds av den aggressiva kunden.", "death"}}}) {
        shown.seen.clear();
        draws({drawFor(roll, 10)});
        rules::runAway(game);
        EXPECT_EQ(shown.seen, outcome);
    }
    EXPECT_FALSE(game.inProgress);  // a dead player's game is not kept
}

TEST_F(Rules, RareOutcomesComeAtTheirRates)
{
    realDraws();
    int raids = 0, wins = 0, deaths = 0;
    for (int i = 0; i < 3000; ++i) {
        game.liquor = 100;
        game.year = 2000;  // the game never ends here
        shown.seen.clear();
        rules::streetSale(game);
        if (shown.messages().contains(QStringLiteral("Oj!!! Polisen tar all din sprit."))) ++raids;
    }
    for (int i = 0; i < 10000; ++i) {
        game.liquor = 1;
        shown.seen.clear();
        rules::doubleChance(game);
        if (shown.messages() == QStringList{QStringLiteral("Grattis Du vann!!!")}) ++wins;
    }
    for (int i = 0; i < 1000; ++i) {
        shown.seen.clear();
        rules::runAway(game);
        if (shown.seen.contains("death")) ++deaths;
    }
    expectRate(raids, 3000, 1.0 / 15);
    expectRate(wins, 10000, 0.45);
    expectRate(deaths, 1000, 0.1);
}
