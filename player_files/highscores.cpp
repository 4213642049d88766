#include "player_files/highscores.h"

#include "player_files/ended_games.h"
#include "player_files/runs.h"
#include "player_files/stored_list.h"
#include "rules/game.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <limits>

namespace player_files::highscores {

using namespace rules;

namespace {

const QByteArray kHeader = "Drankbaronen topplista 1";
// A full list is a few kilobytes (40 entries, names of at most 40
// characters), a full week file some 30; nothing past this is written or
// read.
constexpr qint64 kLargestRead = 1 << 16;
const lists::ListFile kFile{kFileName, kSetAsideName, kLargestRead, QT_TRANSLATE_NOOP("PlayerFiles", "Topplistan"),
                            QT_TRANSLATE_NOOP("PlayerFiles", "en ny lista")};
const lists::ListFile kWeekFile{kWeekFileName, kWeekSetAsideName, kLargestRead,
                                QT_TRANSLATE_NOOP("PlayerFiles", "Listan över veckans spel"),
                                QT_TRANSLATE_NOOP("PlayerFiles", "en ny lista")};

// A name as it goes into the file: no tab or line end inside.
QString oneLine(const QString& name)
{
    QString clean = name;
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control) c = u' ';
    return clean;
}

// Where the first `most` characters of the text end (a character outside
// the basic plane is one character, two code units).
qsizetype endOfCharacters(const QString& text, int most)
{
    qsizetype at = 0;
    for (int count = 0; at < text.size() && count < most; ++count)
        at += text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
    return at;
}

std::optional<long long> wholeNumber(const QByteArray& field)
{
    bool ok = false;
    const long long value = field.toLongLong(&ok);
    if (!ok || field != QByteArray::number(value)) return std::nullopt;
    return value;
}

// A code field: a whole code of any version of the rules, as the game
// writes it; nothing when the field is not one.
std::optional<QString> codeField(const QByteArray& field)
{
    const QString code = QString::fromLatin1(field);
    const CodeReading reading = readCode(code);
    if (!reading.code || codeText(*reading.code) != code) return std::nullopt;
    return code;
}

// The marks field, as the writer writes it: "R", "P" or "RP".
std::optional<std::pair<bool, bool>> marksField(const QByteArray& field)
{
    if (field == "R") return std::pair{true, false};
    if (field == "P") return std::pair{false, true};
    if (field == "RP") return std::pair{true, true};
    return std::nullopt;
}

std::optional<HighScore> readEntry(const QByteArray& line, int& years)
{
    QList<QByteArray> fields = line.split('\t');
    // The marks came last, after the code, and only when there are any.
    std::pair<bool, bool> marks{false, false};
    if (fields.size() == 8) {
        const std::optional<std::pair<bool, bool>> read = marksField(fields.takeLast());
        if (!read) return std::nullopt;
        marks = *read;
    }
    // The code came last, after the name; a line from before has none.
    QString code;
    if (fields.size() == 7) {
        const std::optional<QString> read = codeField(fields.takeLast());
        if (!read) return std::nullopt;
        code = *read;
    } else if (marks.first || marks.second) {
        return std::nullopt;
    }
    if (fields.size() != 6) return std::nullopt;
    const auto length = wholeNumber(fields[0]);
    const auto worth = wholeNumber(fields[1]);
    const auto dealers = wholeNumber(fields[2]);
    const auto identity = wholeNumber(fields[3]);
    if (!length || !worth || !dealers || !identity) return std::nullopt;
    if (std::find(kLengths.begin(), kLengths.end(), *length) == kLengths.end()) return std::nullopt;
    if (*worth < kLeastWorth || *worth > kMostWorth) return std::nullopt;
    if (*dealers < std::numeric_limits<std::int16_t>::min() ||
        *dealers > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    if (*identity < 0 || *identity > 255) return std::nullopt;
    HighScore entry;
    entry.date = QDate::fromString(QString::fromLatin1(fields[4]), Qt::ISODate);
    if (!entry.date.isValid()) return std::nullopt;
    const QString name = QString::fromUtf8(fields[5]);
    if (name.toUtf8() != fields[5] || oneLine(name) != name) return std::nullopt;
    entry.name = listName(name);
    entry.worth = *worth;
    entry.dealers = static_cast<std::int16_t>(*dealers);
    entry.identity = static_cast<std::uint8_t>(*identity);
    entry.code = code;
    entry.rewound = marks.first;
    entry.practice = marks.second;
    years = static_cast<int>(*length);
    return entry;
}

// The entry as the list keeps it: its name cut, its worth within bounds,
// its date one the file can hold (years 1 to 9999).
HighScore kept(HighScore entry)
{
    entry.name = listName(entry.name);
    entry.worth = std::clamp(entry.worth, kLeastWorth, kMostWorth);
    const QDate first(1, 1, 1);
    const QDate last(9999, 12, 31);
    if (!entry.date.isValid() || entry.date < first) entry.date = first;
    if (entry.date > last) entry.date = last;
    return entry;
}

// The code field at the end of a line; nothing for an entry without a
// whole code.
QByteArray codeEnding(const HighScore& entry)
{
    if (!codeField(entry.code.toLatin1())) return QByteArray();
    QByteArray marks;
    if (entry.rewound) marks += 'R';
    if (entry.practice) marks += 'P';
    return '\t' + entry.code.toLatin1() + (marks.isEmpty() ? QByteArray() : '\t' + marks);
}

// One entry's line, without its line end.
QByteArray entryLine(int years, const HighScore& entry)
{
    return QByteArray::number(years) + '\t' + QByteArray::number(entry.worth) + '\t' +
           QByteArray::number(entry.dealers) + '\t' + QByteArray::number(entry.identity) + '\t' +
           entry.date.toString(Qt::ISODate).toLatin1() + '\t' + oneLine(entry.name).toUtf8() + codeEnding(entry);
}

}  // namespace

std::size_t listOf(int gameYears)
{
    switch (gameYears) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    default: return 3;
    }
}

int enter(Lists& lists, int gameYears, const HighScore& entry)
{
    std::vector<HighScore>& list = lists[listOf(gameYears)];
    const HighScore entered = kept(entry);
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const HighScore& other) { return other.worth < entered.worth; });
    const auto place = static_cast<std::size_t>(at - list.begin());
    if (place >= kPlaces) return 0;
    list.insert(at, entered);
    if (list.size() > kPlaces) list.resize(kPlaces);
    return static_cast<int>(place) + 1;
}

std::int64_t shortOfTenth(const Lists& lists, int gameYears, std::int64_t worth)
{
    const std::vector<HighScore>& list = lists[listOf(gameYears)];
    if (list.size() < kPlaces) return 0;
    return std::max<std::int64_t>(0, list.back().worth - std::clamp(worth, kLeastWorth, kMostWorth) + 1);
}

QString listName(const QString& name)
{
    // Through UTF-8 and back, so a broken pair of code units is one
    // replacement character, as the file would hold it.
    const QString clean = oneLine(QString::fromUtf8(name.toUtf8()));
    return clean.left(endOfCharacters(clean, kMostNameLength));
}

bool nameIsCut(const QString& name) { return endOfCharacters(name, kMostNameLength) < name.size(); }

QByteArray write(const Lists& lists)
{
    QByteArray out = kHeader + '\n';
    for (std::size_t i = 0; i < lists.size(); ++i) {
        for (const HighScore& given : lists[i]) out += entryLine(kLengths[i], kept(given)) + '\n';
    }
    return out;
}

std::optional<Lists> read(const QByteArray& bytes)
{
    if (!bytes.endsWith('\n')) return std::nullopt;
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.isEmpty() || lines.first() != kHeader) return std::nullopt;
    Lists lists;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        int years = 0;
        const std::optional<HighScore> entry = readEntry(lines[i], years);
        if (!entry) return std::nullopt;
        std::vector<HighScore>& list = lists[listOf(years)];
        if (list.size() >= kPlaces) return std::nullopt;
        list.push_back(*entry);
    }
    // Best first, whatever order the lines came in; equal worth keeps its order.
    for (std::vector<HighScore>& list : lists)
        std::stable_sort(list.begin(), list.end(),
                         [](const HighScore& a, const HighScore& b) { return a.worth > b.worth; });
    return lists;
}

namespace {
void enterInto(lists::Session& session, EnteredGame& result, int gameYears, const HighScore& entry,
               std::int64_t gameId, std::optional<rules::IsoWeek> week, const rules::Run* run = nullptr);
}

Stored load()
{
    lists::Session session = lists::Session::forReading();
    Stored stored;
    if (std::optional<Lists> read = session.read<Lists>(kFile, &highscores::read)) stored.lists = *read;
    stored.setAsideAs = session.setAsideAs(kFile);
    stored.setAside = !stored.setAsideAs.isEmpty();
    stored.told = session.told();
    return stored;
}

Lists peek()
{
    const lists::Session session = lists::Session::forReading();
    const std::optional<QByteArray> bytes = session.folder().read(kFile.name, kFile.largest).bytes;
    return bytes ? read(*bytes).value_or(Lists{}) : Lists{};
}

WeekLists peekWeeks()
{
    const lists::Session session = lists::Session::forReading();
    const std::optional<QByteArray> bytes = session.folder().read(kWeekFile.name, kWeekFile.largest).bytes;
    return bytes ? readWeeks(*bytes).value_or(WeekLists{}) : WeekLists{};
}

bool store(const Lists& lists)
{
    lists::Session session = lists::Session::forChange();
    return session.ready() && session.write(kFile, write(lists));
}

Entered enterGame(int gameYears, const HighScore& entry)
{
    EnteredGame game;
    lists::Session session = lists::Session::forChange();
    enterInto(session, game, gameYears, entry, 0, std::nullopt);
    return game;
}

// ---- The games of the week ------------------------------------------------

namespace {

const QByteArray kWeekHeader = "Drankbaronen veckans spel 1";

// Best first; sorted stably, so equal worth keeps its order.
bool byWorth(const HighScore& a, const HighScore& b) { return a.worth > b.worth; }

}  // namespace

std::vector<HighScore> weekList(const WeekLists& lists, IsoWeek week)
{
    for (const WeekList& list : lists)
        if (list.week == week) return list.entries;
    return {};
}

int enterWeek(WeekLists& lists, IsoWeek week, const HighScore& given)
{
    const HighScore entry = kept(given);
    auto list = std::find_if(lists.begin(), lists.end(), [&](const WeekList& l) { return l.week == week; });
    if (list == lists.end()) {
        // A new week takes its place among the kept ones, latest first.
        const auto at = std::find_if(lists.begin(), lists.end(), [&](const WeekList& l) { return l.week < week; });
        if (static_cast<std::size_t>(at - lists.begin()) >= kWeeksKept) return 0;
        list = lists.insert(at, WeekList{week, {}});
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
                out += isoWeekText(list.week).toLatin1() + '\t' + entryLine(kWeekGameYears, kept(entry)) + '\n';
    return out;
}

std::optional<WeekLists> readWeeks(const QByteArray& bytes)
{
    if (!bytes.endsWith('\n')) return std::nullopt;
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.isEmpty() || lines.first() != kWeekHeader) return std::nullopt;
    WeekLists lists;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype tab = lines[i].indexOf('\t');
        if (tab < 0) return std::nullopt;
        const std::optional<IsoWeek> week = readIsoWeek(QString::fromLatin1(lines[i].left(tab)));
        int years = 0;
        const std::optional<HighScore> entry = readEntry(lines[i].mid(tab + 1), years);
        if (!week || !entry || years != kWeekGameYears || entry->code.isEmpty()) return std::nullopt;
        auto list = std::find_if(lists.begin(), lists.end(), [&](const WeekList& l) { return l.week == *week; });
        if (list == lists.end()) {
            if (lists.size() >= kWeeksKept) return std::nullopt;
            list = lists.insert(lists.end(), WeekList{*week, {}});
        }
        if (list->entries.size() >= kPlaces) return std::nullopt;
        list->entries.push_back(*entry);
    }
    std::stable_sort(lists.begin(), lists.end(), [](const WeekList& a, const WeekList& b) { return a.week > b.week; });
    for (WeekList& list : lists) std::stable_sort(list.entries.begin(), list.entries.end(), byWorth);
    return lists;
}

StoredWeeks loadWeeks()
{
    lists::Session session = lists::Session::forReading();
    StoredWeeks stored;
    if (std::optional<WeekLists> read = session.read<WeekLists>(kWeekFile, &readWeeks)) stored.lists = *read;
    stored.setAsideAs = session.setAsideAs(kWeekFile);
    stored.setAside = !stored.setAsideAs.isEmpty();
    stored.told = session.told();
    return stored;
}

bool storeWeeks(const WeekLists& lists)
{
    lists::Session session = lists::Session::forChange();
    return session.ready() && session.write(kWeekFile, writeWeeks(lists));
}

namespace {

void enterInto(lists::Session& session, EnteredGame& result, int gameYears, const HighScore& entry,
               std::int64_t gameId, std::optional<rules::IsoWeek> week, const rules::Run* run)
{
    result.nameCut = nameIsCut(entry.name);
    result.week = week;
    // One read, one entry and one write of each list, while no other game
    // of the player's reads or writes them.
    const auto finish = [&] { result.told = session.told(); };
    if (!session.ready()) return finish();
    // A game enters at its first ending only: when the ended games cannot
    // be read, it cannot be told whether this is its first.
    const std::optional<endings::Ended> ended = endings::load(session);
    if (!ended) return finish();
    if (gameId != 0 && ended->contains(gameId)) {
        result.alreadyEnded = true;
        return finish();
    }
    std::optional<Lists> stored = session.read<Lists>(kFile, &read);
    result.setAsideAs = session.setAsideAs(kFile);
    result.setAside = !result.setAsideAs.isEmpty();
    if (!stored) return finish();
    result.shortOfTenth = shortOfTenth(*stored, gameYears, entry.worth);
    result.place = enter(*stored, gameYears, entry);
    if (result.place > 0) result.shortOfTenth = 0;
    result.stored = result.place == 0 || session.write(kFile, write(*stored));
    if (!result.stored) return finish();
    // The ending is kept before the week's list: a game that has entered
    // Topplista never enters again.
    result.markedEnded = endings::mark(session, *ended, gameId);
    std::optional<WeekLists> weeks;
    if (week) {
        weeks = session.read<WeekLists>(kWeekFile, &readWeeks);
        result.weekSetAside = !session.setAsideAs(kWeekFile).isEmpty();
        result.weekSetAsideAs = session.setAsideAs(kWeekFile);
        if (!weeks) {
            result.weekStored = false;
        } else {
            result.weekPlace = enterWeek(*weeks, *week, entry);
            result.weekStored = result.weekPlace == 0 || session.write(kWeekFile, writeWeeks(*weeks));
            if (!result.weekStored) weeks.reset();
        }
    }
    // An entry keeps its game's run beside the lists; the runs of entries
    // that have left both lists go. Only with both lists as they now are.
    if (run && (result.place > 0 || result.weekPlace > 0)) {
        if (!week) weeks = session.read<WeekLists>(kWeekFile, &readWeeks);
        if (weeks) result.runKept = runs::keepEntryRun(session, gameYears, entry, *run, *stored, *weeks);
    }
    finish();
}

}  // namespace

EnteredGame enterEndedGame(const Game& game, const QDate& date)
{
    HighScore entry;
    entry.name = game.playerName;
    entry.identity = game.identity;
    entry.worth = worthOf(game);
    entry.dealers = game.dealers;
    entry.date = date;
    entry.code = codeText(game.code());
    entry.rewound = game.rewound;
    entry.practice = game.practice;
    EnteredGame result;
    lists::Session session = lists::Session::forChange();
    // The week's list is for first tries played straight; practice and a
    // rewound game enter Topplista alone, with their marks.
    const std::optional<IsoWeek> week = game.rewound || game.practice ? std::nullopt : weekOf(game.code());
    const rules::Run run = rules::runOf(game);
    enterInto(session, result, game.gameYears, entry, game.gameId, week, &run);
    return result;
}

}  // namespace player_files::highscores
