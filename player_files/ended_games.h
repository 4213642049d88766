#pragma once
// The games that have ended on this account, by their identity
// (Game::gameId): a game enters Topplista at its first ending only, however
// many saved copies of it are finished later. The file "avslutade spel" in
// the player's data folder, one identity a line, oldest first; read and
// written like every list of the player's (player_files/stored_list.h),
// under the lists' lock. A file with a line that is no identity is set
// aside as "avslutade spel.trasig" and told, never read in part.

#include "player_files/stored_list.h"

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <optional>

namespace player_files::endings {

inline const QString kFileName = QStringLiteral("avslutade spel");
inline const QString kSetAsideName = QStringLiteral("avslutade spel.trasig");
// The newest endings are kept: far more games than a player ends.
inline constexpr qsizetype kMostKept = 10000;

using Ended = QList<std::int64_t>;

// The file's bytes and back; nothing when the bytes are not a whole list.
QByteArray write(const Ended& ended);
std::optional<Ended> read(const QByteArray& bytes);

// The ended games, in a session; nothing when the file could not be read
// (told).
std::optional<Ended> load(lists::Session& session);
// Adds the game to the ended games read with load() and writes them; false
// (told) when the file could not be written.
bool mark(lists::Session& session, Ended ended, std::int64_t gameId);

}  // namespace player_files::endings
