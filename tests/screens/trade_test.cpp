// The sales panel (street sale, dealer sale, double chance) and the
// aggressive customer who may turn up at the end of any day.
#include "support/controls.h"
#include "support/harness.h"

#include "rules/game.h"
#include "rules/game_code.h"
#include "ui/kit/services.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace screen;

namespace {

// Message texts compared whole against what the game shows; kNewDealer begins with a space, which
// is part of the text, and comes as a message of its own after the sale's.
const QString kNewDealer = QStringLiteral(" Du har fixat en ny langare.");
const QString kRaid = QStringLiteral("Oj!!! Polisen tar all din sprit.");
const QString kWin = QStringLiteral("Grattis Du vann!!!");
const QString kDeath = QStringLiteral("OTUR!! Du blir huggen till döds av den aggressiva kunden.");
const QString kEscape = QStringLiteral("TUR!! Du sprang ifrån den aggressiva kunden.");

// The day caption's text, checked after each action to see whether a day passed.
QString dayText(int day) { return QStringLiteral("Du är på dag: ") + QString::number(day); }

// The draw for a roll of `value` (r * m + 1), the top value m + 1 included.
double roll(int value, int m) { return value == m + 1 ? (m - 0.25) / m : drawFor(value, m); }

}  // namespace

// Fixture for the sales panel and the customer: its helpers start a game, open the panel and then
// overwrite liquor, money and dealers in currentGame(), so each test sets its stock directly
// instead of playing up to it.
class Trade : public GameTest {
protected:
    // A fresh game with the sales panel open and the given stock in hand.
    void openSales(std::int32_t liquor, std::int32_t money = 7000, std::int16_t dealers = 0)
    {
        // A new game under the current rules, with money 7000 and no dealers unless given.
        startNewGame();
        openSalesWith(liquor, money, dealers);
    }
    // The same in a new game of a code of the rules' version given.
    void openSalesByRules(int version, std::int32_t liquor)
    {
        // Starts from a game code carrying the rules version, so the same cases can run under the
        // oldest and the current rules and show where their draws differ.
        startGameOfCode(rules::codeText(rules::GameCode{version, 5, 0, 1234}));
        openSalesWith(liquor, 7000, 0);
    }
    void openSalesWith(std::int32_t liquor, std::int32_t money, std::int16_t dealers)
    {
        // The panel is opened first and the stock set afterwards, so the next button click works
        // on these values.
        click(kGameScreen, kSales);
        currentGame().liquor = liquor;
        currentGame().money = money;
        currentGame().dealers = dealers;
    }

    // Brings the customer at the end of a "nästa dag".
    void meetTheCustomer()
    {
        // The day-end takes three draws; the two 0.5s are quiet and the third, a 5 of 250, brings
        // the customer once the day has passed.
        draws({0.5, 0.5, drawFor(5, 250)});
        click(kGameScreen, kNextDay);
    }

};

TEST_F(Trade, SalesPanelOpensWithItsOwnTexts)
{
    startNewGame();
    click(kGameScreen, kBankPanel);  // the bank panel shares the three information lines
    click(kGameScreen, kSales);
    EXPECT_EQ(caption(kGameScreen, kPanelTitle), QStringLiteral("S ä l j a  s p r i t"));
    EXPECT_EQ(control(kGameScreen, kPanelPicture)->property("picturePath").toString(), QStringLiteral("bilder\\sprit.gif"));
    EXPECT_EQ(caption(kGameScreen, "Label27"),
              QStringLiteral("Du kan max sälja 15 liter mellan Söndag -Torsdag på Fredag och Lördag kan du sälja max 25liter."));
    EXPECT_EQ(caption(kGameScreen, "Label28"), QStringLiteral("Langarna tar max 5 liter som dom köper för 100kr litern."));
    EXPECT_EQ(caption(kGameScreen, "Label29"),
              QStringLiteral("Dubbel Chansen här har du ca 50 % chans att dubbla antal liter sprit som du har."));
    EXPECT_EQ(caption(kGameScreen, kStreetSale), QStringLiteral("Sälj på stan för 150kr litern"));
    EXPECT_EQ(caption(kGameScreen, kDealerSale), QStringLiteral("Sälj till Langare"));
    EXPECT_EQ(caption(kGameScreen, kDoubleChance), QStringLiteral("Dubbel Chansen"));
    // The sales panel's own controls must show and those of the bank panel, opened just before,
    // must be hidden.
    for (const char* own : {"Command18", "Command19", "Command20", "Label27", "Label28", "Label29", "Image2", "Label12"})
        EXPECT_TRUE(visible(kGameScreen, own)) << own;
    for (const char* other : {"Command22", "Command23", "Command24", "Command17", "List1"})
        EXPECT_FALSE(visible(kGameScreen, other)) << other;
    // Opening the panel takes no draw and no day, and shows no message.
    EXPECT_EQ(drawsTaken, 0);
    EXPECT_EQ(currentGame().day, 1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Trade, StreetSaleOutcomes)
{
    struct Case {
        const char* what;
        int liquor, streetRoll, dealerRoll, liters;
        QStringList messages;
        int liquorAfter, moneyAfter, dealersAfter;
        bool dayPasses;
        bool refused;  // whatever the rolls: drawn for in the first rules only
    };
    // Rolls: street of 15, dealer of 100, liters of 20. Liters sold are the liters roll capped by
    // the stock, at 150 kr each: 12 from 30 leaves 18 and 7000 + 1800 = 8800; a roll of 9 with 5
    // in stock sells 5 for 7750. A dealer roll under 15 adds a dealer. A street roll of 7 is the
    // police: all liquor gone, nothing paid, no day. No liquor is told first, even on a 7. Rolls
    // 16, 101 and 21 are top values m + 1.
    const Case cases[] = {
        {"sells the rolled liters", 30, 3, 50, 12, {"Grattis!! Du har sålt 12 Liter."}, 18, 8800, 2, true, false},
        {"sells all when short", 5, 3, 50, 9, {"Grattis!! Du har sålt 5 Liter."}, 0, 7750, 2, true, false},
        {"sells exactly what is there", 9, 16, 101, 9, {"Grattis!! Du har sålt 9 Liter."}, 0, 8350, 2, true, false},
        {"sells at most 21 liters", 100, 1, 15, 21, {"Grattis!! Du har sålt 21 Liter."}, 79, 10150, 2, true, false},
        {"a dealer below 15", 30, 3, 14, 12, {"Grattis!! Du har sålt 12 Liter.", kNewDealer}, 18, 8800, 3, true, false},
        {"the smallest rolls", 30, 1, 1, 1, {"Grattis!! Du har sålt 1 Liter.", kNewDealer}, 29, 7150, 3, true, false},
        {"the police", 40, 7, 1, 12, {kRaid}, 0, 7000, 2, false, false},
        {"no liquor", 0, 3, 1, 12, {"Du har ingen sprit!!!"}, 0, 7000, 2, false, true},
        {"no liquor beats the police", 0, 7, 1, 12, {"Du har ingen sprit!!!"}, 0, 7000, 2, false, true},
    };
    // Quiet defaults for the three draws of each day a sale passes.
    defaultDraw = 0.5;  // quiet days
    // Same cases under the oldest and the current rules; the outcomes match, only the draws taken
    // for a refusal differ.
    for (int version : {rules::kOldestRulesVersion, rules::kRulesVersion}) {
        // One game per rules version; each case resets liquor, money, dealers and the day, so
        // cases do not depend on each other.
        openSalesByRules(version, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", rules of version " + std::to_string(version));
            currentGame().liquor = c.liquor;
            currentGame().money = 7000;
            currentGame().dealers = 2;
            currentGame().day = 42;
            messages.clear();
            drawsTaken = 0;
            // Under rules before kNoDrawsForNothing a refusal still takes its three rolls; later
            // rules take none.
            const bool drawn = !c.refused || version < rules::kNoDrawsForNothing;
            if (drawn) draws({roll(c.streetRoll, 15), roll(c.dealerRoll, 100), roll(c.liters, 20)});
            click(kGameScreen, kStreetSale);
            EXPECT_EQ(messages, c.messages);
            EXPECT_EQ(currentGame().liquor, c.liquorAfter);
            EXPECT_EQ(currentGame().money, c.moneyAfter);
            EXPECT_EQ(currentGame().dealers, c.dealersAfter);
            EXPECT_EQ(currentGame().day, c.dayPasses ? 43 : 42);
            EXPECT_EQ(caption(kGameScreen, kDay), dayText(currentGame().day));
            // Three rolls for the sale when drawn, and three more for a day that passes.
            EXPECT_EQ(drawsTaken, (drawn ? 3 : 0) + (c.dayPasses ? 3 : 0));
            // The liquor caption is checked only where there was stock; money and dealers only
            // where the day passed.
            if (c.liquor > 0) {
                EXPECT_EQ(caption(kGameScreen, kLiquor), QString::number(c.liquorAfter));
            }
            if (c.dayPasses) {
                EXPECT_EQ(caption(kGameScreen, kMoney), QString::number(c.moneyAfter));
                EXPECT_EQ(caption(kGameScreen, kDealers), QString::number(c.dealersAfter));
            }
        }
    }
}

TEST_F(Trade, DealerSaleOutcomes)
{
    struct Case {
        const char* what;
        int dealers, liquor, money, streetRoll, dealerRoll;
        QStringList messages;
        int liquorAfter, moneyAfter, dealersAfter;
        bool dayPasses;
    };
    const QString oj = QStringLiteral("Oj!! Du mister all sprit plus hälften av alla pengarn.");
    const QString problem = QStringLiteral("Problem!! Du mister all sprit plus hälften av alla pengarn.");
    const QString sold15 = QStringLiteral("Grattis Du har sålt 15 liter sprit.");
    // Rolls: street of 40, dealer of 100. Each dealer takes up to 5 liters at 100 kr: 3 dealers
    // with 40 liters sell 15, leaving 25 and 7000 + 1500 = 8500; 7 liters sell all 7 for 7700,
    // with other wording. A street roll of 1 loses all liquor and half the money, 7001 giving
    // 3500; at 99 and 100 dealers that loss is told as Problem, and at 100 dealers a 4 loses while
    // a 5 sells. A dealer roll under 5 adds a dealer. No liquor is told before no dealers.
    const Case cases[] = {
        {"no dealers", 0, 10, 7000, 20, 50, {"Du känner ingen langare."}, 10, 7000, 0, false},
        {"no liquor", 3, 0, 7000, 1, 50, {"Du har ingen sprit att sälja"}, 0, 7000, 3, false},
        {"neither", 0, 0, 7000, 20, 50, {"Du har ingen sprit att sälja"}, 0, 7000, 0, false},
        {"each dealer takes 5", 3, 40, 7000, 20, 50, {sold15}, 25, 8500, 3, true},
        {"exactly what they want", 3, 15, 7000, 20, 50, {sold15}, 0, 8500, 3, true},
        {"all when short", 3, 7, 7000, 20, 50, {"Du har sålt 7 liter sprit"}, 0, 7700, 3, true},
        {"the roll of 2 sells", 3, 40, 7000, 2, 50, {sold15}, 25, 8500, 3, true},
        {"the failed deal", 3, 10, 7001, 1, 50, {oj}, 0, 3500, 3, true},
        {"failed deal at 98 dealers", 98, 10, 7001, 1, 1, {oj}, 0, 3500, 98, true},
        {"failed deal at 99 dealers", 99, 10, 7001, 1, 1, {problem}, 0, 3500, 99, true},
        {"99 dealers sell at 4", 99, 1000, 0, 4, 50, {"Grattis Du har sålt 495 liter sprit."}, 505, 49500, 99, true},
        {"100 dealers fail at 4", 100, 1000, 7001, 4, 50, {problem}, 0, 3500, 100, true},
        {"100 dealers sell at 5", 100, 1000, 0, 5, 50, {"Grattis Du har sålt 500 liter sprit."}, 500, 50000, 100, true},
        {"a dealer below 5", 3, 40, 7000, 20, 4, {sold15, kNewDealer}, 25, 8500, 4, true},
        {"no dealer at 5", 3, 40, 7000, 41, 5, {sold15}, 25, 8500, 3, true},
        {"66 dealers", 66, 400, 0, 20, 50, {"Grattis Du har sålt 330 liter sprit."}, 70, 33000, 66, true},
        {"7000 dealers", 7000, 40000, 0, 20, 50, {"Grattis Du har sålt 35000 liter sprit."}, 5000, 3500000, 7000, true},
    };
    // Quiet defaults for the three draws of each day a sale passes.
    defaultDraw = 0.5;
    for (int version : {rules::kOldestRulesVersion, rules::kRulesVersion}) {
        openSalesByRules(version, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", rules of version " + std::to_string(version));
            currentGame().dealers = c.dealers;
            currentGame().liquor = c.liquor;
            currentGame().money = c.money;
            currentGame().day = 42;
            messages.clear();
            drawsTaken = 0;
            // What takes no day here is a refusal: drawn for in the first rules only.
            const bool drawn = c.dayPasses || version < rules::kNoDrawsForNothing;
            // Two rolls for the sale, taken only when drawn; a day that passes takes three more,
            // counted below.
            if (drawn) draws({roll(c.streetRoll, 40), roll(c.dealerRoll, 100)});
            click(kGameScreen, kDealerSale);
            EXPECT_EQ(messages, c.messages);
            EXPECT_EQ(currentGame().liquor, c.liquorAfter);
            EXPECT_EQ(currentGame().money, c.moneyAfter);
            EXPECT_EQ(currentGame().dealers, c.dealersAfter);
            EXPECT_EQ(currentGame().day, c.dayPasses ? 43 : 42);
            EXPECT_EQ(drawsTaken, (drawn ? 2 : 0) + (c.dayPasses ? 3 : 0));
            if (c.dayPasses) {
                // Captions are checked only after a day passed; after a refusal they are not
                // compared.
                EXPECT_EQ(caption(kGameScreen, kLiquor), QString::number(c.liquorAfter));
                EXPECT_EQ(caption(kGameScreen, kMoney), QString::number(c.moneyAfter));
                EXPECT_EQ(caption(kGameScreen, kDay), dayText(43));
            }
        }
    }
}

TEST_F(Trade, DoubleChanceOutcomes)
{
    struct Case {
        const char* what;
        int liquor, roll;
        QString message;
        int liquorAfter;
    };
    // A roll of 1 to 5 of 10 doubles the liquor and 6 up to the top value 11 loses it all, so 12
    // liters become 24 or 0; with no liquor nothing is bet and nothing changes.
    const Case cases[] = {
        {"won at 5", 12, 5, kWin, 24},
        {"won at 1", 12, 1, kWin, 24},
        {"lost at 6", 12, 6, QStringLiteral("Loser!!!!"), 0},
        {"lost at 11", 12, 11, QStringLiteral("Loser!!!!"), 0},
        {"nothing to bet", 0, 3, QStringLiteral("Du har ingen sprit att satsa."), 0},
    };
    QString label8AtMessage;
    // Records the liquor caption at the moment each message is shown, to check whether the caption
    // was written before the message.
    onMessage = [&](const QString&) { label8AtMessage = caption(kGameScreen, kLiquor); };
    useRealDraws(false);
    for (int version : {rules::kOldestRulesVersion, rules::kRulesVersion}) {
        openSalesByRules(version, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", rules of version " + std::to_string(version));
            currentGame().liquor = c.liquor;
            // A marker in Label8, so a caption still reading "before" at the message shows it had
            // not yet been written.
            form(kGameScreen)->findChild<QLabel*>("Label8")->setText(QStringLiteral("before"));
            messages.clear();
            drawsTaken = 0;
            // Nothing to bet is drawn for in the first rules only.
            const bool drawn = c.liquor > 0 || version < rules::kNoDrawsForNothing;
            if (drawn) draws({roll(c.roll, 10)});
            click(kGameScreen, kDoubleChance);
            EXPECT_EQ(messages, QStringList{c.message});
            EXPECT_EQ(label8AtMessage, QStringLiteral("before"));  // the label is written last
            EXPECT_EQ(currentGame().liquor, c.liquorAfter);
            EXPECT_EQ(caption(kGameScreen, kLiquor), QString::number(c.liquorAfter));
            EXPECT_EQ(drawsTaken, drawn ? 1 : 0);  // no day passes
        }
    }

    // Two wins on the same day.
    currentGame().liquor = 12;
    // Rolls 2 and 3 both win: 12 doubles to 24 and then 48, and the day stays at 1 as the double
    // chance takes no day.
    draws({drawFor(2, 10), drawFor(3, 10)});
    click(kGameScreen, kDoubleChance);
    click(kGameScreen, kDoubleChance);
    EXPECT_EQ(currentGame().liquor, 48);
    EXPECT_EQ(currentGame().day, 1);
    EXPECT_EQ(caption(kGameScreen, kDay), dayText(1));
}

TEST_F(Trade, SumsStopAtTheirFieldsLimits)
{
    // Money and liquor are checked against the 32-bit top and dealers against 32767; each sum must
    // stop there instead of passing it.
    constexpr std::int32_t maxI32 = std::numeric_limits<std::int32_t>::max();
    openSales(0);
    defaultDraw = 0.5;

    // Street sale with money near the top and the last possible dealer.
    currentGame().liquor = 30;
    // 100 below the top plus 12 liters at 150 kr (1800) would pass it, so money stops at maxI32;
    // the dealer roll of 1 would add a dealer, but 32767 is already the top.
    currentGame().money = maxI32 - 100;
    currentGame().dealers = 32767;
    draws({drawFor(3, 15), drawFor(1, 100), drawFor(12, 20)});
    click(kGameScreen, kStreetSale);
    EXPECT_EQ(currentGame().money, maxI32);
    EXPECT_EQ(currentGame().dealers, 32767);
    EXPECT_EQ(currentGame().liquor, 18);
    EXPECT_EQ(caption(kGameScreen, kDealers), QStringLiteral("32767"));

    // Dealer sale by the largest network there can be.
    currentGame().liquor = 200000;
    currentGame().money = maxI32 - 1000;
    draws({drawFor(20, 40), drawFor(1, 100)});
    click(kGameScreen, kDealerSale);
    // 32767 dealers at 5 liters each sell 163835 liters; 163835 × 100 kr on top of maxI32 − 1000
    // stops at maxI32. The sale's message is second to last, as one more message follows it.
    EXPECT_EQ(messages.at(messages.size() - 2), QStringLiteral("Grattis Du har sålt 163835 liter sprit."));
    EXPECT_EQ(currentGame().liquor, 200000 - 163835);
    EXPECT_EQ(currentGame().money, maxI32);
    EXPECT_EQ(currentGame().dealers, 32767);

    // Doubling past the range.
    currentGame().liquor = 1073741824;
    // 1073741824 doubled is 2147483648, one past maxI32, so the liquor stops at maxI32.
    draws({drawFor(1, 10)});
    click(kGameScreen, kDoubleChance);
    EXPECT_EQ(currentGame().liquor, maxI32);
    EXPECT_EQ(caption(kGameScreen, kLiquor), QString::number(maxI32));
}

TEST_F(Trade, TheCustomerComesOnARollOfFive)
{
    // r strictly between 0.014 and 0.018.
    const std::pair<double, bool> cases[] = {{0.0139, false}, {0.0141, true}, {0.0179, true},
                                             {0.0181, false}, {0.5, false}};
    startNewGame();
    // The third day-end draw decides the customer: r × 250 + 1 gives 4.525 at 0.0141 and 5.475 at
    // 0.0179, both within half of 5, while 0.0139 and 0.0181 fall just outside.
    for (const auto& [r, comes] : cases) {
        SCOPED_TRACE(r);
        draws({0.5, 0.5, r});
        click(kGameScreen, kNextDay);
        QWidget* dialog = form(kCustomer);
        EXPECT_EQ(dialog && dialog->isVisible(), comes);
        // While the customer's dialog is up, the game screen is disabled.
        EXPECT_EQ(form(kGameScreen)->isEnabled(), !comes);
        // Giving the money closes the dialog and enables the game screen again for the next case.
        if (comes) click(kCustomer, kCustomerGive);
    }
}

TEST_F(Trade, TheCustomerAfterAStreetSaleLocksTheGameScreenOnly)
{
    openSales(30);
    click(kGameScreen, kGameAbout);  // the About box is open behind the game screen
    // Three rolls for the street sale (12 liters sold), then the three of the day it passes, the
    // last one bringing the customer.
    draws({drawFor(3, 15), drawFor(50, 100), drawFor(12, 20), 0.5, 0.5, drawFor(5, 250)});
    click(kGameScreen, kStreetSale);
    EXPECT_EQ(messages, QStringList{"Grattis!! Du har sålt 12 Liter."});
    EXPECT_EQ(currentGame().day, 2);

    QWidget* dialog = form(kCustomer);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The dialog has no parent and no close, minimise or maximise buttons, so it is left only
    // through its two answers.
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Fara"));
    EXPECT_FALSE(dialog->windowFlags().testAnyFlags(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(dialog->size(), QSize(384, 170));
    EXPECT_EQ(control(kCustomer, kCustomerPicture)->property("picturePath").toString(), QStringLiteral(":/assets/customer.png"));
    EXPECT_EQ(control(kCustomer, kCustomerPicture)->geometry(), QRect(8, 8, 100, 152));
    EXPECT_FALSE(control<QLabel>(kCustomer, kCustomerPicture)->pixmap().isNull());
    EXPECT_EQ(caption(kCustomer, "Label1"),
              QStringLiteral("En aggressiv kund kommer fram till dig och kräver alla pengar du har på dig."));
    EXPECT_EQ(caption(kCustomer, kCustomerGive), QStringLiteral("Ge bort pengarna."));
    EXPECT_EQ(caption(kCustomer, kCustomerRun), QStringLiteral("Springa!!!"));

    // The game screen is locked; the customer's dialog and the About box are not.
    EXPECT_FALSE(form(kGameScreen)->isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_TRUE(form(kAbout)->isEnabled());
    // The click goes straight to the button; the disabled screen lets no day pass, so the day
    // stays 2.
    control<QPushButton>(kGameScreen, kNextDay)->click();  // ignored
    EXPECT_EQ(currentGame().day, 2);
    // The About box behind stays usable and closes as usual.
    click(kAbout, kAboutBack);
    EXPECT_FALSE(form(kAbout)->isVisible());
}

TEST_F(Trade, GivingTheMoneyAwayKeepsTheBanks)
{
    struct Case { int money; QString message; };
    const Case cases[] = {
        {1200, QStringLiteral("Du ger bort 1200 till den skabbiga kunden.")},
        {0, QStringLiteral("Du ger bort 0 till den skabbiga kunden.")},
    };
    startNewGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        currentGame().money = c.money;
        // A balance in the neutral bank, which giving the money away must leave as it was.
        currentGame().neutralBalance = 5000;
        meetTheCustomer();
        messages.clear();
        click(kCustomer, kCustomerGive);
        // Even 0 kr is told as given away.
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(currentGame().money, 0);
        EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("0"));
        EXPECT_EQ(currentGame().neutralBalance, 5000);
        EXPECT_TRUE(form(kGameScreen)->isEnabled());
        EXPECT_TRUE(form(kGameScreen)->isVisible());
        EXPECT_FALSE(form(kCustomer)->isVisible());
    }
}

TEST_F(Trade, RunningEscapesOnAnyRollButFive)
{
    startNewGame();
    // Values 1, 4, 6 and the top value 11 of 10 all escape; a 5 kills, as the death test shows.
    for (int value : {1, 4, 6, 11}) {
        SCOPED_TRACE(value);
        currentGame().money = 1200;
        meetTheCustomer();
        messages.clear();
        draws({roll(value, 10)});
        click(kCustomer, kCustomerRun);
        EXPECT_EQ(messages, QStringList{kEscape});
        // Escaping keeps the money.
        EXPECT_EQ(currentGame().money, 1200);
        EXPECT_TRUE(form(kGameScreen)->isEnabled());
        EXPECT_TRUE(form(kGameScreen)->isVisible());
        EXPECT_FALSE(form(kCustomer)->isVisible());
    }
}

TEST_F(Trade, DeathSendsThePlayerToTheMainMenu)
{
    startNewGame();
    currentGame().money = 1200;
    meetTheCustomer();
    draws({drawFor(5, 10)});
    click(kCustomer, kCustomerRun);
    EXPECT_EQ(messages, QStringList{kDeath});
    EXPECT_FALSE(form(kCustomer)->isVisible());
    EXPECT_FALSE(form(kGameScreen)->isVisible());
    EXPECT_TRUE(form(kGameScreen)->isEnabled());
    EXPECT_TRUE(form(kMainMenu)->isVisible());
    // The lost game cannot be continued from the main menu.
    EXPECT_FALSE(enabled(kMainMenu, kMenuContinue));
    EXPECT_EQ(currentGame().money, 1200);  // the game is lost, not reset

    // A new game is played on a usable game screen.
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityDone);
    EXPECT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_TRUE(form(kGameScreen)->isEnabled());
    click(kGameScreen, kToMainMenu);
    // Leaving a game that is still running enables Continue again.
    EXPECT_TRUE(enabled(kMainMenu, kMenuContinue));
}

TEST_F(Trade, TheCustomerOnTheLastDayMeetsTheEndScreen)
{
    startNewGame();
    // On day 365 the next day ends the game, and the customer then appears over the end screen.
    currentGame().year = 2004;
    currentGame().day = 365;
    meetTheCustomer();
    EXPECT_TRUE(form(kEndScreen)->isVisible());
    EXPECT_FALSE(form(kGameScreen)->isVisible());
    EXPECT_TRUE(form(kCustomer)->isVisible());
    // Giving the money enables the game screen again, but the end screen stays, as the game is
    // over.
    click(kCustomer, kCustomerGive);
    EXPECT_TRUE(form(kGameScreen)->isEnabled());
    EXPECT_FALSE(form(kGameScreen)->isVisible());
    EXPECT_TRUE(form(kEndScreen)->isVisible());
}

// The rates of the rare outcomes, with the real generator, are measured on
// the rules alone (tests/rules/trade_rules_test.cpp).
