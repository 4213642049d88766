// A game's luck comes from its code: every draw from the code, the day, the
// kind of roll and how many of that kind the day has had. So two players of
// one code meet the same bank events and customers on the same days,
// whatever they sold before; a save and a load bring the days they would
// have brought; and scripted draws replace all of it.
#include "rules_fixture.h"

#include "rules/game_code.h"
#include "rules/history.h"
#include "rules/identities.h"
#include "rules/production_rules.h"
#include "player_files/save_file.h"
#include "player_files/saved_game.h"
#include "rules/trade_rules.h"

#include <map>
#include <set>
#include <tuple>

namespace {

using rules::DrawDay;
using rules::GameCode;
using rules::Roll;

const GameCode kCode{rules::kRulesVersion, 5, 0, 4242424242u % GameCode::kLuckValues};

// What happened on which day: the bank roll and rate of every day, the
// customer's days, and the Monday messages of the banks.
struct Days : rules::Display {
    const rules::Game* game = nullptr;
    std::map<std::pair<int, int>, std::pair<int, double>> rolls;  // (year, day) -> bank roll, rate
    std::set<std::pair<int, int>> customers;
    std::map<std::pair<int, int>, QStringList> bankMessages;

    std::pair<int, int> today() const { return {game->year, game->day}; }
    void message(const QString& text) override
    {
        if (text.contains(QStringLiteral("Bank")) || text.contains(QStringLiteral("Buffeln")) ||
            text.contains(QStringLiteral("Smul")))
            bankMessages[today()] << text;
    }
    void openCustomer() override { customers.insert(today()); }
};

// A game of the code, unscripted, with money in all three banks and a
// still, so every bank event shows and liquor can be made.
struct CodedGame {
    rules::Game game;
    Days days;

    explicit CodedGame(const GameCode& code = kCode)
    {
        days.game = &game;
        game.setDisplay(&days);
        rules::startUpDefaults(game);
        rules::newGame(game);
        rules::beginGame(game, QStringLiteral("Snok"));
        rules::playCode(game, code);
        game.neutralBalance = game.smulleBalance = game.mafiaBalance = 5000;
        game.money = 100000;
        game.stillModel = 4;
        game.cabbage = 100000;
    }

    // "nästa dag", keeping the day's bank roll and rate.
    void nextDay()
    {
        rules::nextDay(game);
        keepDay();
    }
    void keepDay() { days.rolls[days.today()] = {game.bankRoll, game.mafiaRate.toDouble()}; }
};

}  // namespace

TEST(Luck, OneCodeBringsTheSameBankEventsAndCustomersWhateverWasSoldBefore)
{
    CodedGame quiet, trader;
    // The trader makes liquor and sells it on the street, to the dealers and
    // on the double chance on many days; the other only lets the days go by.
    trader.game.mash = 1000000;
    trader.game.dealers = 3;
    int traded = 0;
    while (trader.game.year < 2002) {
        const int day = trader.game.day;
        if (day % 3 == 0) {
            rules::doubleChance(trader.game);
            rules::distil(trader.game);  // takes a day
            ++traded;
        } else if (day % 3 == 1) {
            rules::streetSale(trader.game);  // a day, unless the police come
            ++traded;
        } else {
            rules::dealerSale(trader.game);
        }
        if (trader.game.day == day) rules::nextDay(trader.game);
        trader.keepDay();
    }
    while (quiet.game.year < 2002) quiet.nextDay();

    EXPECT_GT(traded, 300);
    EXPECT_GT(trader.game.history.litersSold, 0);
    // The same roll and rate on every day both played, the customer on the
    // same days, the same Monday messages.
    for (const auto& [day, rolls] : trader.days.rolls) {
        ASSERT_TRUE(quiet.days.rolls.contains(day));
        EXPECT_EQ(quiet.days.rolls.at(day), rolls) << day.first << " " << day.second;
    }
    EXPECT_EQ(trader.days.customers, quiet.days.customers);
    EXPECT_EQ(trader.days.bankMessages, quiet.days.bankMessages);
    // Two years hold both kinds of event: the comparison compared something.
    EXPECT_FALSE(quiet.days.customers.empty());
    EXPECT_GE(quiet.days.bankMessages.size(), 10u);
}

TEST(Luck, AStreetSaleOnADaySellsTheSameForAnyoneWhoSellsThatDay)
{
    // One player spends the first days on the double chance and the
    // dealers, the other on nothing; both sell on the street on day 20.
    CodedGame busy, idle;
    busy.game.liquor = idle.game.liquor = 1000;
    busy.game.dealers = 5;
    while (busy.game.day < 20) {
        rules::doubleChance(busy.game);
        busy.game.liquor = 1000;
        rules::dealerSale(busy.game);
        busy.game.liquor = 1000;
        if (busy.game.day < 20) rules::nextDay(busy.game);
    }
    while (idle.game.day < 20) rules::nextDay(idle.game);
    // The same day's second double chance too, once each has had one.
    rules::doubleChance(busy.game);
    rules::doubleChance(idle.game);
    busy.game.liquor = idle.game.liquor = 1000;  // something to sell, won or lost
    rules::streetSale(busy.game);
    rules::streetSale(idle.game);
    EXPECT_EQ(busy.game.streetRoll, idle.game.streetRoll);
    EXPECT_EQ(busy.game.dealerRoll, idle.game.dealerRoll);
    EXPECT_EQ(busy.game.streetLiters, idle.game.streetLiters);
    EXPECT_EQ(1000 - busy.game.liquor, 1000 - idle.game.liquor);
}

TEST(Luck, ASavedGameKeepsItsCodeAndTheDaysAfterTheLoadBringWhatTheyWouldHave)
{
    CodedGame played;
    for (int i = 0; i < 40; ++i) played.nextDay();
    // Draws already made on the day of the save: two double chances.
    played.game.liquor = 10;
    rules::doubleChance(played.game);
    rules::doubleChance(played.game);
    const QByteArray bytes = *player_files::saves::writeSaveFile(player_files::savedGameOf(played.game));

    // On without the save: a third double chance, then sixty days.
    played.game.liquor = 10;
    rules::doubleChance(played.game);
    const std::int32_t thirdChance = played.game.liquor;
    played.days.rolls.clear();
    for (int i = 0; i < 60; ++i) played.nextDay();

    // The save loaded into a game that has known another code and other days.
    CodedGame loaded;
    loaded.game.random.setCode(rules::codeOfChance(2, 3));
    for (int i = 0; i < 100; ++i) loaded.nextDay();
    const std::optional<player_files::saves::SavedGame> saved = player_files::saves::readSavedGame(bytes);
    ASSERT_TRUE(saved && saved->luck);
    player_files::loadSavedGame(loaded.game, *saved);
    EXPECT_EQ(loaded.game.code(), kCode);
    loaded.game.liquor = 10;
    rules::doubleChance(loaded.game);
    EXPECT_EQ(loaded.game.liquor, thirdChance);
    loaded.days.rolls.clear();
    loaded.days.customers.clear();
    for (int i = 0; i < 60; ++i) loaded.nextDay();
    EXPECT_EQ(loaded.days.rolls, played.days.rolls);
}

TEST(Luck, ASavedGameOfTheFirstRulesLoadsWithThemAndPlaysItsOldLuck)
{
    GameCode first = kCode;
    first.rulesVersion = rules::kOldestRulesVersion;
    CodedGame played(first);
    for (int i = 0; i < 30; ++i) played.nextDay();
    played.game.dealers = 0;
    played.game.liquor = 40;
    const QByteArray bytes = *player_files::saves::writeSaveFile(player_files::savedGameOf(played.game));

    // What the first rules do on: a dealer sale with no dealers draws the
    // dealers' two rolls, and the street sale's new dealer is drawn after
    // them from the same kind; then sixty days.
    const auto goOn = [](CodedGame& coded) {
        rules::dealerSale(coded.game);
        const rules::DrawCounts counts = coded.game.random.countsOn(coded.game.today());
        rules::streetSale(coded.game);
        coded.days.rolls.clear();
        for (int i = 0; i < 60; ++i) coded.nextDay();
        return std::tuple{counts, coded.game.dealerRoll, coded.game.streetLiters, coded.game.dealers, coded.days.rolls};
    };
    const auto before = goOn(played);
    EXPECT_EQ(std::get<0>(before)[static_cast<std::size_t>(Roll::Dealers)], 2u);

    CodedGame loaded;  // a game of the current rules
    const std::optional<player_files::saves::SavedGame> saved = player_files::saves::readSavedGame(bytes);
    ASSERT_TRUE(saved && saved->luck);
    player_files::loadSavedGame(loaded.game, *saved);
    EXPECT_EQ(loaded.game.code(), first);
    EXPECT_EQ(goOn(loaded), before);
}

TEST(Luck, EachDrawComesFromTheCodeTheDayTheKindAndTheDaysCount)
{
    const DrawDay day{2001, 40};
    const auto first = [](const GameCode& code, Roll kind, DrawDay on) {
        rules::RandomSource source;
        source.setCode(code);
        return source.draw(kind, on);
    };
    GameCode other = kCode;
    other.luck += 1;
    GameCode longer = kCode;
    longer.years = 3;
    // The same four things give the same draw; any one changed, another.
    EXPECT_EQ(first(kCode, Roll::Customer, day), first(kCode, Roll::Customer, day));
    EXPECT_NE(first(kCode, Roll::Customer, day), first(other, Roll::Customer, day));
    EXPECT_NE(first(kCode, Roll::Customer, day), first(longer, Roll::Customer, day));
    EXPECT_NE(first(kCode, Roll::Customer, day), first(kCode, Roll::Customer, DrawDay{2001, 41}));
    EXPECT_NE(first(kCode, Roll::Customer, day), first(kCode, Roll::Customer, DrawDay{2002, 40}));
    EXPECT_NE(first(kCode, Roll::Customer, day), first(kCode, Roll::Police, day));

    rules::RandomSource source;
    source.setCode(kCode);
    std::vector<double> police;
    for (int i = 0; i < 3; ++i) police.push_back(source.draw(Roll::Police, day));
    // Another kind drawn in between changes nothing of the police's.
    rules::RandomSource mixed;
    mixed.setCode(kCode);
    for (int i = 0; i < 3; ++i) {
        mixed.draw(Roll::DoubleChance, day);
        EXPECT_EQ(mixed.draw(Roll::Police, day), police[static_cast<std::size_t>(i)]);
    }
    EXPECT_NE(police[0], police[1]);
    rules::DrawCounts counts{};
    counts[static_cast<std::size_t>(Roll::Police)] = 3;
    counts[static_cast<std::size_t>(Roll::DoubleChance)] = 3;
    EXPECT_EQ(mixed.countsOn(day), counts);
    // A day the calendar comes back to goes on counting: no draw repeats.
    mixed.draw(Roll::Police, DrawDay{2001, 41});
    EXPECT_NE(mixed.draw(Roll::Police, day), police[0]);
    counts[static_cast<std::size_t>(Roll::Police)] = 4;
    EXPECT_EQ(mixed.countsOn(day), counts);
    // A new code starts every day from nothing.
    mixed.setCode(kCode);
    EXPECT_EQ(mixed.countsOn(day), rules::DrawCounts{});
    EXPECT_EQ(mixed.draw(Roll::Police, day), police[0]);
}

TEST(Luck, ScriptedDrawsReplaceTheCodesLuckWhole)
{
    rules::RandomSource source;
    source.setCode(kCode);
    std::vector<double> script{0.25, 0.75};
    source.setScript([&script]() -> std::optional<double> {
        if (script.empty()) return std::nullopt;
        const double value = script.front();
        script.erase(script.begin());
        return value;
    });
    const DrawDay day{2000, 5};
    EXPECT_EQ(source.draw(Roll::BankRoll, day), 0.25);
    EXPECT_EQ(source.draw(Roll::BankRoll, day), 0.75);
    // Nothing was counted: the code's first draw of the day comes next.
    EXPECT_EQ(source.countsOn(day), rules::DrawCounts{});
    rules::RandomSource plain;
    plain.setCode(kCode);
    EXPECT_EQ(source.draw(Roll::BankRoll, day), plain.draw(Roll::BankRoll, day));
}

TEST_F(Rules, ACodeFixesLengthAndWeekdayAndEmptiesTheQueueWhileAGameOfChanceCarriesThemOn)
{
    struct Case {
        const char* what;
        std::optional<GameCode> code;
        int years;
        QString weekday;
        std::size_t batches;
    };
    const Case cases[] = {
        {"empty box", std::nullopt, 2, QStringLiteral("Torsdag"), 2},
        {"a code from a Saturday", GameCode{rules::kRulesVersion, 3, 5, 77}, 3, QStringLiteral("Lördag"), 0},
        {"the week's code", rules::weekCode({2027, 5}), 1, QStringLiteral("Måndag"), 0},
        {"a code of no weekday", GameCode{rules::kRulesVersion, 5, rules::kNoWeekday, 78}, 5, QString(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The game before ended on a Thursday with two batches fermenting.
        rules::newGame(game);
        game.weekday = QStringLiteral("Torsdag");
        game.queue = {{3, 20}, {9, 40}};
        rules::chooseGameYears(game, 2);
        shown.seen.clear();
        rules::beginGame(game, QStringLiteral("Snok"));
        if (c.code)
            rules::playCode(game, *c.code);
        else
            rules::giveCodeOfChance(game);
        EXPECT_EQ(game.gameYears, c.years);
        EXPECT_EQ(game.weekday, c.weekday);
        EXPECT_EQ(game.queue.size(), c.batches);
        EXPECT_EQ(game.code().years, c.years);
        EXPECT_EQ(game.code().firstWeekday, rules::weekdayNumber(c.weekday));
        if (c.code) {
            EXPECT_EQ(game.code(), *c.code);
            EXPECT_EQ(shown.seen, (QStringList{"weekday", "queue"}));
        }
    }
}

TEST_F(Rules, ALoadedGameWithoutACodeGetsOneOfChanceFromTheWeekdayItBeganOn)
{
    player_files::saves::SavedGame saved;
    saved.record.identity = 2;
    saved.record.playerName = QStringLiteral("Tokhjärnan");
    saved.record.day = 40;  // 39 days after day 1: five weeks and four days
    saved.record.year = 2001;  // and a year of 365 days: 52 weeks and one day
    saved.record.savedWeekday = QStringLiteral("Lördag");
    saved.extension = player_files::saves::SaveExtension{};
    saved.extension->gameYears = 3;
    const GameCode before = game.code();
    player_files::loadSavedGame(game, saved);
    EXPECT_NE(game.code(), before);
    EXPECT_EQ(game.code().years, 3);
    // Saturday less five days (39 + 365 = 404 = 57 weeks and 5 days): Monday.
    EXPECT_EQ(game.code().firstWeekday, 0);
    EXPECT_FALSE(rules::weekOf(game.code()));
}
