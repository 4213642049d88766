#include "player_files/statistics.h"

#include "rules/game.h"
#include "rules/journal.h"

#include "player_files/checked_folder.h"
#include "player_files/highscores.h"
#include "player_files/stored_list.h"
#include "rules/history.h"

#include <QCoreApplication>
#include <mutex>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <array>
#include <limits>

namespace player_files::statistics {

using namespace rules;

namespace {

const QByteArray kHeader = "Drankbaronen statistik 1";
const QByteArray kEnded = "slut";
const QByteArray kDied = "dog";

constexpr std::int64_t kMostCount = std::numeric_limits<std::int32_t>::max();
// The longest line the writer makes: "5\tslut\t-8589934592" and four
// numbers of ten digits, tabs and the line end.
constexpr qint64 kLongestLine = 64;
// A file at its fullest: the games of an ending are added at the end of
// the file, and a file that would grow past this is written anew with the
// newest kMostGames games of each length. Nothing past it is read.
constexpr qint64 kLargestRead = 64 + kLongestLine * static_cast<qint64>(kMostGames) * 4;

std::int64_t plus(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

// Reads one line's fields in a single pass, the way the writer writes
// them: each field ends at the tab after it (the last at the line's end).
class LineReader {
public:
    explicit LineReader(QByteArrayView line) : at_(line.data()), end_(line.data() + line.size()) {}

    // A whole number: an optional minus sign, then digits with no leading
    // zero ("0" alone), no "-0", at most 18 digits; then the field's end.
    std::optional<long long> number(bool last)
    {
        const bool negative = at_ < end_ && *at_ == '-';
        if (negative) ++at_;
        const char* const first = at_;
        long long value = 0;
        while (at_ < end_ && *at_ >= '0' && *at_ <= '9') {
            // Beyond 18 digits is beyond every field, and beyond what adds up safely.
            if (at_ - first == 18) return std::nullopt;
            value = value * 10 + (*at_++ - '0');
        }
        const qsizetype digits = at_ - first;
        if (digits == 0 || (digits > 1 && *first == '0') || (negative && value == 0)) return std::nullopt;
        if (!fieldEnds(last)) return std::nullopt;
        return negative ? -value : value;
    }

    // A count of a game: 0 to the largest 32-bit number.
    std::optional<std::int32_t> count(bool last)
    {
        const std::optional<long long> value = number(last);
        if (!value || *value < 0 || *value > kMostCount) return std::nullopt;
        return static_cast<std::int32_t>(*value);
    }

    // The word, then the field's end.
    bool word(QByteArrayView expected)
    {
        if (end_ - at_ < expected.size() || QByteArrayView(at_, expected.size()) != expected) return false;
        const char* const before = at_;
        at_ += expected.size();
        if (fieldEnds(false)) return true;
        at_ = before;
        return false;
    }

private:
    // A tab ends a field, the line's end the last one.
    bool fieldEnds(bool last)
    {
        if (last) return at_ == end_;
        if (at_ == end_ || *at_ != '\t') return false;
        ++at_;
        return true;
    }

    const char* at_;
    const char* end_;
};

std::optional<GameSummary> readGame(QByteArrayView line)
{
    LineReader in(line);
    const std::optional<long long> length = in.number(false);
    if (!length || std::find(highscores::kLengths.begin(), highscores::kLengths.end(), *length) ==
                       highscores::kLengths.end())
        return std::nullopt;
    GameSummary game;
    game.gameYears = static_cast<int>(*length);
    if (in.word(kEnded))
        game.outcome = GameSummary::Outcome::Ended;
    else if (in.word(kDied))
        game.outcome = GameSummary::Outcome::Died;
    else
        return std::nullopt;
    const std::optional<long long> worth = in.number(false);
    if (!worth || *worth < kLeastWorth || *worth > kMostWorth) return std::nullopt;
    game.worth = *worth;
    const auto made = in.count(false);
    if (!made) return std::nullopt;
    const auto sold = in.count(false);
    if (!sold) return std::nullopt;
    const auto raids = in.count(false);
    if (!raids) return std::nullopt;
    const auto bankEvents = in.count(true);
    if (!bankEvents) return std::nullopt;
    game.litersMade = *made;
    game.litersSold = *sold;
    game.raids = *raids;
    game.bankEvents = *bankEvents;
    return game;
}

// Appends the game's line to the bytes.
void putGameLine(QByteArray& out, const GameSummary& game)
{
    char line[kLongestLine + 16];
    const int n = std::snprintf(line, sizeof line, "%d\t%s\t%lld\t%d\t%d\t%d\t%d\n", game.gameYears,
                                game.outcome == GameSummary::Outcome::Died ? kDied.constData() : kEnded.constData(),
                                static_cast<long long>(game.worth), game.litersMade, game.litersSold, game.raids,
                                game.bankEvents);
    out.append(line, std::min<int>(n, static_cast<int>(sizeof line) - 1));
}

const lists::ListFile kFile{kFileName, kSetAsideName, kLargestRead, QT_TRANSLATE_NOOP("PlayerFiles", "Statistiken"),
                            QT_TRANSLATE_NOOP("PlayerFiles", "en ny statistik")};

// Reads the games of the lines in the bytes into the table, each length
// keeping its newest kMostGames; false at a whole line that is no game.
bool readLines(QByteArrayView rest, Table& table)
{
    // Some 30 bytes a line, a quarter of the lines a length.
    for (std::vector<GameSummary>& games : table)
        games.reserve(games.size() + static_cast<std::size_t>(rest.size() / 120));
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        // A line cut short by a game that stopped while adding it: the next
        // game's line takes its place.
        if (end < 0) break;
        const std::optional<GameSummary> game = readGame(rest.first(end));
        if (!game) return false;
        table[highscores::listOf(game->gameYears)].push_back(*game);
        rest = rest.sliced(end + 1);
    }
    for (std::vector<GameSummary>& games : table)
        if (games.size() > kMostGames)
            games.erase(games.begin(), games.begin() + static_cast<std::ptrdiff_t>(games.size() - kMostGames));
    return true;
}

}  // namespace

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
    if (games.size() >= kMostGames) games.erase(games.begin(), games.begin() + static_cast<std::ptrdiff_t>(games.size() - kMostGames + 1));
    games.push_back(kept(game));
}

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
    figures.best = *std::max_element(worths.begin(), worths.end());
    // The middle worth; of an even count the two middle ones' mean, a half
    // krona rounded to the even krona.
    const std::size_t middle = worths.size() / 2;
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

QByteArray write(const Table& table)
{
    QByteArray out = kHeader + '\n';
    std::size_t games = 0;
    for (const std::vector<GameSummary>& length : table) games += std::min(length.size(), kMostGames);
    out.reserve(out.size() + static_cast<qsizetype>(games) * 40);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The newest of an overfull list, as the table would keep them.
        const std::vector<GameSummary>& games = table[i];
        const std::size_t first = games.size() > kMostGames ? games.size() - kMostGames : 0;
        for (std::size_t g = first; g < games.size(); ++g) {
            GameSummary game = kept(games[g]);
            game.gameYears = highscores::kLengths[i];
            putGameLine(out, game);
        }
    }
    return out;
}

std::optional<Table> read(const QByteArray& bytes)
{
    if (bytes.size() > kLargestRead || !bytes.startsWith(kHeader + '\n')) return std::nullopt;
    Table table;
    if (!readLines(QByteArrayView(bytes).sliced(kHeader.size() + 1), table)) return std::nullopt;
    return table;
}

Stored Reader::refresh()
{
    lists::Session session = lists::Session::forReading();
    return refresh(session);
}

Stored Reader::refresh(lists::Session& session)
{
    Stored stored;
    const std::optional<files::Folder::Identity> now = session.folder().identity(kFileName);
    // The same file grown since it was last read: only its new lines are
    // read (a game ending adds its line at the end).
    if (now && seen_ && now->device == seen_->device && now->inode == seen_->inode && now->size >= seen_->size) {
        if (now->size == seen_->size) {
            stored.table = table_;
            stored.unchanged = true;
            return stored;
        }
        const files::Folder::Read tail = session.folder().readFrom(kFileName, seen_->size, now->size - seen_->size);
        if (tail.bytes) {
            // A line still being added waits for the next time.
            const qsizetype whole = tail.bytes->lastIndexOf('\n') + 1;
            Table added;
            if (readLines(QByteArrayView(*tail.bytes).first(whole), added)) {
                for (std::size_t i = 0; i < table_.size(); ++i) {
                    table_[i].insert(table_[i].end(), added[i].begin(), added[i].end());
                    if (table_[i].size() > kMostGames)
                        table_[i].erase(table_[i].begin(),
                                        table_[i].begin() + static_cast<std::ptrdiff_t>(table_[i].size() - kMostGames));
                }
                seen_->size += whole;
                stored.table = table_;
                return stored;
            }
        }
    }
    seen_.reset();
    table_ = Table{};
    qint64 readSize = -1;
    const std::optional<Table> table = session.read<Table>(kFile, [&readSize](const QByteArray& bytes) {
        readSize = bytes.size();
        return statistics::read(bytes);
    });
    if (table) {
        table_ = *table;
        if (now && readSize == now->size) seen_ = now;
    }
    stored.unreadable = !table;
    stored.table = table_;
    stored.setAsideAs = session.setAsideAs(kFile);
    stored.setAside = !stored.setAsideAs.isEmpty();
    stored.told = session.told();
    return stored;
}

Stored load() { return Reader().refresh(); }

Counted count(const GameSummary& game)
{
    Counted result;
    lists::Session session = lists::Session::forChange();
    const auto finish = [&] {
        result.setAsideAs = session.setAsideAs(kFile);
        result.setAside = !result.setAsideAs.isEmpty();
        result.told = session.told();
        return result;
    };
    if (!session.ready()) return finish();
    // The file is checked as the window reads it: only what was added since
    // the last check is read (a broken file is set aside, one that cannot
    // be read is left as it is).
    static std::mutex readerInUse;
    static Reader reader;
    const std::lock_guard<std::mutex> one(readerInUse);
    const Stored checked = reader.refresh(session);
    if (checked.unreadable) return finish();
    QByteArray line;
    putGameLine(line, kept(game));
    const std::optional<files::Folder::Identity> file = session.folder().identity(kFileName);
    // The game's line is added at the end of the file, which is written
    // anew only when it would grow too large, or is missing.
    if (file && file->size + line.size() <= kLargestRead) {
        switch (session.folder().append(kFileName, kHeader + '\n', line)) {
        case files::Folder::Appended::Done: result.stored = true; return finish();
        case files::Folder::Appended::NotOwn:
            session.tell(lists::sentence(kFile, lists::Trouble::NotOwn, session.pathOf(kFileName)));
            return finish();
        case files::Folder::Appended::Failed:
            session.tell(lists::sentence(kFile, lists::Trouble::NotWritten, session.pathOf(kFileName)));
            return finish();
        case files::Folder::Appended::Missing:
        case files::Folder::Appended::OtherHead: break;
        }
    }
    Table table = checked.table;
    add(table, game);
    result.stored = session.write(kFile, write(table));
    return finish();
}

bool clear()
{
    // Asked for by the player: another game's lock is not waited for.
    lists::Session session = lists::Session::forChange(std::chrono::milliseconds(200));
    return session.ready() && session.write(kFile, write(Table{}));
}

GameSummary summaryOf(const Game& game, GameSummary::Outcome outcome)
{
    GameSummary summary;
    summary.gameYears = game.gameYears;
    summary.outcome = outcome;
    summary.worth = worthOf(game);
    summary.litersMade = game.history.litersMade;
    summary.litersSold = game.history.litersSold;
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

}  // namespace player_files::statistics
