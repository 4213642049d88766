// The journal: every message the rules show, and every quiet action, in
// order, with its day; the days' records; the file's journal; the days left.
#include "rules_fixture.h"
#include "random_play.h"

#include "rules/journal.h"
#include "rules/production_rules.h"
#include "rules/recipe.h"
#include "player_files/save_file.h"
#include "player_files/saved_game.h"
#include "rules/trade_rules.h"

#include <random>

using rules::JournalEvent;

namespace {

// The events that are written without a message box.
bool quietEvent(JournalEvent event)
{
    switch (event) {
    case JournalEvent::GoodBought: case JournalEvent::BatchStarted: case JournalEvent::BatchFinished:
    case JournalEvent::Distilled: case JournalEvent::Deposited: case JournalEvent::Withdrew:
    case JournalEvent::Saved: case JournalEvent::Loaded: case JournalEvent::GameStarted:
    case JournalEvent::GameEnded: case JournalEvent::CustomerCame:
        return true;
    default:
        return false;
    }
}

QStringList toldInJournal(const rules::Journal& journal)
{
    QStringList texts;
    for (const rules::JournalEntry& entry : journal.entries)
        if (!quietEvent(entry.event)) texts << rules::describe(entry);
    return texts;
}

struct Seen {
    JournalEvent event;
    int day;
    const char* weekday;
    std::vector<std::int64_t> values;
};

}  // namespace

// A week: a batch set to ferment, a street sale, a raid, a Monday on which
// Smul doubles the balance, and the batch arriving; each on its day, in order.
TEST_F(Rules, JournalKeepsAPlayedWeekInOrder)
{
    quiet = true;  // unscripted draws: no bank event, no customer
    game.weekday = QStringLiteral("Torsdag");
    game.liquor = 40;
    game.smulleBalance = 1000;
    game.sugar = rules::recipe::kSugarPerBatch;
    game.yeast = rules::recipe::kYeastPerBatch;
    rules::workOutBatch(game);
    rules::startFermentation(game);
    game.queue[0].daysLeft = 3;  // ready three days from now

    draws({drawFor(1, 15), drawFor(50, 100), drawFor(10, 20)});  // sells 10 liters
    rules::streetSale(game);                                       // Thursday -> Friday
    draws({drawFor(7, 15), drawFor(50, 100), drawFor(10, 20)});  // the police
    rules::streetSale(game);
    rules::nextDay(game);                                          // Saturday: the batch is ready
    rules::nextDay(game);                                          // Sunday
    draws({(68 - 0.5) / 100.0});                                   // Monday: Smul doubles
    rules::nextDay(game);

    const std::vector<Seen> expected = {
        {JournalEvent::BatchStarted, 1, "Torsdag", {rules::recipe::kLitersPerBatch}},
        {JournalEvent::StreetSold, 1, "Torsdag", {10}},
        {JournalEvent::Raid, 2, "Fredag", {30}},
        {JournalEvent::BatchFinished, 4, "Söndag", {rules::recipe::kLitersPerBatch}},
        {JournalEvent::SmulleDoubles, 5, "Måndag", {2000}},
    };
    const std::vector<rules::JournalEntry>& entries = game.journal.entries;
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].event, expected[i].event) << i;
        EXPECT_EQ(entries[i].year, 2000) << i;
        EXPECT_EQ(entries[i].day, expected[i].day) << i;
        EXPECT_EQ(entries[i].weekday, QString::fromUtf8(expected[i].weekday)) << i;
        EXPECT_EQ(entries[i].values, expected[i].values) << i;
    }
    // What the player read is what the journal tells, word for word.
    EXPECT_EQ(toldInJournal(game.journal), shown.messages());
    EXPECT_EQ(rules::journalRow(entries[1]),
              QStringLiteral("År: 2000  Du är på dag: 1  Torsdag:  Grattis!! Du har sålt 10 Liter."));

    // The four days played, each as it ended.
    ASSERT_EQ(game.journal.days.size(), 4u);
    EXPECT_EQ(game.journal.days[0].day, 1);
    EXPECT_EQ(game.journal.days[0].weekday, QStringLiteral("Torsdag"));
    EXPECT_EQ(game.journal.days[0].liquor, 30);
    EXPECT_EQ(game.journal.days[3].weekday, QStringLiteral("Söndag"));
    EXPECT_EQ(game.journal.days[3].smulleBalance, 2200);  // doubled, then the Monday interest
    EXPECT_EQ(game.journal.days[3].mash, rules::recipe::kLitersPerBatch);
}

// Whatever a player does, every message box shown is in the journal, in
// the order shown; the journal saves and loads back whole.
TEST_F(Rules, EveryMessageOfAnyPlayIsInTheJournal)
{
    realDraws();
    play::Watch watch;
    game.setDisplay(&shown);
    std::mt19937_64 numbers(20261213);
    for (int i = 0; i < 3000; ++i) {
        if (shown.seen.contains(QStringLiteral("end screen")) || shown.seen.contains(QStringLiteral("death"))) break;
        const bool waiting = shown.seen.size() && shown.seen.back() == QStringLiteral("danger");
        if (waiting) {
            if (numbers() % 2) rules::runAway(game); else rules::giveMoneyAway(game);
            continue;
        }
        play::act(game, watch, numbers(), numbers());
    }
    EXPECT_EQ(toldInJournal(game.journal), shown.messages());

    const std::optional<QByteArray> bytes = player_files::saves::writeSaveFile(player_files::savedGameOf(game));
    ASSERT_TRUE(bytes);
    const std::optional<player_files::saves::SavedGame> back = player_files::saves::readSavedGame(*bytes);
    ASSERT_TRUE(back && back->journal);
    EXPECT_EQ(*back->journal, game.journal);
}

TEST_F(Rules, QuietActionsAreWrittenWithTheirFigures)
{
    game.money = 1000;
    rules::buyGood(game, rules::Sugar, QStringLiteral("50"));
    rules::openBank(game, 1);
    rules::deposit(game, QStringLiteral("300"));
    rules::withdraw(game, QStringLiteral("100"));
    rules::openBank(game, 2);
    rules::depositAll(game);
    rules::withdrawAll(game);
    QStringList told;
    for (const rules::JournalEntry& entry : game.journal.entries) told << rules::describe(entry);
    EXPECT_EQ(told, (QStringList{QStringLiteral("Köpte 50 hg socker. Det kostade 100 kr."),
                                 QStringLiteral("Satte in 300 kr i SmulleBanken."),
                                 QStringLiteral("Tog ut 100 kr ur SmulleBanken."),
                                 QStringLiteral("Satte in 700 kr i Buffelns Maffia Bank."),
                                 QStringLiteral("Tog ut 700 kr ur Buffelns Maffia Bank.")}));
}

// A new game empties the journal; a file from before the journal loads
// with none; past its size the oldest entries go.
TEST_F(Rules, JournalEmptiesOnANewGameAndKeepsItsNewestEntries)
{
    const std::int64_t written = rules::Journal::kMostEntries + 5;
    for (std::int64_t i = 0; i < written; ++i) rules::note(game, JournalEvent::StreetSold, {i});
    // The newest are kept, in order, the oldest gone.
    const std::vector<rules::JournalEntry>& kept = game.journal.entries;
    ASSERT_LE(kept.size(), rules::Journal::kMostEntries);
    ASSERT_GE(kept.size(), rules::Journal::kMostEntries * 3 / 4);
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(kept[i].values, std::vector<std::int64_t>{written - static_cast<std::int64_t>(kept.size() - i)});

    player_files::saves::SavedGame old = player_files::savedGameOf(game);
    old.journal.reset();
    old.marks.reset();
    old.run.reset();
    player_files::loadSavedGame(game, *player_files::saves::readSavedGame(*player_files::saves::writeSaveFile(old)));
    ASSERT_EQ(game.journal.entries.size(), 1u);  // the load itself
    EXPECT_EQ(game.journal.entries[0].event, JournalEvent::Loaded);

    rules::newGame(game);
    EXPECT_TRUE(game.journal.entries.empty());
    EXPECT_TRUE(game.journal.days.empty());
}

// The days left of a one-year game: 365 on its first day, counting down
// with every day to 1 on its last, then the end.
TEST_F(Rules, DaysLeftOfAOneYearGameFromFirstDayToLast)
{
    quiet = true;
    game.gameYears = 1;
    EXPECT_EQ(rules::daysLeft(game), 365);
    for (int played = 1; played < 365; ++played) {
        rules::nextDay(game);
        ASSERT_EQ(rules::daysLeft(game), 365 - played) << "after day " << played;
    }
    EXPECT_EQ(game.day, 365);
    EXPECT_FALSE(shown.seen.contains(QStringLiteral("end screen")));
    rules::nextDay(game);
    EXPECT_TRUE(shown.seen.contains(QStringLiteral("end screen")));
    EXPECT_EQ(rules::daysLeft(game), 0);
    EXPECT_EQ(game.journal.entries.back().event, JournalEvent::GameEnded);
}

// The file's journal: what the writer writes reads back; anything less
// than a whole journal fails the whole file.
TEST_F(Rules, OnlyAWholeJournalReads)
{
    rules::giveCodeOfChance(game);
    game.journal = rules::Journal();
    game.year = 2001;
    game.day = 7;
    game.weekday = QStringLiteral("Söndag");
    rules::note(game, JournalEvent::GoodBought, {2, 5, -100});
    rules::note(game, JournalEvent::MafiaInterest, {123456, 1234});
    rules::noteDay(game, 2001, 6, QStringLiteral("Lördag"));
    player_files::saves::SavedGame saved = player_files::savedGameOf(game);
    const QByteArray bytes = *player_files::saves::writeSaveFile(saved);
    EXPECT_TRUE(bytes.contains("Drankbaronen till\xE4gg 7\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n 2 \r\n2001 7 34 3 2 5 -100 S\xF6ndag\r\n2001 7 33 2 123456 1234 S\xF6ndag\r\n 1 \r\n"));
    ASSERT_EQ(player_files::saves::readSavedGame(bytes), saved);

    const qsizetype journalAt = bytes.indexOf("\r\n 2 \r\n2001 7 34") + 2;
    const QByteArray head = bytes.left(journalAt);
    for (const char* tail : {
             " 2 \r\n2001 7 34 3 2 5 -100 S\xF6ndag\r\n",                      // an entry short
             " 1 \r\n2001 7 99 0 S\xF6ndag\r\n 0 \r\n",                        // no such event
             " 1 \r\n2001 7 34 5 1 2 3 4 5 S\xF6ndag\r\n 0 \r\n",              // too many figures
             " 1 \r\n2001 7 34 3 2 5 S\xF6ndag\r\n 0 \r\n",                    // a figure short
             " 1 \r\n2001 7 34 1 1x S\xF6ndag\r\n 0 \r\n",                     // not a number
             " 1 \r\n2001 99999 34 0 S\xF6ndag\r\n 0 \r\n",                    // a day out of range
             " 1 \r\n2001 7 34 1 9999999999999 S\xF6ndag\r\n 0 \r\n",          // a figure too large
             " 0 \r\n 1 \r\n2001 6 1 2 3 4 5 6 7\r\n",                         // a day record short
             " 0 \r\n 1 \r\n2001 6 1 2 3 99999 6 7 8 L\xF6rdag\r\n",         // dealers out of range
             " 0 \r\n",                                                        // no days
             " 6001 \r\n",                                                     // more entries than kept
             "-1 \r\n",
         }) {
        EXPECT_FALSE(player_files::saves::readSavedGame(head + QByteArray(tail))) << tail;
    }
    // No entries, no days, the two marks of a game played straight, and a
    // run of no actions: whole, from the first day, still played.
    EXPECT_TRUE(player_files::saves::readSavedGame(head + " 0 \r\n 0 \r\n 0 \r\n 0 \r\n" +
                                                   " 0 \r\n 0 \r\n 2000 \r\n 1 \r\n 0 \r\n" +
                                                   " 0 \r\n 2000 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n" +
                                                   " 0 \r\n 0 \r\n 0 \r\n"));
}

// The report's table guards its text cells against a spreadsheet's
// formulas (a weekday from a saved game is any text); numbers, negative
// ones too, stay numbers.
TEST(JournalTable, ATextCellThatLooksLikeAFormulaIsReadAsText)
{
    rules::Journal journal;
    const struct Case {
        const char* weekday;
        const char* cell;
    } cases[] = {
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"Måndag", "Måndag"},
    };
    for (const Case& c : cases) {
        rules::DayRecord day;
        day.year = 2000;
        day.day = static_cast<std::int16_t>(journal.days.size() + 1);
        day.weekday = QString::fromUtf8(c.weekday);
        day.money = -500;
        journal.days.push_back(day);
    }
    const QStringList lines = QString::fromUtf8(rules::journalCsv(journal)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].weekday);
        const QString line = lines[static_cast<qsizetype>(i) + 1];
        EXPECT_TRUE(line.startsWith(QStringLiteral("2000,%1,%2,-500,-500,").arg(i + 1).arg(QString::fromUtf8(cases[i].cell))))
            << line.toStdString();
    }
}
