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

const QByteArray kHeader = "Drankbaronen topplista 1";
// A full list is a few kilobytes; nothing past this is read.
constexpr qint64 kLargestRead = 1 << 16;
// Four balances of 32 bits each bound a worth.
constexpr std::int64_t kMostWorth = 4LL * std::numeric_limits<std::int32_t>::max();

// A name as it goes into the file: no tab or line end inside.
QString oneLine(const QString& name)
{
    QString clean = name;
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control) c = u' ';
    return clean;
}

std::optional<long long> wholeNumber(const QByteArray& field)
{
    bool ok = false;
    const long long value = field.toLongLong(&ok);
    if (!ok || field != QByteArray::number(value)) return std::nullopt;
    return value;
}

std::optional<HighScore> readEntry(const QByteArray& line, int& years)
{
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 6) return std::nullopt;
    const auto length = wholeNumber(fields[0]);
    const auto worth = wholeNumber(fields[1]);
    const auto dealers = wholeNumber(fields[2]);
    const auto identity = wholeNumber(fields[3]);
    if (!length || !worth || !dealers || !identity) return std::nullopt;
    if (std::find(kLengths.begin(), kLengths.end(), *length) == kLengths.end()) return std::nullopt;
    if (*worth < -kMostWorth || *worth > kMostWorth) return std::nullopt;
    if (*dealers < std::numeric_limits<std::int16_t>::min() ||
        *dealers > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    if (*identity < 0 || *identity > 255) return std::nullopt;
    HighScore entry;
    entry.date = QDate::fromString(QString::fromLatin1(fields[4]), Qt::ISODate);
    if (!entry.date.isValid()) return std::nullopt;
    entry.name = QString::fromUtf8(fields[5]);
    if (entry.name.toUtf8() != fields[5] || oneLine(entry.name) != entry.name) return std::nullopt;
    entry.worth = *worth;
    entry.dealers = static_cast<std::int16_t>(*dealers);
    entry.identity = static_cast<std::uint8_t>(*identity);
    years = static_cast<int>(*length);
    return entry;
}

QString filePath() { return QDir(saves::playerDataFolder()).filePath(kFileName); }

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
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const HighScore& other) { return other.worth < entry.worth; });
    const auto place = static_cast<std::size_t>(at - list.begin());
    if (place >= kPlaces) return 0;
    list.insert(at, entry);
    if (list.size() > kPlaces) list.resize(kPlaces);
    return static_cast<int>(place) + 1;
}

std::int64_t shortOfTenth(const Lists& lists, int gameYears, std::int64_t worth)
{
    const std::vector<HighScore>& list = lists[listOf(gameYears)];
    if (list.size() < kPlaces) return 0;
    return std::max<std::int64_t>(0, list.back().worth - worth + 1);
}

QByteArray write(const Lists& lists)
{
    QByteArray out = kHeader + '\n';
    for (std::size_t i = 0; i < lists.size(); ++i) {
        for (const HighScore& entry : lists[i]) {
            out += QByteArray::number(kLengths[i]) + '\t' + QByteArray::number(entry.worth) + '\t' +
                   QByteArray::number(entry.dealers) + '\t' + QByteArray::number(entry.identity) +
                   '\t' + entry.date.toString(Qt::ISODate).toLatin1() + '\t' +
                   oneLine(entry.name).toUtf8() + '\n';
        }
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

Stored load()
{
    const QString folder = saves::playerDataFolder();
    if (saves::entryKind(folder, kFileName) == saves::Entry::Missing) return {};
    const std::optional<QByteArray> bytes = saves::readPlainFile(folder, kFileName, kLargestRead + 1);
    if (bytes && bytes->size() <= kLargestRead)
        if (std::optional<Lists> lists = read(*bytes)) return {*lists, false};
    // Not a list: moved out of the way, link or file alike, never followed.
    const QByteArray from = QFile::encodeName(filePath());
    const QByteArray to = QFile::encodeName(QDir(folder).filePath(kSetAsideName));
    const bool moved = std::rename(from.constData(), to.constData()) == 0;
    return {Lists{}, moved};
}

bool store(const Lists& lists)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data)) return false;
    const QString folder = saves::playerDataFolder();
    return saves::prepareFolder(folder) && saves::writePlainFile(folder, kFileName, write(lists));
}

Entered enterGame(int gameYears, const HighScore& entry)
{
    Stored stored = load();
    Entered result;
    result.setAside = stored.setAside;
    result.shortOfTenth = shortOfTenth(stored.lists, gameYears, entry.worth);
    result.place = enter(stored.lists, gameYears, entry);
    if (result.place > 0) result.shortOfTenth = 0;
    result.stored = result.place == 0 || store(stored.lists);
    return result;
}

Entered enterEndedGame(const Game& game, const QDate& date)
{
    HighScore entry;
    entry.name = game.playerName;
    entry.identity = game.identity;
    entry.worth = worthOf(game);
    entry.dealers = game.dealers;
    entry.date = date;
    return enterGame(game.gameYears, entry);
}

}  // namespace rules::highscores
