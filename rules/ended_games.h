#pragma once
// The games that have ended on this account, by their identity
// (Game::gameId): a game enters Topplista at its first ending only, however
// many saved copies of it are finished later. The file "avslutade spel" in
// the player's data folder, one identity a line, written whole; read and
// written under Topplista's lock (rules/highscores.h).

#include "rules/checked_folder.h"

#include <cstdint>

namespace rules::endings {

inline const QString kFileName = QStringLiteral("avslutade spel");

// Whether the game of this identity has ended before.
bool hasEnded(const files::Folder& data, std::int64_t gameId);
// Records its ending; false when the file cannot be written.
bool markEnded(const files::Folder& data, std::int64_t gameId);

}  // namespace rules::endings
