// Fuzz target that plays a loaded game: bytes the saved-game reader takes
// are loaded into a game, which is played for a few actions with the rules
// (the actions picked by the file's last bytes, which the reader leaves
// unread, and the draws by a hash of the whole file), then saved again; the
// save must load, and load back the same game.
#include "../rules/random_play.h"

#include "player_files/save_file.h"
#include "player_files/saved_game.h"

#include <QHash>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<player_files::saves::SavedGame> saved = player_files::saves::readSavedGame(bytes);
    if (!saved) return 0;

    rules::Game game;
    play::Watch watch;
    game.setDisplay(&watch);
    std::mt19937_64 random(qHash(bytes));
    game.random.setScript([&random] { return (random() >> 11) * 0x1.0p-53; });
    rules::startUpDefaults(game);
    player_files::loadSavedGame(game, *saved);

    // Up to 24 actions, read from the end of the file backwards.
    const std::size_t actions = std::min<std::size_t>(24, size / 2);
    for (std::size_t i = 0; i < actions && !watch.over; ++i) {
        const std::uint8_t choice = data[size - 1 - i];
        const std::uint64_t amount = random() ^ (static_cast<std::uint64_t>(data[i % size]) << 8);
        play::act(game, watch, choice, amount);
    }

    const player_files::saves::SavedGame played = player_files::savedGameOf(game);
    const std::optional<QByteArray> written = player_files::saves::writeSaveFile(played);
    // A name or weekday the file cannot hold is refused by the writer (the
    // save says "fel i data"); everything written must load.
    if (!written) return 0;
    const std::optional<player_files::saves::SavedGame> back = player_files::saves::readSavedGame(*written);
    if (!back || !(*back == played)) std::abort();
    rules::Game again;
    rules::startUpDefaults(again);
    player_files::loadSavedGame(again, *back);
    // The load is the newest line of the loaded game's journal.
    if (again.journal.entries.empty() || again.journal.entries.back().event != rules::JournalEvent::Loaded) std::abort();
    player_files::saves::SavedGame expected = played;
    if (expected.journal) expected.journal->add(again.journal.entries.back());
    if (!(player_files::savedGameOf(again) == expected)) std::abort();
    return 0;
}
