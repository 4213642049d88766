/*
 * Records ended game identities in a file, one per line. Both public calls read the list through
 * ended(). markEnded adds the new identity at the end and rewrites the whole file.
 */
#include "rules/ended_games.h"

#include <QList>

namespace rules::endings {
namespace {

// The newest endings are kept: far more games than a player ends.
constexpr qsizetype kMostKept = 10000;
constexpr qint64 kLargestRead = 1 << 20;

QList<std::int64_t> ended(const files::Folder& data)
{
    QList<std::int64_t> ids;
    const std::optional<QByteArray> bytes = data.read(kFileName, kLargestRead).bytes;
    // A missing or unreadable file gives an empty list, so no game counts as ended.
    if (!bytes) return ids;
    for (const QByteArray& line : bytes->split('\n')) {
        bool ok = false;
        const std::int64_t id = line.trimmed().toLongLong(&ok);
        // Lines that do not parse, and identities of 0 or below, are skipped.
        if (ok && id > 0) ids << id;
    }
    return ids;
}

}  // namespace

bool hasEnded(const files::Folder& data, std::int64_t gameId) { return gameId != 0 && ended(data).contains(gameId); }

bool markEnded(const files::Folder& data, std::int64_t gameId)
{
    // An identity of 0 is reported as recorded, without writing.
    if (gameId == 0) return true;
    QList<std::int64_t> ids = ended(data);
    if (ids.contains(gameId)) return true;
    ids << gameId;
    // The oldest identities are at the front: with 10001 ids, mid(1) drops the first.
    if (ids.size() > kMostKept) ids = ids.mid(ids.size() - kMostKept);
    QByteArray out;
    for (std::int64_t id : ids) out += QByteArray::number(id) + '\n';
    return data.write(kFileName, out);
}

}  // namespace rules::endings
