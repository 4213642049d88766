#pragma once
// The games that have ended on this account, by their identity
// (Game::gameId): a game enters Topplista at its first ending only, however
// many saved copies of it are finished later. The file "avslutade spel" in
// the player's data folder, one identity a line, written whole.

#include <cstdint>

namespace rules::endings {

// Whether the game of this identity has ended before.
bool hasEnded(std::int64_t gameId);
// Records its ending; false when the file cannot be written.
bool markEnded(std::int64_t gameId);

}  // namespace rules::endings
