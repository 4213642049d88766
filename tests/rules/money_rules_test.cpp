// The bank moves and the production chain on the rules alone.
#include "rules_fixture.h"

#include "rules/bank_rules.h"
#include "rules/production_rules.h"
#include "rules/recipe.h"

#include <QLocale>

TEST_F(Rules, BankMoves)
{
    // The Swedish locale makes the comma the decimal separator, so the withdrawal of "100,5" reads
    // as 100.5, which ties to the even 100: money 0 becomes 100 and the balance 300 becomes 200.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    // Each case picks a bank by index (0 to 2), sets the money in hand and that bank's balance,
    // makes one move, then checks both amounts and every message shown, in order.
    struct Case {
        const char* what;
        int bank;
        std::function<void()> move;
        int money, balance;  // before
        int moneyAfter, balanceAfter;
        QStringList messages;
    };
    // The last cases sit at the 32-bit top: 1000 in hand onto 2147483000 fits only 647, leaving
    // 353. Withdrawing 1000 into a purse of 2147483000 would pass 2147483647, so nothing moves and
    // the refusal is shown.
    const Case cases[] = {
        {"a deposit", 0, [this] { rules::deposit(game, QStringLiteral("250")); }, 1000, 0, 750, 250, {}},
        {"more than in hand", 0, [this] { rules::deposit(game, QStringLiteral("1001")); }, 1000, 0, 1000, 0,
         {"Du kan inte sätta in mer pengar en du har."}},
        {"a word", 1, [this] { rules::deposit(game, QStringLiteral("tio")); }, 1000, 0, 1000, 0, {"Skriv Bara siffror!!"}},
        {"a withdrawal", 1, [this] { rules::withdraw(game, QStringLiteral("100,5")); }, 0, 300, 100, 200, {}},
        {"more than the bank holds", 2, [this] { rules::withdraw(game, QStringLiteral("301")); }, 0, 300, 0, 300,
         {"Du kan inte ta ut mer pengar en du har."}},
        {"everything in", 2, [this] { rules::depositAll(game); }, 1000, 5, 0, 1005, {}},
        {"everything in, as much as fits", 2, [this] { rules::depositAll(game); }, 1000, 2147483000, 353, 2147483647, {}},
        {"everything out", 0, [this] { rules::withdrawAll(game); }, 10, 90, 100, 0, {}},
        {"more than a purse can hold", 0, [this] { rules::withdrawAll(game); }, 2147483000, 1000, 2147483000, 1000,
         {"Du kan inte ta ut mer pengar en du har."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case, so messages from earlier cases never reach the comparison at the end
        // of the loop.
        shown.seen.clear();
        rules::openBank(game, c.bank);
        const rules::Bank& bank = rules::openBank(game);
        // The bank that openBank(game) returns must be the very entry of banks() at the chosen
        // index, not a copy.
        EXPECT_EQ(&bank, &rules::banks()[static_cast<std::size_t>(c.bank)]);
        game.money = c.money;
        // balanceOf is assigned through, so it gives this game's balance slot for the bank; the
        // check below reads the same slot.
        bank.balanceOf(game) = c.balance;
        c.move();
        EXPECT_EQ(game.money, c.moneyAfter);
        EXPECT_EQ(bank.balanceOf(game), c.balanceAfter);
        EXPECT_EQ(shown.messages(), c.messages);
    }
}

TEST_F(Rules, FromMoneyToLiquor)
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    // Sugar for two batches and a half, yeast for three.
    rules::buyGood(game, rules::Sugar, QStringLiteral("150"));
    rules::buyGood(game, rules::Yeast, QStringLiteral("3"));
    rules::buyGood(game, rules::Cabbage, QStringLiteral("10"));
    // The game starts with 7000 from newGame in SetUp; the three purchases cost 300, 60 and 200.
    EXPECT_EQ(game.money, 7000 - 300 - 60 - 200);
    // Good index 0 is Sugar, so the first purchase asks for its stock and a cleared amount box,
    // then the money.
    EXPECT_EQ(shown.seen.mid(0, 3), (QStringList{"stock 0", "cleared 0", "money"}));
    rules::buyGood(game, rules::Cabbage, QStringLiteral("1000"));
    // Only the refusal is checked here; the earlier purchases made no messages, so it is the one
    // message seen.
    EXPECT_EQ(shown.messages(), QStringList{"Sorry!! Du har för lite pengar..."});

    // 150 hg is 2,5 units, which rounds to 2: two batches' worth.
    rules::workOutBatch(game);
    EXPECT_EQ(game.mashYield, 2 * rules::recipe::kLitersPerBatch);
    rules::startFermentation(game);
    // Starting fermentation uses all the sugar and two of the three yeast.
    EXPECT_EQ(game.sugar, 0);
    EXPECT_EQ(game.yeast, 1);
    ASSERT_EQ(game.queue, (std::vector<rules::Batch>{{rules::recipe::kFermentDays, 40}}));

    // After exactly kFermentDays days of fermenting, the queued 40 liters have become mash.
    for (int day = 0; day < rules::recipe::kFermentDays; ++day) rules::fermentOneDay(game);
    EXPECT_EQ(game.mash, 40);

    // No still: no run, and the refusals in their order.
    shown.seen.clear();
    // With no still, distilling shows nothing at all, not even a message.
    rules::distil(game);
    EXPECT_TRUE(shown.seen.isEmpty());
    game.money = 2000;
    game.stillBrowse = 1;
    // The still on show is model 1; buying it takes all 2000.
    rules::buyStillOnShow(game);
    EXPECT_EQ(game.stillModel, 1);
    EXPECT_EQ(game.money, 0);

    // From here on, draws the test has not scripted return 0.5 instead of failing.
    quiet = true;
    rules::distil(game);  // 20 liters of mash make 5 of liquor
    EXPECT_EQ(game.liquor, 5);
    EXPECT_EQ(game.mash, 20);
    // One distilling run uses 20 liters of mash and one cabbage.
    EXPECT_EQ(game.cabbage, 9);
    EXPECT_EQ(game.day, 2);
    game.cabbage = 0;
    game.mash = 3;
    shown.seen.clear();
    // Both cabbage and mash are short, yet only the mash message is shown.
    rules::distil(game);
    EXPECT_EQ(shown.messages(), QStringList{"Du har för lite mäsk för att bränna."});
}
