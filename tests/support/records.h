#pragma once
// The records the tests write into the player's files and read back, shared
// by the tests of the files alone (tests/player_files/) and the tests of
// the screens (tests/screens/): saved games, Topplista's entries and
// Statistik's games.

#include "player_files/highscores.h"
#include "player_files/save_file.h"
#include "player_files/statistics.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace test_records {

// ---- Saved games ----------------------------------------------------------------

// The game right after a new game with "Snok", on the first Monday.
inline player_files::saves::SaveRecord freshGame()
{
    player_files::saves::SaveRecord r;
    r.identity = 1;
    r.playerName = QStringLiteral("Snok");
    r.money = 7000;
    r.stillBrowse = 1;
    r.day = 1;
    r.year = 2000;
    r.savedWeekday = QStringLiteral("Måndag");
    return r;
}

inline const QByteArray kFreshGameFile =
    " 1 \r\nSnok\r\n 7000 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
    " 1 \r\n 0 \r\n 1 \r\n 2000 \r\nM\xE5ndag\r\n";

// The fresh game's file with lines (1 to 16) replaced.
inline QByteArray withLines(std::initializer_list<std::pair<int, QByteArray>> changes)
{
    QList<QByteArray> lines = kFreshGameFile.split('\n');
    for (const auto& [line, text] : changes) lines[line - 1] = text + '\r';
    return lines.join('\n');
}
inline QByteArray withLine(int line, const QByteArray& text) { return withLines({{line, text}}); }

// A game saved on a Saturday of its second year, and an extension with
// money in the three banks and two batches fermenting.
inline player_files::saves::SaveRecord saturdayGame()
{
    player_files::saves::SaveRecord r;
    r.identity = 2;
    r.playerName = QStringLiteral("Snok");
    r.money = 4321;
    r.stillBrowse = 1;
    r.day = 40;
    r.year = 2001;
    r.savedWeekday = QStringLiteral("Lördag");
    return r;
}

inline player_files::saves::SaveExtension saturdayExtension()
{
    player_files::saves::SaveExtension x;
    x.neutralBalance = 100;
    x.smulleBalance = 6251;
    x.mafiaBalance = -7;
    x.gameYears = 1;
    x.queue = {player_files::saves::SavedBatch{3, 20}, player_files::saves::SavedBatch{14, 40}};
    return x;
}

// A game saved on its third day, a Wednesday.
inline player_files::saves::SaveRecord wednesdayGame()
{
    player_files::saves::SaveRecord r;
    r.identity = 3;
    r.playerName = QStringLiteral("Glappet");
    r.money = 900;
    r.stillBrowse = 1;
    r.day = 3;
    r.year = 2000;
    r.savedWeekday = QStringLiteral("Onsdag");
    return r;
}

// A one-year game saved on its last day, a Tuesday: its next day ends it.
inline player_files::saves::SaveRecord lastDay(const QString& name, std::int32_t money)
{
    player_files::saves::SaveRecord r;
    r.identity = 2;
    r.playerName = name;
    r.money = money;
    r.stillBrowse = 1;
    r.dealers = 4;
    r.day = 365;
    r.year = 2000;
    r.savedWeekday = QStringLiteral("Tisdag");
    return r;
}

// ---- Topplista ----------------------------------------------------------------------

inline player_files::HighScore scored(std::int64_t worth, const char* name = "Snok")
{
    player_files::HighScore entry;
    entry.name = QString::fromUtf8(name);
    entry.identity = 1;
    entry.worth = worth;
    entry.dealers = 2;
    entry.date = QDate(2026, 12, 13);
    return entry;
}

// The worths in the list of a game length, from the top.
inline std::vector<std::int64_t> worths(const player_files::highscores::Lists& lists, int years)
{
    std::vector<std::int64_t> values;
    for (const player_files::HighScore& entry : lists[player_files::highscores::listOf(years)]) values.push_back(entry.worth);
    return values;
}

// ---- Statistik ------------------------------------------------------------------------

inline constexpr auto kEnded = player_files::statistics::GameSummary::Outcome::Ended;
inline constexpr auto kDied = player_files::statistics::GameSummary::Outcome::Died;

inline player_files::statistics::GameSummary game(int years, player_files::statistics::GameSummary::Outcome outcome,
                                                  std::int64_t worth, std::int32_t made = 0, std::int32_t sold = 0,
                                                  std::int32_t raids = 0, std::int32_t bankEvents = 0)
{
    return player_files::statistics::GameSummary{years, outcome, worth, made, sold, raids, bankEvents};
}

}  // namespace test_records
