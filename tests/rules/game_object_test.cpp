// A game is one object: two games played side by side, each with its own
// draws and screens, never touch each other, and a copy plays on alone.
#include "rules_fixture.h"

#include "rules/bank_rules.h"
#include "rules/ferment_queue.h"
#include "rules/trade_rules.h"

#include <deque>

namespace {

// A game of its own with scripted draws and a display of its own.
struct OwnGame {
    rules::Game game;
    RecordingDisplay shown;
    std::deque<double> draws;

    explicit OwnGame(std::initializer_list<double> script) : draws(script)
    {
        game.setDisplay(&shown);
        game.random.setScript([this]() -> std::optional<double> {
            if (draws.empty()) return 0.5;  // quiet: no bank event, no customer
            const double value = draws.front();
            draws.pop_front();
            return value;
        });
        rules::startUpDefaults(game);
        rules::newGame(game);
        game.inProgress = true;
        shown.seen.clear();
    }
};

}  // namespace

TEST(GameObject, TwoGamesSideBySideStayApart)
{
    // The same week played in both; only their draws differ: the first
    // meets the police on its street sale, the second sells 20 liters.
    OwnGame raided({drawFor(7, 15), 0.5, 0.5});
    OwnGame lucky({drawFor(1, 15), 0.99, drawFor(20, 20), 0.5, 0.5, 0.5});
    for (OwnGame* side : {&raided, &lucky}) {
        side->game.liquor = 30;
        side->game.mafiaBalance = 1000;
        side->game.weekday = QStringLiteral("Söndag");
        rules::addBatch(side->game, 20);
        rules::openBank(side->game, 2);
    }
    rules::streetSale(raided.game);
    rules::streetSale(lucky.game);

    EXPECT_EQ(raided.game.liquor, 0);
    EXPECT_EQ(raided.game.money, 7000);
    EXPECT_EQ(raided.game.day, 1);
    EXPECT_EQ(raided.game.weekday, QStringLiteral("Söndag"));
    EXPECT_EQ(raided.shown.messages(), QStringList{"Oj!!! Polisen tar all din sprit."});

    EXPECT_EQ(lucky.game.liquor, 10);
    EXPECT_EQ(lucky.game.money, 7000 + 20 * 150);
    EXPECT_EQ(lucky.game.day, 2);
    EXPECT_EQ(lucky.game.weekday, QStringLiteral("Måndag"));
    EXPECT_EQ(lucky.game.history.litersSold, 20);
    EXPECT_EQ(lucky.game.queue, (std::vector<rules::Batch>{{13, 20}}));
    EXPECT_EQ(lucky.shown.messages().first(), QStringLiteral("Grattis!! Du har sålt 20 Liter."));

    // Each kept its own queue, history, bank and draws.
    EXPECT_EQ(raided.game.queue, (std::vector<rules::Batch>{{14, 20}}));
    EXPECT_EQ(raided.game.history.litersSold, 0);
    EXPECT_TRUE(raided.draws.empty());
    EXPECT_EQ(&rules::openBank(raided.game), &rules::banks()[2]);
    rules::openBank(lucky.game, 0);
    EXPECT_EQ(&rules::openBank(raided.game), &rules::banks()[2]);
}

TEST(GameObject, ACopyPlaysOnAlone)
{
    OwnGame original({});
    original.game.liquor = 8;
    rules::addBatch(original.game, 40);
    rules::Game copy = original.game;
    RecordingDisplay copyShown;
    copy.setDisplay(&copyShown);

    for (int day = 0; day < 14; ++day) rules::nextDay(copy);

    EXPECT_EQ(copy.mash, 40);
    EXPECT_TRUE(copy.queue.empty());
    EXPECT_EQ(copy.day, 15);
    EXPECT_EQ(copy.history.worth.size(), 14u);
    // The original is where it was, and heard nothing of the copy's days.
    EXPECT_EQ(original.game.mash, 0);
    EXPECT_EQ(original.game.queue, (std::vector<rules::Batch>{{14, 40}}));
    EXPECT_EQ(original.game.day, 1);
    EXPECT_TRUE(original.game.history.worth.empty());
    EXPECT_EQ(original.shown.seen, QStringList{"queue"});
}
