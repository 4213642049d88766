#pragma once
// The game's journal ("Dagbok"): every message the game shows and every
// quiet thing the player does (a purchase, a batch started or finished, a
// distilling run, a deposit, a save), each with the year, day and weekday
// it happened on. An entry keeps what happened, not the sentence: an event
// and its figures, told in the player's language whenever it is shown, so
// the journal reads the same in any language the game was played in.
//
// Beside the entries the journal keeps the state of every day at its end
// (money, liquor, mash, dealers and the three balances), for the report's
// table. A new game starts it empty; a saved game carries it.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace rules {

class Game;

// The kinds the Dagbok can show on their own.
enum class JournalKind : std::uint8_t { Money, Production, Sales, Banks, Dangers, Game };

// What happened. The numbers are kept in saved games: a new event goes at
// the end and none is ever renumbered.
enum class JournalEvent : std::uint16_t {
    // Messages of the trade
    NewDealer = 1,
    StreetSold,        // liters
    Raid,              // liters taken
    NoLiquorStreet,
    DealerSoldWanted,  // liters
    DealerSoldAll,     // liters
    DealFailed,        // liters lost, kronor lost
    BigDealFailed,     // liters lost, kronor lost
    NoDealers,
    NoLiquorDealers,
    DoubleWon,         // liters now
    DoubleLost,        // liters lost
    NoLiquorDouble,
    GaveAway,          // kronor
    Killed,
    Escaped,
    // Messages of production
    StillTooDear,
    StillBought,       // model 1 to 4, price
    GoodPrompt,        // good 0 to 2
    GoodTooDear,
    OnlyDigits,
    NoRoomForMash,
    TooLittleMash,
    TooLittleCabbage,
    // Messages of the banks
    DepositPrompt,
    DepositTooMuch,
    BankOnlyDigits,
    WithdrawPrompt,
    NotMoreThanYouHave,
    MafiaTakes,        // kronor taken
    SmulleDoubles,     // balance now
    SmulleHalves,      // balance now
    MafiaInterest,     // balance now, the rate in percent (ten-thousandths)
    // What the player does quietly
    GoodBought,        // good 0 to 2, amount, kronor
    BatchStarted,      // liters
    BatchFinished,     // liters
    Distilled,         // liters of liquor, liters of mash
    Deposited,         // bank 0 to 2, kronor
    Withdrew,          // bank 0 to 2, kronor
    Saved,
    Loaded,
    GameStarted,       // years
    GameEnded,         // worth
    CustomerCame,
    SaveFailed,        // "fel i data" after "Spara spel"
};

// The highest event number this version knows.
inline constexpr std::uint16_t kLastJournalEvent = static_cast<std::uint16_t>(JournalEvent::SaveFailed);

struct JournalEntry {
    std::int16_t year = 0;
    std::int16_t day = 0;
    QString weekday;  // as the game keeps it (Swedish)
    JournalEvent event = JournalEvent::Saved;
    std::vector<std::int64_t> values;

    bool operator==(const JournalEntry&) const = default;
};

// The state of the game at the end of a day.
struct DayRecord {
    std::int16_t year = 0;
    std::int16_t day = 0;
    QString weekday;
    std::int32_t money = 0;
    std::int32_t liquor = 0;
    std::int32_t mash = 0;
    std::int16_t dealers = 0;
    std::int32_t neutralBalance = 0;
    std::int32_t smulleBalance = 0;
    std::int32_t mafiaBalance = 0;

    std::int64_t worth() const
    {
        return static_cast<std::int64_t>(money) + neutralBalance + smulleBalance + mafiaBalance;
    }
    bool operator==(const DayRecord&) const = default;
};

struct Journal {
    // Entries kept at most; past it the oldest eighth goes. Days: ten years.
    static constexpr std::size_t kMostEntries = 6000;
    static constexpr std::size_t kMostDays = 3660;
    static constexpr std::size_t kMostValues = 4;
    // A figure is kept within this, either way: beyond every amount a game holds.
    static constexpr std::int64_t kMostFigure = 999'999'999'999;

    std::vector<JournalEntry> entries;  // oldest first
    std::vector<DayRecord> days;        // oldest first

    void add(JournalEntry entry);
    void addDay(DayRecord day);
    // A saved journal as the game keeps it.
    static Journal kept(Journal saved);

    bool operator==(const Journal&) const = default;
};

JournalKind kindOf(JournalEvent event);
// Whether the number is an event this version knows.
bool isKnownEvent(std::uint16_t number);

// What happened, in the player's language: the message as the game showed
// it, or a line of its own for a quiet action.
QString describe(const JournalEntry& entry);
// The row of the Dagbok: the year and day as the game screen writes them,
// the weekday, then what happened.
QString journalRow(const JournalEntry& entry);

// Writes the entry of today in the game's journal.
void note(Game& game, JournalEvent event, std::vector<std::int64_t> values = {});
// Writes it, then shows it as the game's message box.
void tell(Game& game, JournalEvent event, std::vector<std::int64_t> values = {});
// The state the game is in now, as the end of the day given (the day that
// has just been played), in the journal's days.
void noteDay(Game& game, std::int16_t year, std::int16_t day, const QString& weekday);

// The report's table: a header line, then one line per day kept: year,
// day, weekday, worth, money, liquor, mash, dealers, each bank's balance,
// and what happened that day, in the player's language. UTF-8, the fields
// apart by the separator (a comma, or a semicolon where a comma is the
// decimal separator), a text with the separator, a quote or a line end
// quoted; with a byte-order mark first when asked for.
QByteArray journalCsv(const Journal& journal, char16_t separator = u',', bool byteOrderMark = false);

}  // namespace rules
