// The bank moves and the production chain on the rules alone.
#include "rules_fixture.h"

#include "core/bank_rules.h"
#include "core/production_rules.h"
#include "core/recipe.h"

#include <QLocale>

TEST_F(Rules, BankMoves)
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    struct Case {
        const char* what;
        int bank;
        std::function<void()> move;
        int money, balance;  // before
        int moneyAfter, balanceAfter;
        QStringList messages;
    };
    const Case cases[] = {
        {"a deposit", 0, [] { rules::deposit(QStringLiteral("250")); }, 1000, 0, 750, 250, {}},
        {"more than in hand", 0, [] { rules::deposit(QStringLiteral("1001")); }, 1000, 0, 1000, 0,
         {"Du kan inte sätta in mer pengar en du har."}},
        {"a word", 1, [] { rules::deposit(QStringLiteral("tio")); }, 1000, 0, 1000, 0, {"Skriv Bara siffror!!"}},
        {"a withdrawal", 1, [] { rules::withdraw(QStringLiteral("100,5")); }, 0, 300, 100, 200, {}},
        {"more than the bank holds", 2, [] { rules::withdraw(QStringLiteral("301")); }, 0, 300, 0, 300,
         {"Du kan inte ta ut mer pengar en du har."}},
        {"everything in", 2, [] { rules::depositAll(); }, 1000, 5, 0, 1005, {}},
        {"everything in, as much as fits", 2, [] { rules::depositAll(); }, 1000, 2147483000, 353, 2147483647, {}},
        {"everything out", 0, [] { rules::withdrawAll(); }, 10, 90, 100, 0, {}},
        {"more than a purse can hold", 0, [] { rules::withdrawAll(); }, 2147483000, 1000, 2147483000, 1000,
         {"Du kan inte ta ut mer pengar en du har."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.seen.clear();
        rules::openBank(c.bank);
        const Bank& bank = *rules::openBank();
        EXPECT_EQ(&bank, &banks()[static_cast<std::size_t>(c.bank)]);
        game.money = c.money;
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
    rules::buyGood(Sugar, QStringLiteral("150"));
    rules::buyGood(Yeast, QStringLiteral("3"));
    rules::buyGood(Cabbage, QStringLiteral("10"));
    EXPECT_EQ(game.money, 7000 - 300 - 60 - 200);
    EXPECT_EQ(shown.seen.mid(0, 3), (QStringList{"stock 0", "cleared 0", "money"}));
    rules::buyGood(Cabbage, QStringLiteral("1000"));
    EXPECT_EQ(shown.messages(), QStringList{"Sorry!! Du har för lite pengar..."});

    // 150 hg is 2,5 units, which rounds to 2: two batches' worth.
    rules::workOutBatch();
    EXPECT_EQ(game.mashYield, 2 * recipe::kLitersPerBatch);
    rules::startFermentation();
    EXPECT_EQ(game.sugar, 0);
    EXPECT_EQ(game.yeast, 1);
    ASSERT_EQ(FermentQueue::Batches(), (std::vector<FermentQueue::Batch>{{recipe::kFermentDays, 40}}));

    for (int day = 0; day < recipe::kFermentDays; ++day) FermentQueue::Tick();
    EXPECT_EQ(game.mash, 40);

    // No still: no run, and the refusals in their order.
    shown.seen.clear();
    rules::distil();
    EXPECT_TRUE(shown.seen.isEmpty());
    game.money = 2000;
    game.stillBrowse = 1;
    rules::buyStillOnShow();
    EXPECT_EQ(game.stillModel, 1);
    EXPECT_EQ(game.money, 0);

    quiet = true;
    rules::distil();  // 20 liters of mash make 5 of liquor
    EXPECT_EQ(game.liquor, 5);
    EXPECT_EQ(game.mash, 20);
    EXPECT_EQ(game.cabbage, 9);
    EXPECT_EQ(game.day, 2);
    game.cabbage = 0;
    game.mash = 3;
    shown.seen.clear();
    rules::distil();
    EXPECT_EQ(shown.messages(), QStringList{"Du har för lite mäsk för att bränna."});
}
