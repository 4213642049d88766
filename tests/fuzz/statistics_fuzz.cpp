// Fuzz target over Statistik's reader and writer: any bytes either read as
// a whole table or are refused; a table that reads, written again, reads
// back the same and within what the reader reads. The bytes also make a game
// (any length, any worth and counts of any 32 bits) that is counted and must
// read back as the table keeps it.
#include "player_files/statistics.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// What the reader reads at most: the longest line for every game kept.
constexpr qsizetype kLargestRead = 64 + 64 * static_cast<qsizetype>(player_files::statistics::kMostGames) * 4;

void expectReadsBack(const player_files::statistics::Table& table)
{
    const QByteArray bytes = player_files::statistics::write(table);
    if (bytes.size() > kLargestRead) std::abort();
    const std::optional<player_files::statistics::Table> back = player_files::statistics::read(bytes);
    if (!back || !(*back == table)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<player_files::statistics::Table> table = player_files::statistics::read(bytes);
    if (table) expectReadsBack(*table);

    // A game made of the bytes, counted into the table read or a new one.
    std::int64_t worth = 0;
    std::int32_t counts[4] = {};
    std::memcpy(&worth, bytes.constData(), std::min<std::size_t>(size, sizeof worth));
    if (size > sizeof worth)
        std::memcpy(counts, bytes.constData() + sizeof worth, std::min(size - sizeof worth, sizeof counts));
    player_files::statistics::GameSummary game;
    game.gameYears = static_cast<int>(static_cast<std::uint64_t>(worth) % 7);
    game.outcome = worth & 1 ? player_files::statistics::GameSummary::Outcome::Died
                             : player_files::statistics::GameSummary::Outcome::Ended;
    game.worth = worth;
    game.litersMade = counts[0];
    game.litersSold = counts[1];
    game.raids = counts[2];
    game.bankEvents = counts[3];
    player_files::statistics::Table more = table ? *table : player_files::statistics::Table{};
    player_files::statistics::add(more, game);
    expectReadsBack(more);
    // The figures of every length hold together.
    for (const player_files::statistics::Figures& f : player_files::statistics::figures(more)) {
        if (f.played != f.ended + f.died) std::abort();
        if (f.played > 0 && (!f.best || !f.median || *f.median > *f.best)) std::abort();
        if (f.played == 0 && (f.best || f.median)) std::abort();
    }
    return 0;
}
