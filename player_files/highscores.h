#pragma once
// Topplista: the best games of each game length (1, 2, 3 and 5 years), ten
// places each, ranked by total worth. A game that reaches its end enters
// with name, identity, total worth, dealers, date and its code. A game of
// the week also enters the list of its week, in a file of its own.
//
// The list is the player's own: the file "topplista" in the player's data
// folder (player_files/save_folder.h), written whole or not at all (mode 0600,
// folder 0700). It is read, entered and written under the lock of the
// player's data folder, so two games ending together both land, each in
// the place it was told. A file whose bytes were read but are no list is
// set aside as "topplista.trasig" (or .1, .2 and on: a list set aside
// earlier is never replaced) and a new list begins; a file that cannot be
// opened is left where it is, and the caller tells the player either way.
//
// What the game writes its reader takes: a name goes in cut to
// kMostNameLength characters on one line, a worth within kLeastWorth and
// kMostWorth (rules/history.h); the reader holds the same bounds.

#include "rules/game_code.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rules {
class Game;
}

namespace player_files {

struct HighScore {
    QString name;
    std::uint8_t identity = 0;
    std::int64_t worth = 0;  // money in hand plus the three balances
    std::int16_t dealers = 0;
    QDate date;
    QString code = QString();  // the game's code; empty in an entry from before codes
    bool rewound = false;      // the game was loaded from a day before the furthest it had reached
    bool practice = false;     // not the player's first game of its code

    bool operator==(const HighScore&) const = default;
};

}  // namespace player_files

namespace player_files::highscores {

using rules::IsoWeek;

inline constexpr std::array<int, 4> kLengths{1, 2, 3, 5};
inline constexpr std::size_t kPlaces = 10;
inline const QString kFileName = QStringLiteral("topplista");
inline const QString kSetAsideName = QStringLiteral("topplista.trasig");
// A name in the list is at most this many characters long.
inline constexpr int kMostNameLength = 40;

// The four lists, in the order of kLengths; each best first.
using Lists = std::array<std::vector<HighScore>, 4>;

// The list a game length belongs to: 1, 2 and 3 years their own, anything
// else the five years (the year 2005 ends every game).
std::size_t listOf(int gameYears);

// Puts the entry in its place: after every entry worth as much or more.
// The place, 1 to 10, or 0 when it falls outside the ten.
int enter(Lists& lists, int gameYears, const HighScore& entry);

// What it takes to reach the tenth place of a full list: the kronor
// missing, or 0 when the list has room.
std::int64_t shortOfTenth(const Lists& lists, int gameYears, std::int64_t worth);

// The name as the list keeps it: control characters as blanks, cut to
// kMostNameLength characters.
QString listName(const QString& name);
// Whether the list keeps the name shorter than it is.
bool nameIsCut(const QString& name);

// The file: a first line naming it and its version, then one line per
// entry: length, worth, dealers, identity, date (ISO), name and code,
// separated by tabs, and the entry's marks ("R" rewound, "P" practice, in
// that order) after the code when it has any. A line from before codes
// ends with the name. Nothing
// when the bytes are not a whole list. A name longer than the list keeps
// (from an earlier version of the game) is read cut.
QByteArray write(const Lists& lists);
std::optional<Lists> read(const QByteArray& bytes);

// The stored list, read to be shown (no lock needed); whether a broken file
// was set aside to give it, and under which name; and what went wrong, in
// sentences for the player (player_files/stored_list.h).
struct Stored {
    Lists lists;
    bool setAside = false;
    QString setAsideAs;
    QStringList told;
};
Stored load();
// Writes the lists as the stored list, whole, under the lock.
bool store(const Lists& lists);

// A game that has ended enters the stored list.
struct Entered {
    int place = 0;                  // 1 to 10, or 0
    std::int64_t shortOfTenth = 0;  // when outside the ten
    bool setAside = false;          // a broken file was set aside first
    QString setAsideAs;             // under this name
    bool stored = false;            // the list with the entry is in its file
    QStringList told;               // what went wrong with the lists, in sentences for the player
    bool nameCut = false;           // the name is in the list cut to kMostNameLength
    bool alreadyEnded = false;      // the same game ended before: nothing entered
    bool markedEnded = false;       // the game is among the ended games
};
Entered enterGame(int gameYears, const HighScore& entry);

// The games of the week: a list of ten for each week, best first, for the
// kWeeksKept latest weeks that have one, latest first. The file "veckans
// spel" beside Topplista keeps them, in the same way: a first line naming
// it, then one line per entry: week ("2027-W05"), worth, dealers,
// identity, date, code and name.
inline constexpr std::size_t kWeeksKept = 12;
inline const QString kWeekFileName = QStringLiteral("veckans spel");
inline const QString kWeekSetAsideName = QStringLiteral("veckans spel.trasig");
struct WeekList {
    IsoWeek week;
    std::vector<HighScore> entries;

    bool operator==(const WeekList&) const = default;
};
using WeekLists = std::vector<WeekList>;
// The week's list, empty when it has none.
std::vector<HighScore> weekList(const WeekLists& lists, IsoWeek week);
// Puts the entry in its week's place; 1 to 10, or 0 when it falls outside
// the ten or its week is older than every week kept.
int enterWeek(WeekLists& lists, IsoWeek week, const HighScore& entry);
QByteArray writeWeeks(const WeekLists& lists);
std::optional<WeekLists> readWeeks(const QByteArray& bytes);
struct StoredWeeks {
    WeekLists lists;
    bool setAside = false;
    QString setAsideAs;
    QStringList told;
};
StoredWeeks loadWeeks();
bool storeWeeks(const WeekLists& lists);
// The lists as they are, for a look that changes nothing: a file that does
// not read is an empty list, left where it is and not told (the windows
// that show the lists tell it).
Lists peek();
WeekLists peekWeeks();

// The game that has just ended, as it stands, entered on the date with its
// marks; a game of the week also in its week's list, when it is the
// player's first game of the week's code, played straight. At its first ending only
// (player_files/ended_games.h), all under the lists' lock. An entry keeps the
// game's run (player_files/runs.h: runs::entryRun finds it again).
struct EnteredGame : Entered {
    std::optional<IsoWeek> week;  // a game of the week: its week
    int weekPlace = 0;            // 1 to 10 in the week's list, or 0
    bool weekSetAside = false;    // the week file was broken and set aside
    QString weekSetAsideAs;       // under this name
    bool weekStored = true;       // the week's list with the entry is in its file
    bool runKept = false;         // the game's run is kept beside the lists (player_files/runs.h)
};
EnteredGame enterEndedGame(const rules::Game& game, const QDate& date);

}  // namespace player_files::highscores
