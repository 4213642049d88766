// Fuzz target over the saved-game reader: any bytes either read as a whole
// saved game (with or without the game's extension and its luck) or are
// rejected; a file that reads, written again, reads back the same.
#include "player_files/save_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    // The sixteen records alone read whenever the whole game does.
    const auto record = player_files::saves::readSaveFile(bytes);
    const auto saved = player_files::saves::readSavedGame(bytes);
    if (saved && !(record && *record == saved->record)) std::abort();
    if (!saved) return 0;
    const auto written = player_files::saves::writeSaveFile(*saved);
    if (written) {
        const auto again = player_files::saves::readSavedGame(*written);
        if (!again || !(*again == *saved)) std::abort();
    }
    return 0;
}
