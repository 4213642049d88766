// Fuzz target over the journal's reader: the bytes follow a whole saved
// game up to its journal, so every one of them is read as the journal. They
// either read as a whole journal or the whole file is refused; a journal
// that reads, written again, reads back the same, and every line of it can
// be told and put in the report's table.
#include "rules/game_rules.h"
#include "rules/game.h"
#include "rules/journal.h"
#include "player_files/save_file.h"
#include "player_files/saved_game.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A saved game whose journal ends it (the extension's version 5), with an
// empty journal, without the journal.
QByteArray fileUpToTheJournal()
{
    rules::Game game;
    rules::startUpDefaults(game);
    rules::giveCodeOfChance(game);
    game.journal = rules::Journal();
    player_files::saves::SavedGame saved = player_files::savedGameOf(game);
    saved.marks.reset();
    saved.run.reset();
    QByteArray bytes = *player_files::saves::writeSaveFile(saved);
    bytes.chop(static_cast<qsizetype>(sizeof(" 0 \r\n 0 \r\n") - 1));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QByteArray head = fileUpToTheJournal();
    const QByteArray bytes = head + QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto saved = player_files::saves::readSavedGame(bytes);
    if (!saved) return 0;
    if (!saved->journal) std::abort();
    for (const rules::JournalEntry& entry : saved->journal->entries) (void)rules::journalRow(entry);
    (void)rules::journalCsv(*saved->journal);
    const auto written = player_files::saves::writeSaveFile(*saved);
    if (written) {
        const auto again = player_files::saves::readSavedGame(*written);
        if (!again || !(*again == *saved)) std::abort();
    }
    return 0;
}
