#pragma once
// Statistik: every game the player has played, counted per game length (1,
// 2, 3 and 5 years, as Topplista groups them): a game that reached its end
// and a game that ended in a death, with its worth, the liters it made and
// sold, the police raids and the bank events it had. From them the window
// shows how many games were played, ended and died, the best, the median
// and the total worth, and the sums of the rest.
//
// The figures are the player's own, kept like Topplista (player_files/highscores.h):
// the file "statistik" in the player's data folder, written whole or not at
// all (mode 0600), never through a link, read, counted and written under the
// lock of the player's data folder. A file whose bytes were read but are no
// statistics is set aside as "statistik.trasig" (or .1, .2 and on: one set
// aside earlier is never replaced) and new statistics begin; a file that
// cannot be opened is left where it is, and the caller tells the player
// either way.
//
// What the game writes its reader takes: a worth within kLeastWorth and
// kMostWorth (rules/history.h), the other figures of a game 0 to the
// largest 32-bit number, at most kMostGames games of a length.

#include "player_files/checked_folder.h"
#include "player_files/stored_list.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rules {
class Game;
}

namespace player_files::statistics {

inline const QString kFileName = QStringLiteral("statistik");
inline const QString kSetAsideName = QStringLiteral("statistik.trasig");
// The newest games of each length are kept, far more than a player plays;
// an older game makes room for a new one.
inline constexpr std::size_t kMostGames = 25000;

// One game as it is counted.
struct GameSummary {
    int gameYears = 0;
    enum class Outcome { Ended, Died } outcome = Outcome::Ended;
    std::int64_t worth = 0;  // money in hand plus the three balances
    std::int32_t litersMade = 0;
    std::int32_t litersSold = 0;
    std::int32_t raids = 0;
    std::int32_t bankEvents = 0;

    bool operator==(const GameSummary&) const = default;
};

// The games counted, per length in the order of highscores::kLengths,
// oldest first; each as the file keeps it (its length one of the four).
using Table = std::array<std::vector<GameSummary>, 4>;

// The game as the table keeps it: its length one of the four, its worth
// within bounds, its other figures not below 0.
GameSummary kept(const GameSummary& game);

// Counts the game in its length's list (highscores::listOf), dropping the
// oldest of a full list.
void add(Table& table, const GameSummary& game);

// The figures of one game length. Sums stop at the largest 64-bit number.
struct Figures {
    std::int64_t played = 0;
    std::int64_t ended = 0;
    std::int64_t died = 0;
    std::optional<std::int64_t> best;    // none before a game is counted
    std::optional<std::int64_t> median;  // of an even count the mean of the middle two, rounded half to even
    std::int64_t totalWorth = 0;
    std::int64_t litersMade = 0;
    std::int64_t litersSold = 0;
    std::int64_t raids = 0;
    std::int64_t bankEvents = 0;

    bool operator==(const Figures&) const = default;
};
Figures figuresOf(const std::vector<GameSummary>& games);
// The four lengths' figures, in the order of highscores::kLengths.
std::array<Figures, 4> figures(const Table& table);

// The file: a first line naming it and its version, then one line per game,
// oldest first: length, "slut" or "dog", worth, liters made, liters sold,
// raids and bank events, separated by tabs. A game's ending adds its line
// at the end; of more than kMostGames games of a length the newest are
// read, and a last line cut short (a game that stopped while adding it) is
// not. Nothing when the bytes are not a whole table.
QByteArray write(const Table& table);
std::optional<Table> read(const QByteArray& bytes);

// The stored table, read to be shown (no lock needed); whether a broken
// file was set aside to give it, and under which name; and what went
// wrong, in sentences for the player (player_files/stored_list.h).
struct Stored {
    Table table;
    bool setAside = false;
    QString setAsideAs;
    QStringList told;
    bool unchanged = false;   // Reader: the table is the one read last time
    bool unreadable = false;  // the file could not be read (told): it is to be left as it is
};
Stored load();

// Reads the stored table again and again, as a window that shows it does:
// when the file is the one read last time, only the games added since are
// read.
class Reader {
public:
    Stored refresh();
    // The same, in a session of the player's lists (with its lock, to
    // count a game).
    Stored refresh(lists::Session& session);

private:
    std::optional<files::Folder::Identity> seen_;  // the file as far as it was read
    Table table_;
};

// A game counted in the stored table.
struct Counted {
    bool setAside = false;  // a broken file was set aside first
    QString setAsideAs;     // under this name
    bool stored = false;    // the table with the game is in its file
    QStringList told;       // what went wrong, in sentences for the player
};
Counted count(const GameSummary& game);
// The game as it is counted: its length, how it went, its worth, the
// liters it made and sold, and the police raids and bank events of its
// journal.
GameSummary summaryOf(const rules::Game& game, GameSummary::Outcome outcome);

// Empties the stored table; false when its file could not be written.
bool clear();

}  // namespace player_files::statistics
