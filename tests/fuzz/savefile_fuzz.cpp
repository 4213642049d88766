// Fuzz target over the plain saved-game reader: any bytes either read as a
// whole saved game or are rejected; a file that reads, written again, reads
// back the same record.
#include "saves/savefile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    const auto record = saves::readSaveFile(bytes);
    if (!record) return 0;
    if (const auto written = saves::writeSaveFile(*record)) {
        const auto again = saves::readSaveFile(*written);
        if (!again || !(*again == *record)) std::abort();
    }
    return 0;
}
