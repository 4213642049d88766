/*
 * Keeps the Topplista, one list for each game length, and the lists of the games of the week, each
 * in its own text file in the player data folder: a header line, then one tab-separated line per
 * entry. Reading refuses a whole file for any line that does not parse or breaks a limit, and
 * loading then renames that file aside and goes on with empty lists. enterEndedGame builds an
 * entry from an ended game, runs it through load, enter and store for its length, and does the
 * same with the week's lists when the game's code is a week's code.
 */
#include "rules/highscores.h"

#include "rules/game.h"
#include "rules/save_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <limits>

namespace rules::highscores {
namespace {

// Any other first line makes read refuse the whole file.
const QByteArray kHeader = "Drankbaronen topplista 1";
// A full list is a few kilobytes; nothing past this is read.
constexpr qint64 kLargestRead = 1 << 16;
// Four balances of 32 bits each bound a worth.
constexpr std::int64_t kMostWorth = 4LL * std::numeric_limits<std::int32_t>::max();

// A name as it goes into the file: no tab or line end inside.
QString oneLine(const QString& name)
{
    QString clean = name;
    // Control characters, tab and line ends among them, become blanks, so a name never splits a
    // field or a line.
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control) c = u' ';
    return clean;
}

std::optional<long long> wholeNumber(const QByteArray& field)
{
    bool ok = false;
    const long long value = field.toLongLong(&ok);
    // Only the number's own spelling passes: "007" parses as 7 but is not "7", so it is refused,
    // as are "+5" and "-0".
    if (!ok || field != QByteArray::number(value)) return std::nullopt;
    return value;
}

// A code field: a whole code of any version of the rules, as the game
// writes it; nothing when the field is not one.
std::optional<QString> codeField(const QByteArray& field)
{
    const QString code = QString::fromLatin1(field);
    const CodeReading reading = readCode(code);
    // Comparing with codeText refuses a code typed with blanks or small letters, which readCode
    // alone would accept. readCode also gives the code for OtherRules, so a code of later rules is
    // kept.
    if (!reading.code || codeText(*reading.code) != code) return std::nullopt;
    return code;
}

// The fields are length, worth, dealers, identity, date, name and an optional code; years is set
// only when the whole line passes.
std::optional<HighScore> readEntry(const QByteArray& line, int& years)
{
    QList<QByteArray> fields = line.split('\t');
    // The code came last, after the name; a line from before has none.
    QString code;
    if (fields.size() == 7) {
        // With seven fields the last must be a whole code; a bad one refuses the line rather than
        // dropping the code.
        const std::optional<QString> read = codeField(fields.takeLast());
        if (!read) return std::nullopt;
        code = *read;
    }
    if (fields.size() != 6) return std::nullopt;
    const auto length = wholeNumber(fields[0]);
    const auto worth = wholeNumber(fields[1]);
    const auto dealers = wholeNumber(fields[2]);
    const auto identity = wholeNumber(fields[3]);
    if (!length || !worth || !dealers || !identity) return std::nullopt;
    // The length must be one of kLengths, so every entry has a list to go to.
    if (std::find(kLengths.begin(), kLengths.end(), *length) == kLengths.end()) return std::nullopt;
    if (*worth < -kMostWorth || *worth > kMostWorth) return std::nullopt;
    // The ranges checked here make the casts to int16 and uint8 below exact.
    if (*dealers < std::numeric_limits<std::int16_t>::min() ||
        *dealers > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    if (*identity < 0 || *identity > 255) return std::nullopt;
    HighScore entry;
    entry.date = QDate::fromString(QString::fromLatin1(fields[4]), Qt::ISODate);
    if (!entry.date.isValid()) return std::nullopt;
    entry.name = QString::fromUtf8(fields[5]);
    // The name must survive a round trip through UTF-8 and hold no control character, so writing
    // it again gives the same bytes.
    if (entry.name.toUtf8() != fields[5] || oneLine(entry.name) != entry.name) return std::nullopt;
    entry.worth = *worth;
    entry.dealers = static_cast<std::int16_t>(*dealers);
    entry.identity = static_cast<std::uint8_t>(*identity);
    entry.code = code;
    years = static_cast<int>(*length);
    return entry;
}

// Used by load to name the file it renames aside.
QString filePath() { return QDir(saves::playerDataFolder()).filePath(kFileName); }

// The code field at the end of a line; nothing for an entry without a
// whole code.
QByteArray codeEnding(const HighScore& entry)
{
    // An empty or malformed code writes no field at all, so the line has six fields and still
    // reads back.
    return codeField(entry.code.toLatin1()) ? '\t' + entry.code.toLatin1() : QByteArray();
}

// One entry's line, without its line end.
QByteArray entryLine(int years, const HighScore& entry)
{
    // Fields in the order readEntry expects.
    return QByteArray::number(years) + '\t' + QByteArray::number(entry.worth) + '\t' +
           QByteArray::number(entry.dealers) + '\t' + QByteArray::number(entry.identity) + '\t' +
           entry.date.toString(Qt::ISODate).toLatin1() + '\t' + oneLine(entry.name).toUtf8() + codeEnding(entry);
}

}  // namespace

std::size_t listOf(int gameYears)
{
    // Any length other than 1, 2 or 3 shares the fourth list, as such a game plays as a five-year
    // one.
    switch (gameYears) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    default: return 3;
    }
}

// Returns the place from 1, or 0 when the entry does not make the list. An entry goes before the
// first one with less worth, so it comes after equal ones: worths 900, 500, 500, 100 and a new 500
// give place 4.
int enter(Lists& lists, int gameYears, const HighScore& entry)
{
    std::vector<HighScore>& list = lists[listOf(gameYears)];
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const HighScore& other) { return other.worth < entry.worth; });
    const auto place = static_cast<std::size_t>(at - list.begin());
    // A full list whose every entry is worth at least as much gives place kPlaces here, and
    // nothing is entered.
    if (place >= kPlaces) return 0;
    list.insert(at, entry);
    if (list.size() > kPlaces) list.resize(kPlaces);
    return static_cast<int>(place) + 1;
}

std::int64_t shortOfTenth(const Lists& lists, int gameYears, std::int64_t worth)
{
    const std::vector<HighScore>& list = lists[listOf(gameYears)];
    if (list.size() < kPlaces) return 0;
    // One more than the last entry, as an equal worth would go after it: last 1000 and worth 400
    // give 601. A list not yet full needs nothing.
    return std::max<std::int64_t>(0, list.back().worth - worth + 1);
}

QByteArray write(const Lists& lists)
{
    QByteArray out = kHeader + '\n';
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // Each list's lines carry kLengths at its index as their length.
        for (const HighScore& entry : lists[i]) out += entryLine(kLengths[i], entry) + '\n';
    }
    return out;
}

std::optional<Lists> read(const QByteArray& bytes)
{
    // Chopping the final line end keeps the split from giving an empty last line; a file of the
    // header alone reads as empty lists.
    if (!bytes.endsWith('\n')) return std::nullopt;
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.isEmpty() || lines.first() != kHeader) return std::nullopt;
    Lists lists;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        int years = 0;
        const std::optional<HighScore> entry = readEntry(lines[i], years);
        if (!entry) return std::nullopt;
        std::vector<HighScore>& list = lists[listOf(years)];
        // More than kPlaces entries of one length refuse the whole file.
        if (list.size() >= kPlaces) return std::nullopt;
        list.push_back(*entry);
    }
    // Best first, whatever order the lines came in; equal worth keeps its order.
    for (std::vector<HighScore>& list : lists)
        std::stable_sort(list.begin(), list.end(),
                         [](const HighScore& a, const HighScore& b) { return a.worth > b.worth; });
    return lists;
}

Stored load()
{
    const QString folder = saves::playerDataFolder();
    if (saves::entryKind(folder, kFileName) == saves::Entry::Missing) return {};
    // Reading one byte past the limit is what reveals a larger file, which is then set aside.
    const std::optional<QByteArray> bytes = saves::readPlainFile(folder, kFileName, kLargestRead + 1);
    if (bytes && bytes->size() <= kLargestRead)
        if (std::optional<Lists> lists = read(*bytes)) return {*lists, false};
    // Not a list: moved out of the way, link or file alike, never followed.
    const QByteArray from = QFile::encodeName(filePath());
    const QByteArray to = QFile::encodeName(QDir(folder).filePath(kSetAsideName));
    // setAside reports only a rename that worked; when it fails the file stays where it is.
    const bool moved = std::rename(from.constData(), to.constData()) == 0;
    return {Lists{}, moved};
}

bool store(const Lists& lists)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The generic data location is made first, so the player data folder can be prepared within
    // it.
    if (data.isEmpty() || !QDir().mkpath(data)) return false;
    const QString folder = saves::playerDataFolder();
    return saves::prepareFolder(folder) && saves::writePlainFile(folder, kFileName, write(lists));
}

Entered enterGame(int gameYears, const HighScore& entry)
{
    Stored stored = load();
    Entered result;
    result.setAside = stored.setAside;
    // Taken before enter changes the list, and zeroed once the entry has a place.
    result.shortOfTenth = shortOfTenth(stored.lists, gameYears, entry.worth);
    result.place = enter(stored.lists, gameYears, entry);
    if (result.place > 0) result.shortOfTenth = 0;
    // A game with no place leaves the list unchanged, so nothing is written and that counts as
    // stored.
    result.stored = result.place == 0 || store(stored.lists);
    return result;
}

// ---- The games of the week ------------------------------------------------

namespace {

// Any other first line makes readWeeks refuse the file.
const QByteArray kWeekHeader = "Drankbaronen veckans spel 1";

// Best first; sorted stably, so equal worth keeps its order.
bool byWorth(const HighScore& a, const HighScore& b) { return a.worth > b.worth; }

}  // namespace

// A copy of the week's entries; empty for a week not kept.
std::vector<HighScore> weekList(const WeekLists& lists, IsoWeek week)
{
    for (const WeekList& list : lists)
        if (list.week == week) return list.entries;
    return {};
}

int enterWeek(WeekLists& lists, IsoWeek week, const HighScore& entry)
{
    auto list = std::find_if(lists.begin(), lists.end(), [&](const WeekList& l) { return l.week == week; });
    if (list == lists.end()) {
        // A new week takes its place among the kept ones, latest first.
        const auto at = std::find_if(lists.begin(), lists.end(), [&](const WeekList& l) { return l.week < week; });
        if (static_cast<std::size_t>(at - lists.begin()) >= kWeeksKept) return 0;
        list = lists.insert(at, WeekList{week, {}});
        // Inserting a later week drops the oldest kept one.
        if (lists.size() > kWeeksKept) lists.resize(kWeeksKept);
    }
    std::vector<HighScore>& entries = list->entries;
    const auto at = std::find_if(entries.begin(), entries.end(),
                                 [&](const HighScore& other) { return other.worth < entry.worth; });
    const auto place = static_cast<std::size_t>(at - entries.begin());
    if (place >= kPlaces) return 0;
    entries.insert(at, entry);
    if (entries.size() > kPlaces) entries.resize(kPlaces);
    return static_cast<int>(place) + 1;
}

// A line: the week, then the entry as Topplista writes it. An entry without
// a whole code is no game of a week and is left out, so the file reads back.
QByteArray writeWeeks(const WeekLists& lists)
{
    QByteArray out = kWeekHeader + '\n';
    for (const WeekList& list : lists)
        for (const HighScore& entry : list.entries)
            if (!codeEnding(entry).isEmpty())
                out += isoWeekText(list.week).toLatin1() + '\t' + entryLine(kWeekGameYears, entry) + '\n';
    return out;
}

std::optional<WeekLists> readWeeks(const QByteArray& bytes)
{
    if (!bytes.endsWith('\n')) return std::nullopt;
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.isEmpty() || lines.first() != kWeekHeader) return std::nullopt;
    WeekLists lists;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The week is the text before the first tab; the rest is read as a Topplista line.
        const qsizetype tab = lines[i].indexOf('\t');
        if (tab < 0) return std::nullopt;
        const std::optional<IsoWeek> week = readIsoWeek(QString::fromLatin1(lines[i].left(tab)));
        int years = 0;
        const std::optional<HighScore> entry = readEntry(lines[i].mid(tab + 1), years);
        if (!week || !entry || years != kWeekGameYears || entry->code.isEmpty()) return std::nullopt;
        auto list = std::find_if(lists.begin(), lists.end(), [&](const WeekList& l) { return l.week == *week; });
        if (list == lists.end()) {
            if (lists.size() >= kWeeksKept) return std::nullopt;
            // Lines of one week need not be together; each new week opens its list, up to
            // kWeeksKept weeks.
            list = lists.insert(lists.end(), WeekList{*week, {}});
        }
        if (list->entries.size() >= kPlaces) return std::nullopt;
        list->entries.push_back(*entry);
    }
    // Weeks latest first and entries best first, as enterWeek expects to find them.
    std::stable_sort(lists.begin(), lists.end(), [](const WeekList& a, const WeekList& b) { return a.week > b.week; });
    for (WeekList& list : lists) std::stable_sort(list.entries.begin(), list.entries.end(), byWorth);
    return lists;
}

StoredWeeks loadWeeks()
{
    const QString folder = saves::playerDataFolder();
    if (saves::entryKind(folder, kWeekFileName) == saves::Entry::Missing) return {};
    const std::optional<QByteArray> bytes = saves::readPlainFile(folder, kWeekFileName, kLargestRead + 1);
    if (bytes && bytes->size() <= kLargestRead)
        if (std::optional<WeekLists> lists = readWeeks(*bytes)) return {*lists, false};
    // Not a list: moved out of the way, link or file alike, never followed.
    const QByteArray from = QFile::encodeName(QDir(folder).filePath(kWeekFileName));
    const QByteArray to = QFile::encodeName(QDir(folder).filePath(kWeekSetAsideName));
    const bool moved = std::rename(from.constData(), to.constData()) == 0;
    return {WeekLists{}, moved};
}

bool storeWeeks(const WeekLists& lists)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data)) return false;
    const QString folder = saves::playerDataFolder();
    return saves::prepareFolder(folder) && saves::writePlainFile(folder, kWeekFileName, writeWeeks(lists));
}

EnteredGame enterEndedGame(const Game& game, const QDate& date)
{
    HighScore entry;
    entry.name = game.playerName;
    entry.identity = game.identity;
    entry.worth = worthOf(game);
    entry.dealers = game.dealers;
    entry.date = date;
    entry.code = codeText(game.code());
    EnteredGame result;
    // Fills the Entered part of the result; the week fields keep their defaults unless the game's
    // code is a week's code.
    static_cast<Entered&>(result) = enterGame(game.gameYears, entry);
    result.week = weekOf(game.code());
    if (result.week) {
        StoredWeeks stored = loadWeeks();
        result.weekSetAside = stored.setAside;
        // The same entry, code included, goes into the week's list.
        result.weekPlace = enterWeek(stored.lists, *result.week, entry);
        result.weekStored = result.weekPlace == 0 || storeWeeks(stored.lists);
    }
    return result;
}

}  // namespace rules::highscores
