// Game codes through the windows: the identity screen's code box and
// "Veckans spel", the code on the game screen, the end screen's "Spela samma
// år igen", Topplista's entries played again, the games of the week's list,
// a saved game's luck, and --kod.
#include "support/controls.h"
#include "support/files.h"
#include "support/harness.h"

#include "rules/game.h"
#include "rules/game_code.h"
#include "player_files/highscores.h"
#include "ui/command_line.h"
#include "ui/highscore_window.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

using namespace test_files;
using namespace screen;

namespace {

using rules::GameCode;

// Tests of game codes driven through the windows: codes typed or offered on the command line set
// the game's length and first weekday, unplayable codes are refused with a message, and "Veckans
// spel" fills in the code of the current UTC ISO week. The end screen, Topplista entries and saved
// games replay or keep a code, and a saved game also keeps its draws. The Codes fixture adds two
// paths: leaving a game that has a Thursday weekday and a queue, and ending a one-year game on its
// last day. The expected weekdays fit index 0 as Måndag, so kSaturdayTwoYears, with weekday 5,
// opens on Lördag.
const GameCode kSaturdayTwoYears{rules::kRulesVersion, 2, 5, 555555};

// In the expected texts a code has eleven characters: five, a dash at index 5, then five.
QString codeOf(const GameCode& code) { return rules::codeText(code); }

}  // namespace

class Codes : public GameTest {
public:
    // A game left on a Thursday with two batches fermenting, then "Gå till
    // Huvudmeny" and "Nytt spel": the identity screen of the next game.
    void toANewGameAfterAnother()
    {
        // The weekday and queue are set so that tests can see whether the next game carries them
        // on or replaces them with a code's own.
        startNewGame();
        currentGame().weekday = QStringLiteral("Torsdag");
        currentGame().queue = {{3, 20}, {9, 40}};
        click(kGameScreen, kToMainMenu);
        click(kMainMenu, kMenuNewGame);
        ASSERT_TRUE(form(kIdentityScreen)->isVisible());
    }

    // A one-year game on its last day: "nästa dag" ends it.
    void endTheGame()
    {
        // Quiet draws keep a customer window from opening. Day 365 of the one-year game makes this
        // click its last advance.
        defaultDraw = 0.5;  // quiet days
        currentGame().day = 365;
        click(kGameScreen, kNextDay);
        ASSERT_NE(form(kEndScreen), nullptr);
        ASSERT_TRUE(form(kEndScreen)->isVisible());
    }
};

TEST_F(Codes, ATypedCodeSetsTheLengthAndPlaysFromItsWeekdayWithAnEmptyQueue)
{
    toANewGameAfterAnother();
    // A code typed in lower case and without its dash is still read, and the length follows it at
    // once.
    type(kIdentityScreen, kCodeBox, codeOf(kSaturdayTwoYears).toLower().remove(u'-'));
    EXPECT_EQ(caption(kIdentityScreen, kLengthChosen), QStringLiteral("2år"));
    EXPECT_EQ(currentGame().gameYears, 2);
    click(kIdentityScreen, kIdentityDone);

    ASSERT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_TRUE(messages.isEmpty());
    // The code's weekday 5 replaces the Torsdag left by the previous game, and the queue is
    // emptied, so the game starts fresh on day 1 with 7000.
    EXPECT_EQ(currentGame().code(), kSaturdayTwoYears);
    EXPECT_EQ(caption(kGameScreen, kGameCode), QStringLiteral("Spelkod: ") + codeOf(kSaturdayTwoYears));
    EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Lördag"));
    EXPECT_EQ(currentGame().weekday, QStringLiteral("Lördag"));
    EXPECT_TRUE(currentGame().queue.empty());
    EXPECT_TRUE(items(kGameScreen, kBatchDays).isEmpty());
    EXPECT_EQ(currentGame().gameYears, 2);
    EXPECT_EQ(currentGame().day, 1);
    EXPECT_EQ(currentGame().money, 7000);
}

TEST_F(Codes, AnEmptyBoxCarriesTheWeekdayAndQueueOnAndItsCodeRecordsThem)
{
    toANewGameAfterAnother();
    // With the box empty the game keeps Torsdag and both batches. Its code records weekday 3 and,
    // since it is not a week's code, weekOf gives nothing.
    click(kIdentityScreen, kOneYear);  // one year
    click(kIdentityScreen, kIdentityDone);
    ASSERT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_EQ(currentGame().weekday, QStringLiteral("Torsdag"));
    EXPECT_EQ(currentGame().queue.size(), 2u);
    const GameCode code = currentGame().code();
    EXPECT_EQ(code.years, 1);
    EXPECT_EQ(code.firstWeekday, 3);
    EXPECT_FALSE(rules::weekOf(code));
    EXPECT_EQ(caption(kGameScreen, kGameCode), QStringLiteral("Spelkod: ") + codeOf(code));
}

TEST_F(Codes, ACodeThatCannotBePlayedIsRefusedAndThePlayerStays)
{
    const QString good = codeOf(kSaturdayTwoYears);
    GameCode later = kSaturdayTwoYears;
    later.rulesVersion += 1;
    struct Case {
        const char* what;
        QString typed;
        QString told;
    };
    // good.left(10) plus a changed character is still eleven characters long, but its last
    // character is wrong. good.left(8) is seven code characters and the dash, so the message
    // counts 7. The ISO year 2025 has only 52 weeks, so a code for its week 53 fails the check.
    const Case cases[] = {
        {"one character wrong", good.left(10) + (good.back() == u'2' ? u'3' : u'2'),
         QStringLiteral("Spelkoden stämmer inte. Se efter att den är rätt skriven.")},
        {"an O for a zero", QStringLiteral("3O") + good.mid(2),
         QStringLiteral("Tecknet O finns inte i spelkoder. De har siffrorna 2 till 9 och bokstäverna A till Z utom I, L och O.")},
        {"too short", good.left(8), QStringLiteral("En spelkod har 10 tecken, den här har 7. Se efter att den är rätt skriven.")},
        {"other rules", codeOf(later),
         QStringLiteral("Spelkoden är gjord för en annan version av spelets regler och kan inte spelas i den här versionen.")},
        {"a week's code for a week that never comes", codeOf(rules::weekCode({2025, 53})),
         QStringLiteral("Spelkoden stämmer inte. Se efter att den är rätt skriven.")},
    };
    start();
    click(kMainMenu, kMenuNewGame);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        type(kIdentityScreen, kCodeBox, c.typed);
        click(kIdentityScreen, kIdentityDone);
        EXPECT_EQ(messages, QStringList{c.told});
        EXPECT_TRUE(form(kIdentityScreen)->isVisible());
        EXPECT_FALSE(form(kGameScreen)->isVisible());
        EXPECT_FALSE(currentGame().inProgress);
        // After a refusal the box keeps the typed text so that it can be corrected.
        EXPECT_EQ(caption(kIdentityScreen, kCodeBox), c.typed);  // kept to be mended
    }
}

TEST_F(Codes, ALengthButtonOfAnotherLengthEmptiesTheBox)
{
    start();
    click(kMainMenu, kMenuNewGame);
    const QString code = codeOf(kSaturdayTwoYears);
    type(kIdentityScreen, kCodeBox, code);
    // Clicking the code's own length leaves the code in place, while any other length removes it.
    click(kIdentityScreen, kTwoYears);  // its own length: the code stays
    EXPECT_EQ(caption(kIdentityScreen, kCodeBox), code);
    click(kIdentityScreen, kFiveYears);  // five years: a game of chance
    EXPECT_EQ(caption(kIdentityScreen, kCodeBox), QString());
    EXPECT_EQ(caption(kIdentityScreen, kLengthChosen), QStringLiteral("5år"));
    EXPECT_EQ(currentGame().gameYears, 5);
    // A new game starts with an empty box.
    type(kIdentityScreen, kCodeBox, code);
    click(kIdentityScreen, kIdentityDone);
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    EXPECT_EQ(caption(kIdentityScreen, kCodeBox), QString());
    EXPECT_EQ(caption(kIdentityScreen, kLengthChosen), QStringLiteral("5år"));
}

TEST_F(Codes, VeckansSpelFillsInThisWeeksCode)
{
    start();
    click(kMainMenu, kMenuNewGame);
    EXPECT_EQ(caption(kIdentityScreen, kWeekGame), QStringLiteral("Veckans spel"));
    EXPECT_EQ(caption(kIdentityScreen, "Label5"), QStringLiteral("Spelkod:"));
    // The test sets the clock the game reads. 2027-02-03 is the Wednesday of ISO week 5.
    now = QDateTime(QDate(2027, 2, 3), QTime(12, 0), Qt::UTC);
    click(kIdentityScreen, kWeekGame);
    const GameCode week = rules::weekCode({2027, 5});
    EXPECT_EQ(caption(kIdentityScreen, kCodeBox), codeOf(week));
    EXPECT_EQ(caption(kIdentityScreen, kLengthChosen), QStringLiteral("1år"));
    // Enter in the box is "Klar".
    QTest::keyClick(control(kIdentityScreen, kCodeBox), Qt::Key_Return);
    processEvents();
    ASSERT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_EQ(currentGame().code(), week);
    // A week's code is for one year and begins on Måndag.
    EXPECT_EQ(currentGame().weekday, QStringLiteral("Måndag"));
}

TEST_F(Codes, VeckansSpelIsTheWeekInUtcAndTellsWhenTheNextBeginsInThePlayersTime)
{
    // Sunday afternoon in UTC is Monday in Kiritimati and still Sunday
    // morning in Honolulu; the first hour of Monday in UTC is Sunday evening
    // in Honolulu. Each moment gives one week, everywhere.
    struct Place {
        const char* what;
        const char* tz;  // as the system's TZ says it
        QString nextWeekFromSunday;
        QString nextWeekFromMonday;
    };
    // POSIX TZ strings invert the sign, so "<+14>-14" is UTC+14. Week 1 of 2027 begins 2027-01-04
    // 00:00 UTC, which is 14:00 Monday at UTC+14 and 14:00 on Sunday 2027-01-03 at UTC−10.
    const Place places[] = {
        {"Kiritimati", "<+14>-14", QStringLiteral("måndag 2027-01-04 kl. 14:00"), QStringLiteral("måndag 2027-01-11 kl. 14:00")},
        {"Stockholm in winter", "<+01>-1", QStringLiteral("måndag 2027-01-04 kl. 01:00"),
         QStringLiteral("måndag 2027-01-11 kl. 01:00")},
        {"UTC", "UTC0", QStringLiteral("måndag 2027-01-04 kl. 00:00"), QStringLiteral("måndag 2027-01-11 kl. 00:00")},
        {"Honolulu", "<-10>10", QStringLiteral("söndag 2027-01-03 kl. 14:00"), QStringLiteral("söndag 2027-01-10 kl. 14:00")},
    };
    // The TZ value is saved here and restored after the loop, so later tests run in the zone they
    // started with.
    const QByteArray tzBefore = qgetenv("TZ");
    start();
    click(kMainMenu, kMenuNewGame);
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        qputenv("TZ", p.tz);
        // Sunday 16:30 UTC on 2027-01-03 is still ISO week 53 of 2026, even where the local time
        // is already Monday.
        now = QDateTime(QDate(2027, 1, 3), QTime(16, 30), Qt::UTC);
        click(kIdentityScreen, kWeekGame);
        EXPECT_EQ(caption(kIdentityScreen, kCodeBox), codeOf(rules::weekCode({2026, 53})));
        EXPECT_EQ(caption(kIdentityScreen, kWeekNote),
                  QStringLiteral("Veckans spel är vecka 53 av 2026.\nNästa vecka börjar ") + p.nextWeekFromSunday + u'.');
        // 00:30 UTC on Monday is week 1 of 2027, even where the local time is still Sunday.
        now = QDateTime(QDate(2027, 1, 4), QTime(0, 30), Qt::UTC);
        click(kIdentityScreen, kWeekGame);
        EXPECT_EQ(caption(kIdentityScreen, kCodeBox), codeOf(rules::weekCode({2027, 1})));
        EXPECT_EQ(caption(kIdentityScreen, kWeekNote),
                  QStringLiteral("Veckans spel är vecka 1 av 2027.\nNästa vecka börjar ") + p.nextWeekFromMonday + u'.');
    }
    if (tzBefore.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", tzBefore);
    // The line is there before the button is pressed, on every new game.
    click(kIdentityScreen, kIdentityDone);
    now = QDateTime(QDate(2027, 2, 3), QTime(12, 0), Qt::UTC);
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    // The week note is filled in when the identity screen opens, before the button is pressed, and
    // it follows the clock at the time the screen opens.
    EXPECT_TRUE(caption(kIdentityScreen, kWeekNote).startsWith(QStringLiteral("Veckans spel är vecka 5 av 2027.\n")));
    EXPECT_FALSE(control<QLabel>(kIdentityScreen, kWeekNote)->isHidden());
}

TEST_F(Codes, ACodeIsReadWithTheDashesPeopleTypeAndOneOfTheFirstRulesPlaysByThem)
{
    // A code made under the oldest rules version must still be read and played.
    const GameCode first{rules::kOldestRulesVersion, 3, 6, 4711};
    struct Case {
        const char* what;
        GameCode code;
        QChar dash;
    };
    const Case cases[] = {
        {"an en dash", kSaturdayTwoYears, QChar(0x2013)},
        {"an em dash", kSaturdayTwoYears, QChar(0x2014)},
        {"a minus sign", kSaturdayTwoYears, QChar(0x2212)},
        {"a code of the first rules", first, u'-'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        QString typed = codeOf(c.code);
        // Index 5 is the dash between the two halves. Each case puts another dash-like character
        // there.
        typed[5] = c.dash;
        startGameOfCode(typed);
        EXPECT_TRUE(messages.isEmpty());
        ASSERT_TRUE(form(kGameScreen)->isVisible());
        EXPECT_EQ(currentGame().code(), c.code);
        EXPECT_EQ(caption(kGameScreen, kGameCode), QStringLiteral("Spelkod: ") + codeOf(c.code));
    }
}

TEST_F(Codes, TheEndScreenPlaysTheSameYearAgain)
{
    start();
    click(kMainMenu, kMenuNewGame);
    // Pressing "next" once chooses Tokhjärnan, identity 2.
    click(kIdentityScreen, kIdentityNext);  // Tokhjärnan
    type(kIdentityScreen, kCodeBox, codeOf(GameCode{rules::kRulesVersion, 1, 2, 99}));
    click(kIdentityScreen, kIdentityDone);
    const GameCode code = currentGame().code();
    currentGame().money = 12345;
    // The game ends on a Söndag, but the replay must start from the code's weekday 2, Onsdag.
    currentGame().weekday = QStringLiteral("Söndag");
    endTheGame();
    EXPECT_EQ(caption(kEndScreen, kEndCode), QStringLiteral("Spelkod: ") + codeOf(code));
    EXPECT_EQ(caption(kEndScreen, kEndPlayAgain), QStringLiteral("Spela samma år igen"));

    // Replaying keeps the player's identity, name and code but starts again at year 2000, day 1,
    // with 7000.
    click(kEndScreen, kEndPlayAgain);
    EXPECT_FALSE(form(kEndScreen)->isVisible());
    ASSERT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_TRUE(currentGame().inProgress);
    EXPECT_EQ(currentGame().code(), code);
    EXPECT_EQ(currentGame().identity, 2);
    EXPECT_EQ(currentGame().playerName, QStringLiteral("Tokhjärnan"));
    EXPECT_EQ(caption(kGameScreen, kPlayerName), QStringLiteral("Tokhjärnan"));
    EXPECT_EQ(currentGame().gameYears, 1);
    EXPECT_EQ(currentGame().weekday, QStringLiteral("Onsdag"));
    EXPECT_EQ(currentGame().money, 7000);
    EXPECT_EQ(currentGame().year, 2000);
    EXPECT_EQ(currentGame().day, 1);
    EXPECT_EQ(caption(kGameScreen, kGameCode), QStringLiteral("Spelkod: ") + codeOf(code));
}

TEST_F(Codes, TopplistaPlaysAChosenEntryAgain)
{
    const GameCode code{rules::kRulesVersion, 3, 6, 4711};
    player_files::highscores::Lists lists;
    // Glappet, identity 4, has a code. Snok's empty code stands for an entry from before codes,
    // which cannot be replayed.
    player_files::highscores::enter(lists, 3, player_files::HighScore{QStringLiteral("Glappet"), 4, 90000, 5, QDate(2027, 1, 1), codeOf(code)});
    player_files::highscores::enter(lists, 3, player_files::HighScore{QStringLiteral("Snok"), 1, 80000, 5, QDate(2026, 1, 1), QString()});
    QDir().mkpath(playerFolder());
    {
        QFile file(playerFolder() + QStringLiteral("/topplista"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(player_files::highscores::write(lists));
    }
    start();
    click(kMainMenu, kMenuTopplista);
    ASSERT_TRUE(form(kTopplista)->isVisible());
    EXPECT_EQ(items(kTopplista, kThreeYearList),
              (QStringList{QStringLiteral("1. Glappet  90000 kr  5 langare  2027-01-01  ") + codeOf(code),
                           QStringLiteral("2. Snok  80000 kr  5 langare  2026-01-01")}));
    // With no row selected, the button stays disabled until a row that has a code is chosen.
    EXPECT_FALSE(enabled(kTopplista, kTopplistaPlayAgain));
    auto* list = control<QListWidget>(kTopplista, kThreeYearList);
    list->setCurrentRow(1);  // an entry from before codes
    EXPECT_FALSE(enabled(kTopplista, kTopplistaPlayAgain));
    list->setCurrentRow(0);
    EXPECT_TRUE(enabled(kTopplista, kTopplistaPlayAgain));
    click(kTopplista, kTopplistaPlayAgain);

    EXPECT_FALSE(form(kTopplista)->isVisible());
    EXPECT_FALSE(form(kMainMenu)->isVisible());
    ASSERT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_EQ(currentGame().code(), code);
    EXPECT_EQ(currentGame().identity, 4);
    EXPECT_EQ(currentGame().playerName, QStringLiteral("Glappet"));
    EXPECT_EQ(currentGame().gameYears, 3);
    // The code's weekday 6 gives Söndag.
    EXPECT_EQ(currentGame().weekday, QStringLiteral("Söndag"));
    EXPECT_EQ(currentGame().money, 7000);  // no bonus, whatever the name
}

TEST_F(Codes, TopplistaPlaysAnEntryOfTheFirstRulesWithItsOldLuck)
{
    // An entry from before the rules' second version: its code plays by the
    // first rules, where a dealer sale with no dealers still draws the
    // dealers' two rolls.
    const GameCode code{rules::kOldestRulesVersion, 1, 0, 4711};
    player_files::highscores::Lists lists;
    player_files::highscores::enter(lists, 1, player_files::HighScore{QStringLiteral("Glappet"), 4, 90000, 5, QDate(2026, 1, 1), codeOf(code)});
    QDir().mkpath(playerFolder());
    {
        QFile file(playerFolder() + QStringLiteral("/topplista"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(player_files::highscores::write(lists));
    }
    // Real draws are used so that the draws each day makes can be counted.
    useRealDraws(true);
    start();
    click(kMainMenu, kMenuTopplista);
    control<QListWidget>(kTopplista, kOneYearList)->setCurrentRow(0);
    click(kTopplista, kTopplistaPlayAgain);
    ASSERT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_EQ(currentGame().code(), code);
    EXPECT_EQ(caption(kGameScreen, kGameCode), QStringLiteral("Spelkod: ") + codeOf(code));

    click(kGameScreen, kSales);
    currentGame().liquor = 10;
    click(kGameScreen, kDealerSale);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Du känner ingen langare.")});
    // Under the first rules, a sale with no dealers still draws the Dealers roll twice that day.
    EXPECT_EQ(currentGame().random.countsOn(currentGame().today())[static_cast<std::size_t>(rules::Roll::Dealers)], 2u);

    // The same in a game of the current rules draws nothing.
    messages.clear();
    startGameOfCode(codeOf(GameCode{rules::kRulesVersion, 1, 0, 4711}));
    click(kGameScreen, kSales);
    currentGame().liquor = 10;
    click(kGameScreen, kDealerSale);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Du känner ingen langare.")});
    // Under the current rules the day's counts stay all zero.
    EXPECT_EQ(currentGame().random.countsOn(currentGame().today()), rules::DrawCounts{});
}

TEST_F(Codes, AGameOfTheWeekEntersTheWeeksOwnList)
{
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kWeekGame);
    click(kIdentityScreen, kIdentityDone);
    endTheGame();
    // The week is worked out from the current UTC time, the same way the game stores it, to find
    // its entries.
    const rules::IsoWeek week = rules::weekAt(QDateTime::currentDateTimeUtc());
    EXPECT_EQ(caption(kEndScreen, kEndPlace), QStringLiteral("Du kom på plats 1 i Topplista för 1 år. Plats 1 i veckans spel."));

    const QString weekFile = playerFolder() + QStringLiteral("/veckans spel");
    // The week file is written readable and writable by its owner only.
    EXPECT_EQ(modeOf(weekFile), 0600u);
    const std::optional<player_files::highscores::WeekLists> stored = player_files::highscores::readWeeks(fileBytes(weekFile));
    ASSERT_TRUE(stored);
    const std::vector<player_files::HighScore> entries = player_files::highscores::weekList(*stored, week);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().code, codeOf(rules::weekCode(week)));
    EXPECT_EQ(entries.front().worth, 7000);
    // And in the list of its length, with its code.
    const std::optional<player_files::highscores::Lists> lists =
        player_files::highscores::read(fileBytes(playerFolder() + QStringLiteral("/topplista")));
    ASSERT_TRUE(lists);
    // Index 0 is the one-year list, and its top entry carries the week's code.
    EXPECT_EQ((*lists)[0].front().code, codeOf(rules::weekCode(week)));

    click(kEndScreen, kEndTopplista);
    ASSERT_TRUE(form(kTopplista)->isVisible());
    EXPECT_EQ(caption(kTopplista, "Label6"),
              QStringLiteral("Veckans spel, vecka %1 %2").arg(week.week).arg(week.year));
    const QStringList rows = items(kTopplista, kWeekList);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().startsWith(QStringLiteral("1. Snok  7000 kr  0 langare  ")));
    auto& window = static_cast<ui::HighscoreWindow&>(*form(kTopplista));
    // The week list is marked as the one the new entry went into, and its row is underlined.
    EXPECT_EQ(window.markedList(), 0);
    EXPECT_EQ(control<QListWidget>(kTopplista, kWeekList)->item(0)->font().underline(), true);
}

TEST_F(Codes, ASavedGameKeepsItsCodeAndItsLuckAcrossSaveAndLoad)
{
    useRealDraws(true);
    start();
    click(kMainMenu, kMenuNewGame);
    type(kIdentityScreen, kCodeBox, codeOf(kSaturdayTwoYears));
    click(kIdentityScreen, kIdentityDone);
    // A day, whatever comes: the customer is given the money.
    const auto nextDay = [this] {
        if (form(kCustomer) && form(kCustomer)->isVisible()) click(kCustomer, kCustomerGive);
        click(kGameScreen, kNextDay);
    };
    // Day holds what the draws decide each day, so two runs can be compared whole.
    struct Day {
        int year, day, bankRoll;
        std::int64_t rate;
        bool operator==(const Day&) const = default;
    };
    const auto play = [&](int days) {
        std::vector<Day> seen;
        for (int i = 0; i < days; ++i) {
            nextDay();
            seen.push_back({currentGame().year, currentGame().day, currentGame().bankRoll, currentGame().mafiaRate.raw()});
        }
        return seen;
    };
    // After 10 days any open customer window is closed before saving. The 30 days played after
    // saving are recorded.
    play(10);
    if (form(kCustomer) && form(kCustomer)->isVisible()) click(kCustomer, kCustomerGive);
    answers({QStringLiteral("kod")});
    click(kGameScreen, kSave);
    const std::vector<Day> without = play(30);

    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("kod"));
    click(kLoadDialog, kLoadPicked);
    ASSERT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_EQ(currentGame().code(), kSaturdayTwoYears);
    EXPECT_EQ(caption(kGameScreen, kGameCode), QStringLiteral("Spelkod: ") + codeOf(kSaturdayTwoYears));
    // After loading, the same 30 days must come again. The draws resume from the saved point, not
    // from the start of the code.
    EXPECT_EQ(play(30), without);
}

TEST_F(Codes, ACodeOnTheCommandLineOpensTheIdentityScreenWithIt)
{
    start();
    const QString code = codeOf(kSaturdayTwoYears);
    // offerCode hands over a code as --kod does, and it takes effect once events are processed.
    ui::offerCode(code);
    processEvents();
    EXPECT_FALSE(form(kMainMenu)->isVisible());
    ASSERT_TRUE(form(kIdentityScreen)->isVisible());
    EXPECT_EQ(caption(kIdentityScreen, kCodeBox), code);
    EXPECT_EQ(caption(kIdentityScreen, kLengthChosen), QStringLiteral("2år"));
    click(kIdentityScreen, kIdentityDone);
    EXPECT_EQ(currentGame().code(), kSaturdayTwoYears);
}

TEST_F(Codes, TheNewControlsAreNamedForScreenReaders)
{
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kOneYear);  // one year
    click(kIdentityScreen, kIdentityDone);
    endTheGame();
    click(kEndScreen, kEndTopplista);
    struct Control {
        const char* form;
        const char* name;
        bool button;
    };
    // Controls whose names start with "Label" must be read together with the current game's code,
    // and buttons must also have a description.
    for (const Control& c : {Control{kIdentityScreen, kCodeBox, false}, Control{kIdentityScreen, kWeekGame, true},
                             Control{kGameScreen, kGameCode, false}, Control{kEndScreen, kEndPlayAgain, true},
                             Control{kEndScreen, kEndCode, false}, Control{kTopplista, kTopplistaPlayAgain, true},
                             Control{kTopplista, kWeekList, false}}) {
        SCOPED_TRACE(std::string(c.form) + "." + c.name);
        QWidget* widget = control(c.form, c.name);
        ASSERT_NE(widget, nullptr);
        // What a screen reader reads: a code's line is read with its code.
        const QString read = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        EXPECT_FALSE(read.isEmpty());
        if (QLatin1String(c.name).startsWith(QLatin1String("Label"))) {
            EXPECT_TRUE(read.contains(rules::codeText(currentGame().code()))) << read.toStdString();
        }
        if (c.button) {
            EXPECT_FALSE(widget->accessibleDescription().isEmpty());
        }
    }
}

TEST(CommandLineCode, AGoodCodeIsKeptAndABadOneRefused)
{
    const QString code = rules::codeText(kSaturdayTwoYears);
    // A code that cannot be played is no error: the game starts on the
    // identity screen with it and says why (a long one by its beginning).
    struct Case {
        QStringList arguments;
        QString code;
        const char* errorHas;
        const char* problemHas;
    };
    // 5000 characters, far beyond a code's length, to test how a long code is cut short in the
    // message.
    const QString longCode(5000, u'Q');
    // --kod= takes the code without its dash and in lower case, and -kod works next to --lang. A
    // bad code is no error: it leaves the code empty and gives codeProblem instead, with a long
    // code shown by its first 20 characters and an ellipsis. A missing value is an error.
    const Case cases[] = {
        {{QStringLiteral("--kod"), code}, code, nullptr, nullptr},
        {{QStringLiteral("--kod=") + code.toLower().remove(u'-')}, code, nullptr, nullptr},
        {{QStringLiteral("-kod"), code, QStringLiteral("--lang"), QStringLiteral("en")}, code, nullptr, nullptr},
        {{QStringLiteral("--kod"), code.left(10) + (code.back() == u'2' ? u'3' : u'2')}, QString(), nullptr, "Spelkoden stämmer inte"},
        {{QStringLiteral("--kod"), QStringLiteral("hej")}, QString(), nullptr, "spelkoden hej: "},
        {{QStringLiteral("--kod"), longCode}, QString(), nullptr, "spelkoden QQQQQQQQQQQQQQQQQQQQ…: "},
        {{QStringLiteral("--kod")}, QString(), "--kod behöver en spelkod", nullptr},
        {{QStringLiteral("--lang")}, QString(), "--lang behöver ett värde", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').left(80).toStdString());
        const ui::CommandLine read = ui::readCommandLine(QStringList{QStringLiteral("drankbaronen")} + c.arguments);
        EXPECT_EQ(read.code, c.code);
        if (c.errorHas)
            EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.errorHas))) << read.error.toStdString();
        else
            EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        if (c.problemHas) {
            EXPECT_TRUE(read.codeProblem.contains(QString::fromUtf8(c.problemHas))) << read.codeProblem.toStdString();
            // Whatever was typed, the problem text and the code kept from it stay short.
            EXPECT_LE(read.codeProblem.size(), 200);
            EXPECT_LE(read.badCode.size(), 20);
        } else {
            EXPECT_TRUE(read.codeProblem.isEmpty());
        }
    }
    // --help names the option.
    EXPECT_TRUE(ui::readCommandLine({QStringLiteral("drankbaronen"), QStringLiteral("--help")}).answer.contains(QStringLiteral("--kod <spelkod>")));
}

// The game's code on the game screen is set in the size of the lines around
// it, not in a size too small to read.
TEST_F(Codes, TheCodeOnTheGameScreenIsReadable)
{
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityDone);
    const QLabel* code = control<QLabel>(kGameScreen, kGameCode);
    ASSERT_NE(code, nullptr);
    // The code's label must be at least 12 pixels and tall enough for one line of its font.
    EXPECT_GE(QFontInfo(code->font()).pixelSize(), 12);
    EXPECT_GE(code->height(), QFontMetrics(code->font()).height());
}

// A length button that does not fit the code typed takes the code out and
// says so; a code that stops being one gives back the length the player
// chose, not the one the code had set.
TEST_F(Codes, TheLengthAndTheCodeTypedStayInStep)
{
    // A week's code is always for one year, so it moves the 2-year choice to 1 year.
    const QString oneYear = rules::codeText(rules::weekCode({2026, 10}));
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kTwoYears);  // 2 år
    type(kIdentityScreen, kCodeBox, oneYear);
    EXPECT_EQ(caption(kIdentityScreen, kLengthChosen), QStringLiteral("1år"));
    // The added X stops the text being a code, and the length goes back to the player's 2 years.
    type(kIdentityScreen, kCodeBox, oneYear + QStringLiteral("X"));
    EXPECT_EQ(caption(kIdentityScreen, kLengthChosen), QStringLiteral("2år"));
    EXPECT_EQ(currentGame().gameYears, 2);

    type(kIdentityScreen, kCodeBox, oneYear);
    click(kIdentityScreen, kFiveYears);  // 5 år
    EXPECT_TRUE(caption(kIdentityScreen, kCodeBox).isEmpty());
    EXPECT_EQ(caption(kIdentityScreen, kLengthChosen), QStringLiteral("5år"));
    // The removal is reported in the Status line, with no message box.
    EXPECT_TRUE(visible(kIdentityScreen, "Status"));
    EXPECT_EQ(caption(kIdentityScreen, "Status"),
              QStringLiteral("Spelkoden ") + oneYear + QStringLiteral(" gäller 1 år och togs bort: ett nytt år med en ny kod."));
    EXPECT_TRUE(messages.isEmpty());
}
