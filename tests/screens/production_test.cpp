// Production: the still shop, the supply shop, the mash room and
// distilling, played through the game screen's buttons.
#include "support/controls.h"
#include "support/harness.h"

#include "rules/ferment_queue.h"

#include "rules/game.h"
#include "rules/game_code.h"

#include <QLocale>
#include <limits>

using namespace screen;

namespace {

// The tests here drive production through the game screen and look at the game through
// currentGame().
class Production : public GameTest {
protected:
    // The panel picture keeps the path of the image it shows in its "picturePath" property, so the
    // tests compare paths and not pixels.
    static QString picture() { return control(kGameScreen, kPanelPicture)->property("picturePath").toString(); }

    // The shop counts as open only when all seven of its controls are visible; stillShopClosed
    // needs all seven hidden, so a half-shown shop fails both checks.
    static bool stillShopOpen()
    {
        for (const char* name : {"Label12", "Label13", "Label14", "Label15", "Image2", "Command11", "Command12"})
            if (!visible(kGameScreen, name)) return false;
        return true;
    }
    static bool stillShopClosed()
    {
        for (const char* name : {"Label12", "Label13", "Label14", "Label15", "Image2", "Command11", "Command12"})
            if (visible(kGameScreen, name)) return false;
        return true;
    }

    // Opens the still shop and steps to the model with "Nästa".
    static void browseTo(int model)
    {
        click(kGameScreen, kStillShop);
        // Four steps are enough to reach any of the four models from any other; a model that is
        // never reached fails the ASSERT, which returns from this helper only.
        for (int step = 0; step < 4 && currentGame().stillBrowse != model; ++step) click(kGameScreen, kNextStill);
        ASSERT_EQ(currentGame().stillBrowse, model);
    }

    // Clearing the queue directly keeps earlier cases from filling it, since a full queue makes a
    // new batch fail.
    static void emptyQueue() { currentGame().queue.clear(); }
};

// The texts and picture the still shop is expected to show for one model; they are compared after
// going through text().
struct ShopModel {
    const char* title;
    const char* capacity;
    const char* uses;
    const char* price;
    const char* picture;
};

// Entry i is model i + 1, in the order "Nästa" shows them.
const ShopModel kShopModels[] = {
    {"R o s t p a n n a n", "Bränner 5 liter per dag.", "Kan användas: 200 gånger", "Pris: 2000 kr", "brännare\\001.gif"},
    {"P r o  B u r n e r", "Bränner 10 liter per dag.", "Kan användas: 250 gånger", "Pris: 8000 kr", "brännare\\002.gif"},
    {"S p e e d i  A c t i v e", "Bränner 20 liter per dag.", "Kan användas: 300 gånger", "Pris: 20000 kr",
     "brännare\\003.gif"},
    {"B i g  M a m a", "Bränner 100 liter per dag.", "Kan användas: 400 gånger", "Pris: 200000 kr",
     "brännare\\004.jpg"},
};

}  // namespace

TEST_F(Production, StillShopShowsTheModelsInTurn)
{
    startNewGame();
    click(kGameScreen, kStillShop);
    EXPECT_TRUE(stillShopOpen());
    // Two rounds: from model 4 "Nästa" goes back to model 1.
    for (int step = 0; step < 8; ++step) {
        // step % 4 + 1 is the model number, so step 5 expects model 2 on its second round.
        const ShopModel& model = kShopModels[step % 4];
        SCOPED_TRACE(model.title);
        EXPECT_EQ(currentGame().stillBrowse, step % 4 + 1);
        EXPECT_EQ(caption(kGameScreen, kPanelTitle), text(model.title));
        EXPECT_EQ(caption(kGameScreen, "Label13"), text(model.capacity));
        EXPECT_EQ(caption(kGameScreen, "Label14"), text(model.uses));
        EXPECT_EQ(caption(kGameScreen, "Label15"), text(model.price));
        EXPECT_EQ(picture(), text(model.picture));
        click(kGameScreen, kNextStill);
        EXPECT_TRUE(stillShopOpen());
    }

    // The shop reopens on the model last shown.
    browseTo(3);
    // Going to another panel and back must not reset the model being shown.
    click(kGameScreen, kMashRoom);
    click(kGameScreen, kStillShop);
    EXPECT_EQ(currentGame().stillBrowse, 3);
    EXPECT_EQ(caption(kGameScreen, kPanelTitle), text(kShopModels[2].title));
    EXPECT_EQ(caption(kGameScreen, "Label15"), text(kShopModels[2].price));
    EXPECT_EQ(picture(), text(kShopModels[2].picture));
    EXPECT_TRUE(stillShopOpen());
}

TEST_F(Production, StillShopIgnoresANumberThatIsNoModel)
{
    startNewGame();
    browseTo(2);
    currentGame().stillBrowse = 9;  // as a doctored saved game might leave it
    // "Nästa" from a number outside 1 to 4 leaves every caption on model 2, and Buy then does
    // nothing at all: no message, no money spent, no still.
    click(kGameScreen, kNextStill);
    EXPECT_EQ(caption(kGameScreen, kPanelTitle), text(kShopModels[1].title));
    EXPECT_EQ(caption(kGameScreen, "Label13"), text(kShopModels[1].capacity));
    EXPECT_EQ(picture(), text(kShopModels[1].picture));
    click(kGameScreen, kBuyStill);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(currentGame().money, 7000);
    EXPECT_EQ(currentGame().stillModel, 0);
}

// Each case sets the still owned, the money and the model shown, then buys; the purchase goes
// through once the money reaches the price (8000 kr exactly buys a Pro Burner and leaves 0).
TEST_F(Production, StillShopBuysWhenTheMoneyReachesThePrice)
{
    startNewGame();
    struct Case {
        int owned;
        int money;
        int model;
        bool bought;
        int moneyAfter;
        const char* message;
        const char* status;
    };
    const Case cases[] = {
        {0, 7000, 1, true, 5000, "Du har köpt en Rostpannan.", "Du har en brännare som håller 200 bränningar."},
        {0, 7000, 2, false, 7000, "Du har för lite pengar....", "Du har ingen brännare."},
        {0, 8000, 2, true, 0, "Du har köpt en Pro Burner.", "Du har en brännare som håller 250 bränningar."},
        {0, 19999, 3, false, 19999, "Du har för lite pengar....", "Du har ingen brännare."},
        {1, 20001, 3, true, 1, "Du har köpt en Speedi Active.", "Du har en brännare som håller 300 bränningar."},
        {2, 250000, 4, true, 50000, "Du har köpt en Big Mama.", "Du har en brännare som håller 400 bränningar."},
        // A still already owned is replaced at the full price, no trade-in.
        {4, 9000, 2, true, 1000, "Du har köpt en Pro Burner.", "Du har en brännare som håller 250 bränningar."},
        {2, 9000, 2, true, 1000, "Du har köpt en Pro Burner.", "Du har en brännare som håller 250 bränningar."},
    };
    // Uses indexed by model number, 0 for no still, so the expected uses follow from whichever
    // model ends up owned.
    const std::int16_t uses[] = {0, 200, 250, 300, 400};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " kr, model " + std::to_string(c.model));
        // A still is owned before each purchase, with uses to match, so the cases can tell a
        // replacement apart from a first purchase.
        currentGame().stillModel = static_cast<std::uint8_t>(c.owned);
        currentGame().stillUses = uses[c.owned];
        currentGame().money = c.money;
        // The money and still captions are set by hand, because the test changes the game's state
        // directly and the screen would not otherwise show it.
        control<QLabel>(kGameScreen, kMoney)->setText(QString::number(c.money));
        control<QLabel>(kGameScreen, kStill)->setText(text(c.owned ? "" : "Du har ingen brännare."));
        messages.clear();
        browseTo(c.model);
        click(kGameScreen, kBuyStill);
        EXPECT_EQ(messages, QStringList{text(c.message)});
        EXPECT_EQ(currentGame().money, c.moneyAfter);
        EXPECT_EQ(caption(kGameScreen, kMoney), QString::number(c.moneyAfter));
        EXPECT_EQ(currentGame().stillModel, c.bought ? c.model : c.owned);
        EXPECT_EQ(currentGame().stillUses, uses[c.bought ? c.model : c.owned]);
        // When a purchase is refused while a still is owned, the status line keeps the empty text
        // set above, so it is not compared.
        if (c.bought || !c.owned) {
            EXPECT_EQ(caption(kGameScreen, kStill), text(c.status));
        }
        // Either way the shop closes, and a purchase leaves the model on show.
        EXPECT_TRUE(stillShopClosed());
        // After the purchase or the refusal, the shop keeps the number of the model that was
        // shown.
        EXPECT_EQ(currentGame().stillBrowse, c.model);
        EXPECT_TRUE(visible(kGameScreen, kNextDay));
    }
}

// Opening the supply shop writes all three stock lines and keeps what was already typed in a box;
// each purchase then rewrites only its own line.
TEST_F(Production, SupplyShopShowsStocksOnOpeningAndAfterItsOwnPurchase)
{
    startNewGame();
    currentGame().sugar = 120;
    currentGame().yeast = 3;
    currentGame().cabbage = 7;
    type(kGameScreen, kYeastAmount, QStringLiteral("4"));  // typed earlier, kept on opening
    click(kGameScreen, kSupplyShop);
    EXPECT_EQ(caption(kGameScreen, kSugarInHand), QStringLiteral("Du har 120 hg socker."));
    EXPECT_EQ(caption(kGameScreen, kYeastInHand), QStringLiteral("Du har 3 paket jäst."));
    EXPECT_EQ(caption(kGameScreen, kCabbageInHand), text("Du har 7 kg kål."));
    EXPECT_EQ(caption(kGameScreen, kYeastAmount), QStringLiteral("4"));

    // A purchase rewrites its own stock line only.
    currentGame().yeast = 5;
    // Stocks changed behind the screen's back show which lines a purchase rewrites: buying sugar
    // rewrites only the sugar line, so yeast stays at 3 and cabbage at 7.
    currentGame().cabbage = 9;
    type(kGameScreen, kSugarAmount, QStringLiteral("10"));
    click(kGameScreen, kBuySugar);
    EXPECT_EQ(caption(kGameScreen, kSugarInHand), QStringLiteral("Du har 130 hg socker."));
    EXPECT_EQ(caption(kGameScreen, kYeastInHand), QStringLiteral("Du har 3 paket jäst."));
    EXPECT_EQ(caption(kGameScreen, kCabbageInHand), text("Du har 7 kg kål."));
    click(kGameScreen, kBuyYeast);
    // Yeast goes from 5 to 9 with the 4 typed before the shop opened, and the cabbage line still
    // shows 7.
    EXPECT_EQ(caption(kGameScreen, kYeastInHand), QStringLiteral("Du har 9 paket jäst."));
    EXPECT_EQ(caption(kGameScreen, kCabbageInHand), text("Du har 7 kg kål."));
    // 10 hg of sugar at 2 kr cost 20 kr and 4 packs of yeast at 20 kr cost 80 kr.
    EXPECT_EQ(currentGame().money, 7000 - 20 - 80);
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("6900"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Production, SupplyShopPurchases)
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));  // decimal comma
    // The shop as a code of the first rules still has it, parts of a unit
    // and all (the current rules' own cases follow below).
    startGameOfCode(rules::codeText(rules::GameCode{rules::kOldestRulesVersion, 5, 0, 77}));
    click(kGameScreen, kSupplyShop);
    // int32 max, used for stocks and money at the edge of their range.
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* button;
        const char* box;
        const char* line;
        const char* typed;
        int money;
        int stock;
        const char* message;  // "" for none
        int moneyAfter;
        int stockAfter;
        const char* lineAfter;  // nullptr: the line is not rewritten; the box is always cleared
    };
    // Under the oldest rules the charge is the exact amount at 2 kr per hg, but the stock gets the
    // rounded amount: 2,5 costs 5 kr and gives 2, 1,5 costs 3 kr and gives 2, 0,5 costs 1 kr and
    // gives 0, 3499,9 takes all 7000 kr, and 3500,4 would cost 7000,8 kr and is refused.
    const Case cases[] = {
        {"Command13", "Text1", "Label21", "3500", 7000, 0, "", 0, 3500, "Du har 3500 hg socker."},
        {"Command13", "Text1", "Label21", "2,5", 7000, 0, "", 6995, 2, "Du har 2 hg socker."},
        {"Command13", "Text1", "Label21", "1,5", 7000, 0, "", 6997, 2, "Du har 2 hg socker."},
        {"Command13", "Text1", "Label21", "0,5", 7000, 0, "", 6999, 0, "Du har 0 hg socker."},
        {"Command13", "Text1", "Label21", "3499,9", 7000, 0, "", 0, 3500, "Du har 3500 hg socker."},
        {"Command13", "Text1", "Label21", "3500,4", 7000, 0, "Sorry!! Du har för lite pengar...", 7000, 0, nullptr},
        {"Command13", "Text1", "Label21", "0", 7000, 40, "", 7000, 40, "Du har 40 hg socker."},
        {"Command14", "Text2", "Label22", "351", 7000, 0, "Sorry!! Du har för lite pengar...", 7000, 0, nullptr},
        {"Command14", "Text2", "Label22", "350", 7000, 2, "", 0, 352, "Du har 352 paket jäst."},
        {"Command15", "Text3", "Label23", " 3 ", 7000, 1, "", 6940, 4, "Du har 4 kg kål."},
        // Empty box: the good's prompt.
        {"Command13", "Text1", "Label21", "", 7000, 0, "Skriv in hur många hg socker du vill köpa.", 7000, 0, nullptr},
        {"Command14", "Text2", "Label22", "", 7000, 0, "Skriv in hur många paket jäst du vill köpa.", 7000, 0, nullptr},
        {"Command15", "Text3", "Label23", "", 7000, 0, "Skriv in hur många kg kål du vill köpa.", 7000, 0, nullptr},
        // Not a number; a point is no decimal separator here.
        {"Command13", "Text1", "Label21", "tio", 7000, 0, "Använd bara siffror!!!", 7000, 0, nullptr},
        {"Command15", "Text3", "Label23", "2.5", 7000, 0, "Använd bara siffror!!!", 7000, 0, nullptr},
        {"Command14", "Text2", "Label22", "1,2,3", 7000, 0, "Använd bara siffror!!!", 7000, 0, nullptr},
        // Nothing is sold back: a negative amount is refused.
        {"Command13", "Text1", "Label21", "-100", 7000, 500, "Använd bara siffror!!!", 7000, 500, nullptr},
        {"Command15", "Text3", "Label23", "-1", 0, 3, "Använd bara siffror!!!", 0, 3, nullptr},
        // A stock that would leave its range costs nothing.
        {"Command13", "Text1", "Label21", "100", 7000, kMax - 50, "Använd bara siffror!!!", 7000, kMax - 50, nullptr},
        {"Command14", "Text2", "Label22", "1", kMax, kMax, "Använd bara siffror!!!", kMax, kMax, nullptr},
        // Too many digits for any number.
        {"Command13", "Text1", "Label21", nullptr, 7000, 0, "Använd bara siffror!!!", 7000, 0, nullptr},
        // The whole purse at once.
        {"Command13", "Text1", "Label21", "1073741823,5", kMax, 0, "", 0, 1073741824, "Du har 1073741824 hg socker."},
    };
    // 400 nines, more digits than any int32 or double amount can hold.
    const QString huge = QString(400, u'9');
    // The three stocks in the same order as the boxes Text1 to Text3.
    std::int32_t* stocks[] = {&currentGame().sugar, &currentGame().yeast, &currentGame().cabbage};
    for (const Case& c : cases) {
        const QString typed = c.typed ? text(c.typed) : huge;
        SCOPED_TRACE(std::string(c.button) + " '" + typed.left(20).toStdString() + "'");
        // The fifth character of "Text1" to "Text3" is the digit, so '1' to '3' picks sugar, yeast
        // or cabbage.
        std::int32_t& stock = *stocks[c.box[4] - '1'];
        currentGame().money = c.money;
        stock = c.stock;
        // The placeholder "before" shows whether a purchase rewrote the money and stock lines; a
        // refusal must leave both as they are.
        control<QLabel>(kGameScreen, kMoney)->setText(QStringLiteral("before"));
        control<QLabel>(kGameScreen, c.line)->setText(QStringLiteral("before"));
        messages.clear();
        type(kGameScreen, c.box, typed);
        click(kGameScreen, c.button);
        // The last case charges 1073741823,5 × 2 = 2147483647 kr, the whole purse, and its stock
        // rounds up to 1073741824.
        EXPECT_EQ(messages, *c.message ? QStringList{text(c.message)} : QStringList{});
        EXPECT_EQ(currentGame().money, c.moneyAfter);
        EXPECT_EQ(stock, c.stockAfter);
        EXPECT_EQ(caption(kGameScreen, c.line), c.lineAfter ? text(c.lineAfter) : QStringLiteral("before"));
        EXPECT_EQ(caption(kGameScreen, kMoney),
                  c.lineAfter ? QString::number(c.moneyAfter) : QStringLiteral("before"));
        // The amount box is emptied after every click, whether the purchase went through or was
        // refused.
        EXPECT_TRUE(caption(kGameScreen, c.box).isEmpty());
        EXPECT_TRUE(visible(kGameScreen, c.button));  // a purchase leaves the shop open
    }
}

// The first rules charged for a part of a unit they did not give ("2,5"
// kg of cabbage cost 50 kr and gave 2 kg); the current rules refuse such an
// amount as they refuse any that is not whole digits, and change nothing.
TEST_F(Production, SupplyShopInTheCurrentRulesSellsWholeUnitsOnly)
{
    // Under the current rules only whole amounts go through, so every decimal that is not whole is
    // refused with the digits message and nothing changes, while "2,0" buys 2 kg of cabbage for 40
    // kr.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));  // decimal comma
    startNewGame();
    // The ASSERT makes sure a new game really is on the current rules, so these cases do not test
    // the oldest rules by mistake.
    ASSERT_EQ(currentGame().code().rulesVersion, rules::kRulesVersion);
    click(kGameScreen, kSupplyShop);
    struct Case {
        const char* button;
        const char* box;
        const char* typed;
        const char* message;  // "" for none
        int moneyAfter;
        int stockAfter;
    };
    const Case cases[] = {
        {"Command15", "Text3", "2,5", "Använd bara siffror!!!", 7000, 0},
        {"Command13", "Text1", "2,5", "Använd bara siffror!!!", 7000, 0},
        {"Command13", "Text1", "0,5", "Använd bara siffror!!!", 7000, 0},
        {"Command13", "Text1", "3499,9", "Använd bara siffror!!!", 7000, 0},
        {"Command13", "Text1", "3500,4", "Använd bara siffror!!!", 7000, 0},
        {"Command14", "Text2", "0,001", "Använd bara siffror!!!", 7000, 0},
        // A whole amount is whole however it is written.
        {"Command15", "Text3", "2,0", "", 6960, 2},
        {"Command14", "Text2", "3", "", 6940, 3},
        {"Command13", "Text1", "3500", "", 0, 3500},
    };
    std::int32_t* stocks[] = {&currentGame().sugar, &currentGame().yeast, &currentGame().cabbage};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " '" + c.typed + "'");
        // The same digit-to-stock lookup as in SupplyShopPurchases.
        std::int32_t& stock = *stocks[c.box[4] - '1'];
        currentGame().money = 7000;
        stock = 0;
        messages.clear();
        type(kGameScreen, c.box, text(c.typed));
        click(kGameScreen, c.button);
        EXPECT_EQ(messages, *c.message ? QStringList{text(c.message)} : QStringList{});
        EXPECT_EQ(currentGame().money, c.moneyAfter);
        EXPECT_EQ(stock, c.stockAfter);
        // The money line is checked against whatever the game holds, which covers both a purchase
        // and a refusal.
        EXPECT_EQ(caption(kGameScreen, kMoney), QString::number(currentGame().money));
        EXPECT_TRUE(caption(kGameScreen, c.box).isEmpty());
    }
}

// Each pack of yeast makes 20 liters of mash; in the cases, 59 and 80 hg of sugar both make one
// such batch and use up all the sugar, 30 hg makes none, 90 and 150 hg make two, and with 600 hg
// and 3 packs the yeast is the limit, leaving 420 hg.
TEST_F(Production, MashRoomWorksOutTheBatchAndStartsIt)
{
    startNewGame();
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        int sugar;
        int yeast;
        int liters;
        int sugarAfter;
        int yeastAfter;
    };
    // Negative stocks and an empty stock of either good make 0 liters, leave both stocks as they
    // are and disable the start button.
    const Case cases[] = {
        {59, 10, 20, 0, 9},   {80, 10, 20, 0, 9},   {100, 10, 40, 0, 8},
        {30, 10, 0, 30, 10},  {90, 10, 40, 0, 8},   {150, 10, 40, 0, 8},
        {600, 3, 60, 420, 0}, {60, 1, 20, 0, 0},    {0, 5, 0, 0, 5},
        {6000, 0, 0, 6000, 0}, {-120, 5, 0, -120, 5}, {120, -2, 0, 120, -2},
        // The largest stocks: 35791394 units of sugar, as many packs used.
        {kMax, kMax, 715827880, 0, kMax - 35791394},
        {kMax, 7, 140, 2147483220, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sugar) + " hg, " + std::to_string(c.yeast) + " packs");
        emptyQueue();
        currentGame().sugar = c.sugar;
        currentGame().yeast = c.yeast;
        click(kGameScreen, kMashRoom);
        EXPECT_EQ(caption(kGameScreen, kPanelInfo), QStringLiteral("Du kan göra %1 liter mäsk.").arg(c.liters));
        // The start button is enabled only when the info line promises at least one liter.
        EXPECT_EQ(enabled(kGameScreen, kStartFermentation), c.liters >= 1);
        if (c.liters < 1) {
            EXPECT_EQ(currentGame().sugar, c.sugar);
            EXPECT_EQ(currentGame().yeast, c.yeast);
            continue;
        }
        click(kGameScreen, kStartFermentation);
        EXPECT_EQ(currentGame().sugar, c.sugarAfter);
        EXPECT_EQ(currentGame().yeast, c.yeastAfter);
        // A new batch enters the queue with 14 days to go, and the info line is worked out again
        // from the stocks that are left.
        EXPECT_EQ(items(kGameScreen, kBatchDays), QStringList{QStringLiteral("14")});
        EXPECT_EQ(items(kGameScreen, kBatchLiters), QStringList{QString::number(c.liters)});
        EXPECT_EQ(caption(kGameScreen, kPanelInfo), QStringLiteral("Du kan göra 0 liter mäsk."));
        EXPECT_FALSE(enabled(kGameScreen, kStartFermentation));
        // Starting a batch takes sugar and yeast at once, but the mash only arrives when the batch
        // is done.
        EXPECT_EQ(currentGame().mash, 0);  // the mash arrives when the batch is done
    }
}

// The queue holds four batches; a fifth is refused with a message, uses nothing, and disables the
// button, even though the info line still offers 200 liters.
TEST_F(Production, MashRoomWithAFullQueueKeepsTheStocks)
{
    startNewGame();
    for (int batch = 1; batch <= 4; ++batch) {
        // Batch n gets 60·n hg and n packs, which makes 20·n liters, so the queue shows 20, 40, 60
        // and 80.
        currentGame().sugar = 60 * batch;
        currentGame().yeast = batch;
        click(kGameScreen, kMashRoom);
        click(kGameScreen, kStartFermentation);
    }
    EXPECT_EQ(items(kGameScreen, kBatchLiters),
              (QStringList{QStringLiteral("20"), QStringLiteral("40"), QStringLiteral("60"), QStringLiteral("80")}));
    EXPECT_TRUE(messages.isEmpty());

    currentGame().sugar = 600;
    currentGame().yeast = 10;
    click(kGameScreen, kMashRoom);
    ASSERT_TRUE(enabled(kGameScreen, kStartFermentation));
    click(kGameScreen, kStartFermentation);
    EXPECT_EQ(messages, QStringList{text("Du har inte platts att lagra mer mäsk.")});
    EXPECT_EQ(currentGame().sugar, 600);
    EXPECT_EQ(currentGame().yeast, 10);
    EXPECT_EQ(items(kGameScreen, kBatchDays).size(), 4);
    // 600 hg and 10 packs would make 200 liters; the line still offers them after the refusal.
    EXPECT_EQ(caption(kGameScreen, kPanelInfo), QStringLiteral("Du kan göra 200 liter mäsk."));
    EXPECT_FALSE(enabled(kGameScreen, kStartFermentation));

    // The lists keep their batches while another panel is open.
    click(kGameScreen, kSales);
    // Another panel hides the batch lists, and going back to the mash room shows them again with
    // all four batches.
    EXPECT_FALSE(visible(kGameScreen, kBatchDays));
    click(kGameScreen, kMashRoom);
    EXPECT_EQ(items(kGameScreen, kBatchDays).size(), 4);
    EXPECT_TRUE(visible(kGameScreen, kBatchLiters));
}

// The distilling panel shows the owned model's title and picture; with no still it shows only the
// title and picture 000, with no info line and no Distil button.
TEST_F(Production, DistillingPanelShowsTheOwnedStill)
{
    startNewGame();
    struct Case {
        int model;
        const char* title;
        const char* picture;
        const char* line;  // nullptr: no line and no button
    };
    const Case cases[] = {
        {1, "R o s t p a n n a n", "brännare\\001.gif", "Du kan bränna max 5 liter per dag."},
        {2, "P r o  B u r n e r", "brännare\\002.gif", "Du kan bränna max 10 liter per dag."},
        {3, "S p e e d i  A c t i v e", "brännare\\003.gif", "Du kan bränna max 20 liter per dag."},
        {4, "B i g  m a m a", "brännare\\004.jpg", "Du kan bränna max 100 liter per dag."},
        {0, "D u  h a r  i n g e n  b r ä n n a r e ! !", "brännare\\000.gif", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        currentGame().stillModel = static_cast<std::uint8_t>(c.model);
        click(kGameScreen, kDistilling);
        EXPECT_EQ(caption(kGameScreen, kPanelTitle), text(c.title));
        EXPECT_EQ(picture(), text(c.picture));
        EXPECT_TRUE(visible(kGameScreen, kPanelTitle));
        EXPECT_TRUE(visible(kGameScreen, kPanelPicture));
        // The Distil button and the info line are shown together, and only when a still is owned.
        EXPECT_EQ(visible(kGameScreen, kDistil), c.line != nullptr);
        EXPECT_EQ(visible(kGameScreen, kPanelInfo), c.line != nullptr);
        if (c.line) {
            EXPECT_EQ(caption(kGameScreen, kPanelInfo), text(c.line));
        }
        EXPECT_FALSE(visible(kGameScreen, kStartFermentation));
    }
}

// A run takes 4 liters of mash for each liter of liquor, up to the model's daily 5, 10, 20 or 100
// liters, and uses as many kg of cabbage as the model number; less mash than a full run is used up
// whole and gives whole liters only, so 30 liters on model 2 give 7 and nothing is left.
TEST_F(Production, DistillingRuns)
{
    startNewGame();
    defaultDraw = 0.5;  // quiet days
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    const char* noMash = "Du har för lite mäsk för att bränna.";
    const char* noCabbage = "Du har för lite kål.";
    struct Case {
        int model;
        int mash;
        int cabbage;
        int liquor;
        const char* message;  // nullptr: a run
        int liquorAfter;
        int mashAfter;
        int cabbageAfter;
    };
    // Mash is checked before cabbage: 3 liters of mash with no cabbage gets the mash message.
    // Below 4 liters no liter can be made, and cabbage under the model number is refused.
    const Case cases[] = {
        {2, 30, 5, 0, nullptr, 7, 0, 3},       {2, 100, 5, 0, nullptr, 10, 60, 3},
        {1, 20, 1, 0, nullptr, 5, 0, 0},       {1, 21, 1, 0, nullptr, 5, 1, 0},
        {1, 12, 4, 2, nullptr, 5, 0, 3},       {3, 80, 3, 0, nullptr, 20, 0, 0},
        {3, 81, 3, 0, nullptr, 20, 1, 0},      {4, 399, 4, 0, nullptr, 99, 0, 0},
        {4, 1000, 9, 0, nullptr, 100, 600, 5}, {4, 400, 4, 0, nullptr, 100, 0, 0},
        {2, 4, 2, 0, nullptr, 1, 0, 0},        {4, 4, 4, 0, nullptr, 1, 0, 0},
        {1, 3, 0, 0, noMash, 0, 3, 0},         {1, 1, 5, 0, noMash, 0, 1, 5},
        {3, 100, 2, 0, noCabbage, 0, 100, 2},  {1, 100, 0, 0, noCabbage, 0, 100, 0},
        {4, 1000, 3, 0, noCabbage, 0, 1000, 3}, {2, 41, 1, 9, noCabbage, 9, 41, 1},
        // Liquor stops at the largest amount the game can count.
        {4, 500, 4, kMax - 30, nullptr, kMax, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model) + ", " + std::to_string(c.mash) + " l mash, " +
                     std::to_string(c.cabbage) + " kg cabbage");
        currentGame().stillModel = static_cast<std::uint8_t>(c.model);
        currentGame().mash = c.mash;
        currentGame().cabbage = c.cabbage;
        currentGame().liquor = c.liquor;
        // Uses are set to 200 so that the check below can see that a run leaves them as they are.
        currentGame().stillUses = 200;
        // The placeholder "before" shows whether the run rewrote the liquor and mash lines; a
        // refusal leaves them and the day as they were.
        control<QLabel>(kGameScreen, kLiquor)->setText(QStringLiteral("before"));
        control<QLabel>(kGameScreen, kMash)->setText(QStringLiteral("before"));
        // A run uses up the day, so the day number shows whether the run happened.
        const int day = currentGame().day;
        messages.clear();
        click(kGameScreen, kDistilling);
        click(kGameScreen, kDistil);
        EXPECT_EQ(messages, c.message ? QStringList{text(c.message)} : QStringList{});
        EXPECT_EQ(currentGame().liquor, c.liquorAfter);
        EXPECT_EQ(currentGame().mash, c.mashAfter);
        EXPECT_EQ(currentGame().cabbage, c.cabbageAfter);
        EXPECT_EQ(currentGame().stillUses, 200);  // the still does not wear out
        if (c.message) {
            EXPECT_EQ(currentGame().day, day);
            EXPECT_EQ(caption(kGameScreen, kLiquor), QStringLiteral("before"));
            EXPECT_EQ(caption(kGameScreen, kMash), QStringLiteral("before"));
        } else {
            // A successful run moves the game on one day and rewrites the day, liquor and mash
            // captions.
            EXPECT_EQ(currentGame().day, day + 1);
            EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: %1").arg(day + 1));
            EXPECT_EQ(caption(kGameScreen, kLiquor), QString::number(c.liquorAfter));
            EXPECT_EQ(caption(kGameScreen, kMash), QString::number(c.mashAfter));
            EXPECT_TRUE(visible(kGameScreen, kDistil));  // ready for tomorrow's run
        }
    }
}

TEST_F(Production, DistillingWithoutAStillLeftOnScreen)
{
    // The panel was left open when a new game took the still away.
    startNewGame();
    // The still is owned only until the new game below takes it away, so the distilling panel
    // opened here is left showing its Distil button.
    currentGame().stillModel = 1;
    click(kGameScreen, kDistilling);
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityDone);
    ASSERT_EQ(currentGame().stillModel, 0);
    ASSERT_TRUE(visible(kGameScreen, kDistil));

    // With no still and no cabbage, Distil does nothing at all: no message, no mash used, no day
    // gone.
    currentGame().mash = 100;
    currentGame().cabbage = 0;
    click(kGameScreen, kDistil);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(currentGame().mash, 100);
    EXPECT_EQ(currentGame().liquor, 0);
    EXPECT_EQ(currentGame().day, 1);

    // With too little mash, the mash message still appears before anything about the still, and no
    // day passes.
    currentGame().mash = 3;
    click(kGameScreen, kDistil);
    EXPECT_EQ(messages, QStringList{text("Du har för lite mäsk för att bränna.")});
    EXPECT_EQ(currentGame().day, 1);
}

// The whole chain from the starting 7000 kr: a still, one batch's goods, 14 days of fermenting and
// one run that gives the first 5 liters.
TEST_F(Production, FromSevenThousandKronorToTheFirstLiquor)
{
    startNewGame();
    defaultDraw = 0.5;  // quiet days

    click(kGameScreen, kStillShop);
    click(kGameScreen, kBuyStill);
    // The Rostpannan costs 2000 of the 7000 kr.
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("5000"));
    EXPECT_EQ(caption(kGameScreen, kStill), text("Du har en brännare som håller 200 bränningar."));

    click(kGameScreen, kSupplyShop);
    type(kGameScreen, kSugarAmount, QStringLiteral("60"));
    click(kGameScreen, kBuySugar);
    type(kGameScreen, kYeastAmount, QStringLiteral("1"));
    click(kGameScreen, kBuyYeast);
    type(kGameScreen, kCabbageAmount, QStringLiteral("1"));
    click(kGameScreen, kBuyCabbage);
    // 60 hg of sugar at 2 kr, one pack of yeast at 20 kr and 1 kg of cabbage at 20 kr cost 160 kr,
    // leaving 4840.
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("4840"));
    EXPECT_EQ(caption(kGameScreen, kSugarInHand), QStringLiteral("Du har 60 hg socker."));
    EXPECT_EQ(caption(kGameScreen, kYeastInHand), QStringLiteral("Du har 1 paket jäst."));
    EXPECT_EQ(caption(kGameScreen, kCabbageInHand), text("Du har 1 kg kål."));

    click(kGameScreen, kMashRoom);
    EXPECT_EQ(caption(kGameScreen, kPanelInfo), text("Du kan göra 20 liter mäsk."));
    click(kGameScreen, kStartFermentation);
    EXPECT_EQ(items(kGameScreen, kBatchDays), QStringList{QStringLiteral("14")});
    EXPECT_EQ(items(kGameScreen, kBatchLiters), QStringList{QStringLiteral("20")});

    // Nothing to distil while the batch ferments.
    click(kGameScreen, kDistilling);
    EXPECT_EQ(caption(kGameScreen, kPanelInfo), text("Du kan bränna max 5 liter per dag."));
    // The batch is still in the queue, so the mash is 0 and the run is refused without using up
    // the day.
    click(kGameScreen, kDistil);
    // Messages are never cleared in this test, so the still purchase's message comes first; the
    // supply purchases added none.
    EXPECT_EQ(messages, (QStringList{text("Du har köpt en Rostpannan."), text("Du har för lite mäsk för att bränna.")}));
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 1"));

    // Thirteen days leave the batch one day from done, with no mash yet.
    for (int day = 1; day <= 13; ++day) click(kGameScreen, kNextDay);
    EXPECT_EQ(items(kGameScreen, kBatchDays), QStringList{QStringLiteral("1")});
    EXPECT_EQ(caption(kGameScreen, kMash), QStringLiteral("0"));
    // The fourteenth day finishes the batch, empties the queue and moves its 20 liters into the
    // mash, on day 15.
    click(kGameScreen, kNextDay);
    EXPECT_TRUE(items(kGameScreen, kBatchDays).isEmpty());
    EXPECT_EQ(caption(kGameScreen, kMash), QStringLiteral("20"));
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 15"));

    // Model 1 makes 5 liters from all 20 liters of mash and moves the game on to day 16.
    click(kGameScreen, kDistil);
    EXPECT_EQ(caption(kGameScreen, kLiquor), QStringLiteral("5"));
    EXPECT_EQ(caption(kGameScreen, kMash), QStringLiteral("0"));
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 16"));
    // A successful run adds no message.
    EXPECT_EQ(messages.size(), 2);

    // The shop shows what the chain used up.
    click(kGameScreen, kSupplyShop);
    // The sugar, yeast and cabbage bought earlier are all used up, and the money has not changed
    // since the purchases.
    EXPECT_EQ(caption(kGameScreen, kSugarInHand), QStringLiteral("Du har 0 hg socker."));
    EXPECT_EQ(caption(kGameScreen, kYeastInHand), QStringLiteral("Du har 0 paket jäst."));
    EXPECT_EQ(caption(kGameScreen, kCabbageInHand), text("Du har 0 kg kål."));
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("4840"));
}
