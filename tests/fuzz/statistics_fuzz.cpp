// Fuzz target over Statistik's reader and writer: any bytes either read as
// a whole table or are refused; a table that reads, written again, reads
// back the same and within what the reader reads. The bytes also make a game
// (any length, any worth and counts of any 32 bits) that is counted and must
// read back as the table keeps it.
#include "rules/statistics.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// What the reader reads at most: the longest line for every game kept.
constexpr qsizetype kLargestRead = 64 + 64 * static_cast<qsizetype>(rules::statistics::kMostGames) * 4;

void expectReadsBack(const rules::statistics::Table& table)
{
    const QByteArray bytes = rules::statistics::write(table);
    if (bytes.size() > kLargestRead) std::abort();
    const std::optional<rules::statistics::Table> back = rules::statistics::read(bytes);
    if (!back || !(*back == table)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<rules::statistics::Table> table = rules::statistics::read(bytes);
    if (table) expectReadsBack(*table);

    // A game made of the bytes, counted into the table read or a new one.
    std::int64_t worth = 0;
    std::int32_t counts[4] = {};
    std::memcpy(&worth, bytes.constData(), std::min<std::size_t>(size, sizeof worth));
    if (size > sizeof worth)
        std::memcpy(counts, bytes.constData() + sizeof worth, std::min(size - sizeof worth, sizeof counts));
    rules::statistics::GameSummary game;
    game.gameYears = static_cast<int>(static_cast<std::uint64_t>(worth) % 7);
    game.outcome = worth & 1 ? rules::statistics::GameSummary::Outcome::Died
                             : rules::statistics::GameSummary::Outcome::Ended;
    game.worth = worth;
    game.litersMade = counts[0];
    game.litersSold = counts[1];
    game.raids = counts[2];
    game.bankEvents = counts[3];
    rules::statistics::Table more = table ? *table : rules::statistics::Table{};
    rules::statistics::add(more, game);
    expectReadsBack(more);
    // The figures of every length hold together.
    for (const rules::statistics::Figures& f : rules::statistics::figures(more)) {
        if (f.played != f.ended + f.died) std::abort();
        if (f.played > 0 && (!f.best || !f.median || *f.median > *f.best)) std::abort();
        if (f.played == 0 && (f.best || f.median)) std::abort();
    }
    return 0;
}
