// The game's history on the rules alone: the worth of every day through a
// Monday settlement, the liquor each rule makes or sells, a new game, and
// the saved game that carries it.
#include "rules_fixture.h"

#include "rules/history.h"
#include "rules/production_rules.h"
#include "player_files/saved_game.h"
#include "rules/trade_rules.h"

// Makes the fixture's draws and quiet public, so the case lambdas below, which get the fixture by
// reference, can script or silence the draws.
class RulesHistory : public Rules {
public:
    using Rules::draws;
    using Rules::quiet;
};

TEST_F(RulesHistory, EveryDayKeepsTheWorthAcrossTheMondaySettlement)
{
    ASSERT_TRUE(game.history.worth.empty());
    game.weekday = QStringLiteral("Lördag");
    game.neutralBalance = 1000;
    game.smulleBalance = 1000;
    game.mafiaBalance = 1000;
    // Saturday to Sunday, then Monday: 2 %, 10 % and a mafia rate of 26 %.
    draws({0.5, 0.5, 0.5, drawForFloor(50, 100), 0.5, 0.5});
    rules::nextDay(game);
    rules::nextDay(game);
    // Two days from Saturday must land on Monday, or the second worth would not include the
    // settlement.
    ASSERT_TRUE(rules::isMonday(game.weekday));
    // Sunday's worth is 7000 in cash plus three balances of 1000, which gives 10000. On Monday
    // each balance gains its rate: 1000 becomes 1020, 1100 and 1260.
    EXPECT_EQ(game.history.worth, (std::vector<std::int64_t>{10000, 7000 + 1020 + 1100 + 1260}));
    EXPECT_EQ(rules::worthOf(game), 7000 + 1020 + 1100 + 1260);
}

TEST_F(RulesHistory, WhatTheRulesMakeAndSellIsCounted)
{
    struct Case {
        const char* what;
        std::function<void(RulesHistory&)> act;
        int made, sold;
    };
    const Case cases[] = {
        {"a full run of the first still", [this](RulesHistory& t) {
             game.stillModel = 1; game.mash = 40; game.cabbage = 1;
             t.quiet = true;
             rules::distil(game);
         }, 5, 0},
        {"the last of the mash", [this](RulesHistory& t) {
             game.stillModel = 1; game.mash = 11; game.cabbage = 1;
             t.quiet = true;
             rules::distil(game);
         }, 2, 0},
        {"a street sale of all there is", [this](RulesHistory& t) {
             game.liquor = 3;
             t.quiet = true;  // street roll 8, 11 liters wanted
             rules::streetSale(game);
         }, 0, 3},
        {"a police raid sells nothing", [this](RulesHistory& t) {
             game.liquor = 3;
             t.draws({drawFor(7, 15), 0.5, 0.5});
             rules::streetSale(game);
         }, 0, 0},
        {"the dealers take their share", [this](RulesHistory& t) {
             game.liquor = 12; game.dealers = 2;
             t.quiet = true;
             rules::dealerSale(game);
         }, 0, 10},
        {"a failed deal sells nothing", [this](RulesHistory& t) {
             game.liquor = 12; game.dealers = 2;
             t.draws({drawFor(1, 40), 0.5, 0.5, 0.5, 0.5});
             rules::dealerSale(game);
         }, 0, 0},
        {"the double chance is no sale", [this](RulesHistory& t) {
             game.liquor = 12;
             t.draws({drawFor(1, 10)});
             rules::doubleChance(game);
         }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // newGame empties the history, so each case counts only its own liters.
        rules::newGame(game);
        c.act(*this);
        // Reset after every case, so a quiet setting does not carry into the next case.
        quiet = false;
        EXPECT_EQ(game.history.litersMade, c.made);
        EXPECT_EQ(game.history.litersSold, c.sold);
    }
}

TEST_F(RulesHistory, TheSavedGameCarriesTheHistoryAndANewGameStartsWithout)
{
    quiet = true;
    game.liquor = 3;
    rules::streetSale(game);
    // The street sale already moved the game one day, and this adds a second, so two worths are
    // kept.
    rules::nextDay(game);
    // Taken before saving, so it can be compared against both the file and the history after the
    // load.
    const rules::GameHistory played = game.history;
    ASSERT_EQ(played.worth.size(), 2u);
    const player_files::saves::SavedGame saved = player_files::savedGameOf(game);
    ASSERT_TRUE(saved.extension);
    EXPECT_EQ(saved.extension->history, played);

    // Clears the history first, so the load below must bring it back rather than leave it in
    // place.
    rules::newGame(game);
    EXPECT_EQ(game.history, rules::GameHistory());
    player_files::loadSavedGame(game, saved);
    EXPECT_EQ(game.history, played);
    // A file without the extension brings no history.
    player_files::loadSavedGame(game, player_files::saves::SavedGame{saved.record, std::nullopt});
    EXPECT_EQ(game.history, rules::GameHistory());
}
