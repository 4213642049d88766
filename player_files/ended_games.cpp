/*
 * Turns the ended games' identities into the file's bytes and back, and loads or adds to them
 * through a lists session. write keeps only the newest kMostKept; read takes a whole list or
 * nothing; mark adds one identity and rewrites the file.
 */
#include "player_files/ended_games.h"

namespace player_files::endings {
namespace {

// Identities of at most 19 digits, a line each.
constexpr qint64 kLargestRead = kMostKept * 21;
const lists::ListFile kFile{kFileName, kSetAsideName, kLargestRead,
                            QT_TRANSLATE_NOOP("PlayerFiles", "Listan över avslutade spel"),
                            QT_TRANSLATE_NOOP("PlayerFiles", "en ny lista")};

}  // namespace

QByteArray write(const Ended& ended)
{
    QByteArray out;
    // With 10003 identities, first is 3: the three oldest are dropped.
    const qsizetype first = std::max<qsizetype>(0, ended.size() - kMostKept);
    for (qsizetype i = first; i < ended.size(); ++i) out += QByteArray::number(ended[i]) + '\n';
    return out;
}

std::optional<Ended> read(const QByteArray& bytes)
{
    Ended ids;
    // An empty file is an empty list.
    if (bytes.isEmpty()) return ids;
    if (!bytes.endsWith('\n')) return std::nullopt;
    for (const QByteArray& line : bytes.chopped(1).split('\n')) {
        bool ok = false;
        const std::int64_t id = line.toLongLong(&ok);
        // The comparison refuses "007", "+7" and the empty line that "\n\n" would give.
        if (!ok || id <= 0 || line != QByteArray::number(id) || ids.size() >= kMostKept) return std::nullopt;
        ids << id;
    }
    return ids;
}

std::optional<Ended> load(lists::Session& session) { return session.read<Ended>(kFile, &read); }

bool mark(lists::Session& session, Ended ended, std::int64_t gameId)
{
    // Identity 0, or one already kept, counts as marked without writing.
    if (gameId == 0 || ended.contains(gameId)) return true;
    ended << gameId;
    return session.write(kFile, write(ended));
}

}  // namespace player_files::endings
