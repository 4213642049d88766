// Fuzz target over the readers and writers of Topplista, the week's list
// and the ended games: any bytes either read as a whole list or are
// refused; a list that reads, written again, reads back the same and within
// what the reader reads. The bytes also make an entry (a name of any text,
// a worth of any 64 bits) that is entered in Topplista and in a week's list
// and must read back as the lists keep it.
#include "player_files/ended_games.h"
#include "player_files/highscores.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr qsizetype kLargestRead = 1 << 16;

void expectReadsBack(const player_files::highscores::Lists& lists)
{
    const QByteArray bytes = player_files::highscores::write(lists);
    if (bytes.size() > kLargestRead) std::abort();
    const std::optional<player_files::highscores::Lists> back = player_files::highscores::read(bytes);
    if (!back || !(*back == lists)) std::abort();
}

void expectWeeksReadBack(const player_files::highscores::WeekLists& lists)
{
    const QByteArray bytes = player_files::highscores::writeWeeks(lists);
    if (bytes.size() > kLargestRead) std::abort();
    const std::optional<player_files::highscores::WeekLists> back = player_files::highscores::readWeeks(bytes);
    if (!back || !(*back == lists)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<player_files::highscores::Lists> lists = player_files::highscores::read(bytes);
    if (lists) expectReadsBack(*lists);

    // An entry made of the bytes, into the list read or a new one.
    player_files::HighScore entry;
    std::int64_t worth = 0;
    std::memcpy(&worth, bytes.constData(), std::min<std::size_t>(size, sizeof worth));
    entry.worth = worth;
    entry.dealers = static_cast<std::int16_t>(worth >> 8);
    entry.identity = static_cast<std::uint8_t>(worth >> 24);
    entry.name = size > 8 ? QString::fromUtf8(bytes.mid(8)) : QString();
    entry.date = QDate(1, 1, 1).addDays(static_cast<qint64>(static_cast<std::uint64_t>(worth) % 3652059));
    player_files::highscores::Lists more = lists ? *lists : player_files::highscores::Lists{};
    const int years = player_files::highscores::kLengths[static_cast<std::size_t>(static_cast<std::uint64_t>(worth) % 4)];
    const int place = player_files::highscores::enter(more, years, entry);
    if (place < 0 || place > static_cast<int>(player_files::highscores::kPlaces)) std::abort();
    expectReadsBack(more);

    // The same entry, with a code of the week, in the week's list read.
    const std::optional<player_files::highscores::WeekLists> weeks = player_files::highscores::readWeeks(bytes);
    if (weeks) expectWeeksReadBack(*weeks);
    player_files::highscores::WeekLists moreWeeks = weeks ? *weeks : player_files::highscores::WeekLists{};
    const rules::IsoWeek week{2026, 1 + static_cast<int>(static_cast<std::uint64_t>(worth) % 52)};
    entry.code = rules::codeText(rules::weekCode(week));
    player_files::highscores::enterWeek(moreWeeks, week, entry);
    expectWeeksReadBack(moreWeeks);

    // The ended games: what reads, written again, reads back the same.
    if (const std::optional<player_files::endings::Ended> ended = player_files::endings::read(bytes))
        if (player_files::endings::read(player_files::endings::write(*ended)) != ended) std::abort();
    return 0;
}
