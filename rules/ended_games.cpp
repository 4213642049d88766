#include "rules/ended_games.h"

#include "rules/save_folder.h"

#include <QByteArrayList>
#include <QStandardPaths>
#include <QDir>

namespace rules::endings {
namespace {

const QString kFileName = QStringLiteral("avslutade spel");
// The newest endings are kept: far more games than a player ends.
constexpr qsizetype kMostKept = 10000;
constexpr qint64 kLargestRead = 1 << 20;

QList<std::int64_t> ended()
{
    QList<std::int64_t> ids;
    const std::optional<QByteArray> bytes = saves::readPlainFile(saves::playerDataFolder(), kFileName, kLargestRead);
    if (!bytes) return ids;
    for (const QByteArray& line : bytes->split('\n')) {
        bool ok = false;
        const std::int64_t id = line.trimmed().toLongLong(&ok);
        if (ok && id > 0) ids << id;
    }
    return ids;
}

}  // namespace

bool hasEnded(std::int64_t gameId) { return gameId != 0 && ended().contains(gameId); }

bool markEnded(std::int64_t gameId)
{
    if (gameId == 0) return true;
    QList<std::int64_t> ids = ended();
    if (ids.contains(gameId)) return true;
    ids << gameId;
    if (ids.size() > kMostKept) ids = ids.mid(ids.size() - kMostKept);
    QByteArray out;
    for (std::int64_t id : ids) out += QByteArray::number(id) + '\n';
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data)) return false;
    const QString folder = saves::playerDataFolder();
    return saves::prepareFolder(folder) && saves::writePlainFile(folder, kFileName, out);
}

}  // namespace rules::endings
