// The game's history on the rules alone: the worth of every day through a
// Monday settlement, the liquor each rule makes or sells, a new game, and
// the saved game that carries it.
#include "rules_fixture.h"

#include "core/history.h"
#include "core/production_rules.h"
#include "core/saved_game.h"
#include "core/trade_rules.h"

class RulesHistory : public Rules {
public:
    using Rules::draws;
    using Rules::quiet;
};

TEST_F(RulesHistory, EveryDayKeepsTheWorthAcrossTheMondaySettlement)
{
    ASSERT_TRUE(history::current().worth.empty());
    calendar::setWeekday(QStringLiteral("Lördag"));
    game.neutralBalance = 1000;
    game.smulleBalance = 1000;
    game.mafiaBalance = 1000;
    // Saturday to Sunday, then Monday: 2 %, 10 % and a mafia rate of 26 %.
    draws({0.5, 0.5, 0.5, drawForFloor(50, 100), 0.5, 0.5});
    AdvanceDay();
    AdvanceDay();
    ASSERT_TRUE(calendar::isMonday());
    EXPECT_EQ(history::current().worth, (std::vector<std::int64_t>{10000, 7000 + 1020 + 1100 + 1260}));
    EXPECT_EQ(history::worthOf(game), 7000 + 1020 + 1100 + 1260);
}

TEST_F(RulesHistory, WhatTheRulesMakeAndSellIsCounted)
{
    struct Case {
        const char* what;
        std::function<void(RulesHistory&)> act;
        int made, sold;
    };
    const Case cases[] = {
        {"a full run of the first still", [](RulesHistory& t) {
             game.stillModel = 1; game.mash = 40; game.cabbage = 1;
             t.quiet = true;
             rules::distil();
         }, 5, 0},
        {"the last of the mash", [](RulesHistory& t) {
             game.stillModel = 1; game.mash = 11; game.cabbage = 1;
             t.quiet = true;
             rules::distil();
         }, 2, 0},
        {"a street sale of all there is", [](RulesHistory& t) {
             game.liquor = 3;
             t.quiet = true;  // street roll 8, 11 liters wanted
             rules::streetSale();
         }, 0, 3},
        {"a police raid sells nothing", [](RulesHistory& t) {
             game.liquor = 3;
             t.draws({drawFor(7, 15), 0.5, 0.5});
             rules::streetSale();
         }, 0, 0},
        {"the dealers take their share", [](RulesHistory& t) {
             game.liquor = 12; game.dealers = 2;
             t.quiet = true;
             rules::dealerSale();
         }, 0, 10},
        {"a failed deal sells nothing", [](RulesHistory& t) {
             game.liquor = 12; game.dealers = 2;
             t.draws({drawFor(1, 40), 0.5, 0.5, 0.5, 0.5});
             rules::dealerSale();
         }, 0, 0},
        {"the double chance is no sale", [](RulesHistory& t) {
             game.liquor = 12;
             t.draws({drawFor(1, 10)});
             rules::doubleChance();
         }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGame();
        c.act(*this);
        quiet = false;
        EXPECT_EQ(history::current().litersMade, c.made);
        EXPECT_EQ(history::current().litersSold, c.sold);
    }
}

TEST_F(RulesHistory, TheSavedGameCarriesTheHistoryAndANewGameStartsWithout)
{
    quiet = true;
    game.liquor = 3;
    rules::streetSale();
    AdvanceDay();
    const GameHistory played = history::current();
    ASSERT_EQ(played.worth.size(), 2u);
    const saves::SavedGame saved = rules::currentSavedGame();
    ASSERT_TRUE(saved.extension);
    EXPECT_EQ(saved.extension->history, played);

    ResetGame();
    EXPECT_EQ(history::current(), GameHistory());
    rules::loadSavedGame(saved);
    EXPECT_EQ(history::current(), played);
    // A file without the extension brings no history.
    rules::loadSavedGame(saves::SavedGame{saved.record, std::nullopt});
    EXPECT_EQ(history::current(), GameHistory());
}
