/*
 * Keeps the player's statistics of finished games in one text file in the player's data folder: a
 * header line, then one tab-separated line per game, grouped into one list per game length, each
 * list capped at the newest kMostGames. count and load take the player-data lock before loadFrom
 * reads, so one game's read, add and write do not interleave with another's. read accepts only
 * what write produces and rejects the whole file on any bad line, and loadFrom then sets such a
 * file aside instead of overwriting it. kept shapes every summary into a line that reads back, and
 * figuresOf reduces a list to counts, saturating sums, the best worth and the median.
 */
#include "rules/statistics.h"

#include "rules/game.h"
#include "rules/journal.h"

#include "rules/checked_folder.h"
#include "rules/highscores.h"
#include "rules/history.h"
#include "rules/save_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <array>
#include <limits>

namespace rules::statistics {
namespace {

// The first line of every file write makes; read rejects bytes whose first line is not exactly
// this.
const QByteArray kHeader = "Drankbaronen statistik 1";
// Outcome words of the second field; any other word fails readGame.
const QByteArray kEnded = "slut";
const QByteArray kDied = "dog";

// Counts are held as 32-bit values, so a field above this cannot be kept.
constexpr std::int64_t kMostCount = std::numeric_limits<std::int32_t>::max();
// The longest line the writer makes: "5\tslut\t-8589934592" and four
// numbers of ten digits, tabs and the line end.
constexpr qint64 kLongestLine = 64;
// A table at its fullest; nothing past this is read.
constexpr qint64 kLargestRead = 64 + kLongestLine * static_cast<qint64>(kMostGames) * 4;

// Addition that sticks at the int64 limits instead of wrapping; overflow needs both operands of
// one sign, so b's sign tells which limit was passed.
std::int64_t plus(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

// A whole number written as the writer writes it: an optional minus sign,
// then digits with no leading zero ("0" alone), no "-0", at most 18 digits.
std::optional<long long> wholeNumber(QByteArrayView field)
{
    const bool negative = field.startsWith('-');
    const QByteArrayView digits = negative ? field.sliced(1) : field;
    // Eighteen digits stay below 10^18, so value * 10 + digit below never overflows a long long;
    // "-", "+5" and "007" fail here or in the loop.
    if (digits.isEmpty() || digits.size() > 18 || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Refusing "-0" gives every value exactly one spelling.
    if (negative && value == 0) return std::nullopt;
    return negative ? -value : value;
}

// A count of a game: 0 to the largest 32-bit number.
std::optional<std::int32_t> countField(QByteArrayView field)
{
    const std::optional<long long> value = wholeNumber(field);
    // wholeNumber allows negatives and 18 digits; this narrows it to what a count field holds.
    if (!value || *value < 0 || *value > kMostCount) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// One game line: length, outcome word, worth and four counts; nullopt for anything write would not
// have produced.
std::optional<GameSummary> readGame(QByteArrayView line)
{
    // Seven fields between tabs, read in place.
    std::array<QByteArrayView, 7> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const qsizetype tab = line.indexOf('\t');
        // The first six fields must each end at a tab and the seventh must meet none, so a line
        // with six or eight fields fails, and an empty line fails at the first field.
        if ((tab < 0) != (i + 1 == fields.size())) return std::nullopt;
        fields[i] = tab < 0 ? line : line.first(tab);
        if (tab >= 0) line = line.sliced(tab + 1);
    }
    const std::optional<long long> length = wholeNumber(fields[0]);
    // Only a length naming one of the high-score lengths passes, so listOf later finds the line's
    // own list.
    if (!length || std::find(highscores::kLengths.begin(), highscores::kLengths.end(), *length) ==
                       highscores::kLengths.end())
        return std::nullopt;
    GameSummary game;
    game.gameYears = static_cast<int>(*length);
    if (fields[1] == kEnded)
        game.outcome = GameSummary::Outcome::Ended;
    else if (fields[1] == kDied)
        game.outcome = GameSummary::Outcome::Died;
    else
        return std::nullopt;
    const std::optional<long long> worth = wholeNumber(fields[2]);
    // Worth must lie within the range kept clamps to.
    if (!worth || *worth < kLeastWorth || *worth > kMostWorth) return std::nullopt;
    game.worth = *worth;
    const auto made = countField(fields[3]);
    const auto sold = countField(fields[4]);
    const auto raids = countField(fields[5]);
    const auto bankEvents = countField(fields[6]);
    if (!made || !sold || !raids || !bankEvents) return std::nullopt;
    game.litersMade = *made;
    game.litersSold = *sold;
    game.raids = *raids;
    game.bankEvents = *bankEvents;
    return game;
}

// Appends the game's line to the bytes.
void putGameLine(QByteArray& out, const GameSummary& game)
{
    // snprintf returns the length it would have written; capping at sizeof line - 1 keeps append
    // within the bytes actually in the buffer if a line ever outgrew it.
    char line[kLongestLine + 16];
    const int n = std::snprintf(line, sizeof line, "%d\t%s\t%lld\t%d\t%d\t%d\t%d\n", game.gameYears,
                                game.outcome == GameSummary::Outcome::Died ? kDied.constData() : kEnded.constData(),
                                static_cast<long long>(game.worth), game.litersMade, game.litersSold, game.raids,
                                game.bankEvents);
    out.append(line, std::min<int>(n, static_cast<int>(sizeof line) - 1));
}

// Shown when the player-data lock could not be taken.
QString busy()
{
    return QCoreApplication::translate("Statistik",
                                       "Statistiken hölls upptagen av ett annat spel för länge, så den lämnades orörd.");
}

// The table in the player's data folder, read with the lock held: a file
// whose bytes are no table is set aside, one that cannot be opened is left
// as it is.
Stored loadFrom(const files::Folder& data)
{
    // Asking for one byte more than a full table lets an oversized file come back longer than
    // kLargestRead, which read then rejects.
    const files::Folder::Read file = data.read(kFileName, kLargestRead + 1);
    const QString path = QDir::toNativeSeparators(QDir(data.path()).filePath(kFileName));
    Stored stored;
    switch (file.error) {
    // No file yet is an empty table with no problem.
    case files::Folder::ReadError::Missing:
        return stored;
    case files::Folder::ReadError::NotPlain:
    case files::Folder::ReadError::Unreadable:
        // An unopenable file is not set aside, and count stops on this message, so nothing
        // overwrites it.
        stored.problem = QCoreApplication::translate(
                             "Statistik", "Statistiken %1 gick inte att öppna. Den har lämnats som den är, och inget skrivs i den.")
                             .arg(path);
        return stored;
    case files::Folder::ReadError::None:
        break;
    }
    if (std::optional<Table> table = read(*file.bytes)) {
        stored.table = std::move(*table);
        return stored;
    }
    // Bytes that are no table are moved to kSetAsideName, so the next write starts a fresh table;
    // setAsideAs is the name the move gave. If the move fails, the message keeps count from
    // writing over the file.
    if (const std::optional<QString> aside = data.setAside(kFileName, kSetAsideName)) {
        stored.setAside = true;
        stored.setAsideAs = *aside;
    } else {
        stored.problem = QCoreApplication::translate(
                             "Statistik", "Statistiken %1 gick inte att läsa och inte heller att lägga undan. Den har lämnats som den är.")
                             .arg(path);
    }
    return stored;
}

}  // namespace

// Fits a summary to what a line holds: the length becomes that of its list, any outcome but Died
// becomes Ended, worth is clamped, and negative counts become 0.
GameSummary kept(const GameSummary& game)
{
    GameSummary keep = game;
    keep.gameYears = highscores::kLengths[highscores::listOf(game.gameYears)];
    keep.outcome = game.outcome == GameSummary::Outcome::Died ? GameSummary::Outcome::Died : GameSummary::Outcome::Ended;
    keep.worth = std::clamp(game.worth, kLeastWorth, kMostWorth);
    keep.litersMade = std::max<std::int32_t>(0, game.litersMade);
    keep.litersSold = std::max<std::int32_t>(0, game.litersSold);
    keep.raids = std::max<std::int32_t>(0, game.raids);
    keep.bankEvents = std::max<std::int32_t>(0, game.bankEvents);
    return keep;
}

void add(Table& table, const GameSummary& game)
{
    std::vector<GameSummary>& games = table[highscores::listOf(game.gameYears)];
    // Frees exactly one place: a list of kMostGames loses its oldest one, a list of kMostGames + 3
    // loses its oldest four, leaving kMostGames after the push.
    if (games.size() >= kMostGames) games.erase(games.begin(), games.begin() + static_cast<std::ptrdiff_t>(games.size() - kMostGames + 1));
    games.push_back(kept(game));
}

// Counts, sums through plus, the best worth and the median of one list; an empty list gives a
// default Figures.
Figures figuresOf(const std::vector<GameSummary>& games)
{
    Figures figures;
    if (games.empty()) return figures;
    std::vector<std::int64_t> worths;
    worths.reserve(games.size());
    for (const GameSummary& game : games) {
        ++figures.played;
        if (game.outcome == GameSummary::Outcome::Died)
            ++figures.died;
        else
            ++figures.ended;
        worths.push_back(game.worth);
        figures.totalWorth = plus(figures.totalWorth, game.worth);
        figures.litersMade = plus(figures.litersMade, game.litersMade);
        figures.litersSold = plus(figures.litersSold, game.litersSold);
        figures.raids = plus(figures.raids, game.raids);
        figures.bankEvents = plus(figures.bankEvents, game.bankEvents);
    }
    // Taken before nth_element reorders worths.
    figures.best = *std::max_element(worths.begin(), worths.end());
    // The middle worth; of an even count the two middle ones' mean, a half
    // krona rounded to the even krona.
    const std::size_t middle = worths.size() / 2;
    // nth_element puts the middle value at middle with nothing larger before it, so for an even
    // count the largest of the lower half is the other middle value.
    std::nth_element(worths.begin(), worths.begin() + static_cast<std::ptrdiff_t>(middle), worths.end());
    const std::int64_t upper = worths[middle];
    if (worths.size() % 2 == 1) {
        figures.median = upper;
    } else {
        const std::int64_t lower = *std::max_element(worths.begin(), worths.begin() + static_cast<std::ptrdiff_t>(middle));
        // Both within kLeastWorth and kMostWorth: the sum fits.
        const std::int64_t sum = lower + upper;
        std::int64_t half = sum / 2;
        if (sum % 2 != 0 && sum < 0) --half;  // rounded down
        // A half left after flooring goes up when the floor is odd: 5 and 6 sum to 11, half 5
        // becomes 6; 3 and 6 sum to 9, half stays 4; -3 and -6 sum to -9, floored to -5, becomes
        // -4.
        if (sum % 2 != 0 && half % 2 != 0) ++half;
        figures.median = half;
    }
    return figures;
}

std::array<Figures, 4> figures(const Table& table)
{
    std::array<Figures, 4> all;
    for (std::size_t i = 0; i < table.size(); ++i) all[i] = figuresOf(table[i]);
    return all;
}

// The header, then each list in order; an overfull list gives only its newest kMostGames, matching
// read's per-list cap.
QByteArray write(const Table& table)
{
    QByteArray out = kHeader + '\n';
    std::size_t games = 0;
    for (const std::vector<GameSummary>& length : table) games += std::min(length.size(), kMostGames);
    // Reserved at a guess of 40 bytes a line; append grows past it when needed.
    out.reserve(out.size() + static_cast<qsizetype>(games) * 40);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The newest of an overfull list, as the table would keep them.
        const std::vector<GameSummary>& games = table[i];
        const std::size_t first = games.size() > kMostGames ? games.size() - kMostGames : 0;
        for (std::size_t g = first; g < games.size(); ++g) {
            GameSummary game = kept(games[g]);
            // The line carries its list's own length, so read puts it back into list i.
            game.gameYears = highscores::kLengths[i];
            putGameLine(out, game);
        }
    }
    return out;
}

std::optional<Table> read(const QByteArray& bytes)
{
    // The final newline is required and then dropped, so the lines split cleanly and the last one
    // has none.
    if (bytes.size() > kLargestRead || !bytes.endsWith('\n')) return std::nullopt;
    QByteArrayView rest = QByteArrayView(bytes).chopped(1);
    const auto nextLine = [&rest] {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end);
        // After the last line rest becomes null, which ends the loop below; a blank line in
        // between leaves rest empty but not null and then fails readGame.
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        return line;
    };
    // A file of only the header line gives an empty table.
    if (nextLine() != QByteArrayView(kHeader)) return std::nullopt;
    Table table;
    while (!rest.isNull()) {
        const std::optional<GameSummary> game = readGame(nextLine());
        if (!game) return std::nullopt;
        std::vector<GameSummary>& games = table[highscores::listOf(game->gameYears)];
        // More lines of one length than a list keeps means the bytes are not write's.
        if (games.size() >= kMostGames) return std::nullopt;
        games.push_back(*game);
    }
    return table;
}

Stored load()
{
    // Opened without creating it, unlike count and clear.
    const files::Folder data = saves::openPlayerData(false);
    Stored stored;
    if (!data.isOpen()) {
        stored.problem = saves::refusalText(data);  // empty when there is simply none yet
        return stored;
    }
    // The lock lives until return, so loadFrom reads while it is held.
    const files::Lock lock = data.lock(saves::kLockName);
    if (!lock.held()) {
        stored.problem = busy();
        return stored;
    }
    return loadFrom(data);
}

Counted count(const GameSummary& game)
{
    Counted result;
    const files::Folder data = saves::openPlayerData(true);
    if (!data.isOpen()) {
        result.problem = saves::refusalText(data);
        return result;
    }
    // One read, one count and one write, while no other game of the
    // player's reads or writes the player's lists.
    const files::Lock lock = data.lock(saves::kLockName);
    if (!lock.held()) {
        result.problem = busy();
        return result;
    }
    // A set-aside file leaves no problem, so the game is counted into an empty table and the
    // result still reports the set-aside name.
    Stored stored = loadFrom(data);
    result.setAside = stored.setAside;
    result.setAsideAs = stored.setAsideAs;
    result.problem = stored.problem;
    // Any problem stops before the write, so an unreadable file is never replaced.
    if (!stored.problem.isEmpty()) return result;
    add(stored.table, game);
    result.stored = data.write(kFileName, write(stored.table));
    if (!result.stored)
        result.problem = QCoreApplication::translate("Statistik", "Statistiken %1 gick inte att skriva.")
                             .arg(QDir::toNativeSeparators(QDir(data.path()).filePath(kFileName)));
    return result;
}

bool clear()
{
    const files::Folder data = saves::openPlayerData(true);
    const files::Lock lock = data.lock(saves::kLockName);
    // Writes a header-only table under the lock; false when the lock is not held or the write
    // fails.
    return lock.held() && data.write(kFileName, write(Table{}));
}

GameSummary summaryOf(const Game& game, GameSummary::Outcome outcome)
{
    GameSummary summary;
    summary.gameYears = game.gameYears;
    summary.outcome = outcome;
    summary.worth = worthOf(game);
    summary.litersMade = game.history.litersMade;
    summary.litersSold = game.history.litersSold;
    // Raids and bank events come from the journal: each Raid entry, and each MafiaTakes,
    // SmulleDoubles or SmulleHalves entry; liters come from the history.
    for (const JournalEntry& entry : game.journal.entries) {
        switch (entry.event) {
        case JournalEvent::Raid: ++summary.raids; break;
        case JournalEvent::MafiaTakes:
        case JournalEvent::SmulleDoubles:
        case JournalEvent::SmulleHalves: ++summary.bankEvents; break;
        default: break;
        }
    }
    return summary;
}

}  // namespace rules::statistics
