#pragma once
// A game's code: ten characters ("3K7QM-R2XWD") that fix the game's length,
// the weekday it begins on and all of its luck, so the same year can be
// played again, shared with a friend, or played by everybody as the game of
// the week. Pure functions: no game, no file, no clock.
//
// The characters are the digits 2 to 9 and the letters A to Z without I, L
// and O (31 in all), so no two can be taken for one another. The first
// names the version of the rules the code was made for, the next eight
// hold the length, the first weekday and the luck, and the last is a check
// character: a weighted sum of all ten is a multiple of 31, so any one
// wrong character and any two characters swapped, next to each other or
// not, are caught. Blanks, dashes (the hyphen, the en and em dashes and the
// minus sign) and small letters are allowed when a code is typed.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace rules {

// The version of the rules a code plays by. Whatever changes what a code
// brings (a roll's rule, its order, its kind, how a draw is derived) must
// raise it, and the rules must go on playing every earlier version exactly
// as before: a code, a saved game or a Topplista entry of an earlier
// version keeps its luck. A code of a later version is refused. The
// recorded replays in tests/data/replay catch a change that forgot to.
//
//   1  the first rules.
//   2  the street sale's roll for a new dealer is a kind of its own (the
//      dealer sale's were drawn from the same kind); an action refused
//      without taking a day (a sale with nothing to sell or no dealers, a
//      double chance with no liquor) draws nothing; the supply shop refuses
//      an amount that is not whole instead of charging for what it does not
//      give.
inline constexpr int kOldestRulesVersion = 1;
inline constexpr int kRulesVersion = 2;
// From this version on an action refused without a day draws nothing, and
// the street sale's new dealer has a kind of its own.
inline constexpr int kNoDrawsForNothing = 2;
// From this version on the supply shop sells whole units only.
inline constexpr int kWholeUnitsOnly = 2;

// The weekdays as a code keeps them: 0 Måndag to 6 Söndag, and 7 for a
// weekday caption the week does not know (a game that never meets a Monday).
inline constexpr int kNoWeekday = 7;
int weekdayNumber(const QString& weekday);
// The caption of a weekday number; "" for kNoWeekday.
QString weekdayName(int number);
// The weekday a game began on (day 1 of the year 2000) that has the weekday
// on the year and day given, each day one step of the week.
int firstWeekdayOf(const QString& weekday, int year, int day);

struct IsoWeek {
    int year = 0;  // the ISO year, 0 to 99999
    int week = 0;  // 1 to 53

    bool operator==(const IsoWeek&) const = default;
    auto operator<=>(const IsoWeek&) const = default;
};
IsoWeek isoWeekOf(const QDate& date);
// The week of the game of the week at a moment: the ISO week of the date in
// UTC, so it is the same week everywhere at once; it changes at Monday 00:00
// UTC. And the moment the week after it begins.
IsoWeek weekAt(const QDateTime& moment);
QDateTime nextWeekBegins(const QDateTime& moment);
// How many weeks an ISO year has: 52, or 53 for a year that begins on a
// Thursday and a leap year that begins on a Wednesday.
int isoWeeksIn(int isoYear);
// Whether a week is one of the calendar's: years 0 to 99999, weeks 1 to the
// year's last.
bool weekExists(IsoWeek week);
// "2027-W05", as the week list's file keeps it; and back.
QString isoWeekText(IsoWeek week);
std::optional<IsoWeek> readIsoWeek(const QString& text);

struct GameCode {
    int rulesVersion = kRulesVersion;
    int years = 5;                 // 1, 2, 3 or 5
    int firstWeekday = 0;          // 0 to 7, as weekdayNumber
    std::uint64_t luck = 0;        // below kLuckValues

    static constexpr std::uint64_t kLuckValues = std::uint64_t{1} << 34;

    bool operator==(const GameCode&) const = default;
};

// The length a code records for a game length: 1, 2 and 3 years their own,
// anything else five (the year 2005 ends every game, so such a game plays
// as a five-year one).
int codeYears(int gameYears);

// A new code of chance, for a game begun with an empty code box.
GameCode codeOfChance(int gameYears, int firstWeekday);
// The game of the week: one year from a Monday, the same on every machine,
// of the rules given (the current ones unless an older week's game is
// asked for).
inline constexpr int kWeekGameYears = 1;
GameCode weekCode(IsoWeek week, int rulesVersion = kRulesVersion);
// The week a code of the week is for; nothing for any other code.
std::optional<IsoWeek> weekOf(const GameCode& code);

// The code as the game shows it: five characters, a dash, five more.
QString codeText(const GameCode& code);

// Why a typed code cannot be played.
enum class CodeProblem {
    None,
    Empty,          // nothing typed
    Length,         // not ten characters
    Character,      // a character codes never hold
    Check,          // mistyped: the check character does not agree
    OtherRules,     // a code of rules later than these (or of none)
};
struct CodeReading {
    std::optional<GameCode> code;  // the code, also for OtherRules
    CodeProblem problem = CodeProblem::None;
    QChar character;               // the character that is never in a code
    int length = 0;                // the characters typed, blanks and dashes aside
};
// A code of any version of the rules from the oldest to these is read as
// it is, to be played by its own rules. A week's code for a week the
// calendar does not have (2025-W53) is no code the game makes: it reads as
// mistyped.
CodeReading readCode(const QString& typed);
// What to tell the player, in the player's language; "" for None.
QString codeProblemText(const CodeReading& reading);

// The number every draw of the game is derived from.
std::uint64_t luckKey(const GameCode& code);
// One draw of a code's luck, uniform in [0, 1) in steps of 2^-24 (single
// precision, as the game's rolls were made for): from the code's key, the
// day (a number in the calendar's order), the kind of roll and how many of
// that kind the day has had before.
double luckDraw(std::uint64_t key, std::uint32_t day, unsigned kind, std::uint32_t count);

}  // namespace rules
