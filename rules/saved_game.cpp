#include "rules/saved_game.h"

#include "rules/display.h"
#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/game_rules.h"
#include "rules/identities.h"
#include "rules/journal.h"
#include "rules/save_folder.h"
#include "rules/still_models.h"


namespace rules {

saves::SavedGame savedGameOf(const Game& game)
{
    saves::SavedGame saved;
    saved.record = saves::saveRecordOf(game);
    saves::SaveExtension x;
    x.neutralBalance = game.neutralBalance;
    x.smulleBalance = game.smulleBalance;
    x.mafiaBalance = game.mafiaBalance;
    x.gameYears = game.gameYears;
    for (const Batch& batch : game.queue) x.queue.push_back({clampI16(batch.daysLeft), clampI32(batch.liters)});
    x.history = game.history;
    x.gameId = game.gameId;
    saved.extension = x;
    saves::SavedLuck luck;
    luck.code = codeText(game.code());
    luck.year = game.year;
    luck.day = game.day;
    const DrawCounts counts = game.random.countsOn(game.today());
    luck.counts.assign(counts.begin(), counts.end());
    saved.luck = luck;
    saved.journal = game.journal;
    return saved;
}

namespace {

// The loaded game's code and luck: the file's, when it has a code of these
// rules; otherwise a new code of chance for the game as it stands, which
// records the weekday it would have begun on.
void loadLuck(Game& game, const saves::SavedGame& saved)
{
    if (saved.luck) {
        const CodeReading reading = readCode(saved.luck->code);
        if (reading.problem == CodeProblem::None) {
            game.random.setCode(*reading.code);
            DrawCounts counts{};
            for (std::size_t i = 0; i < counts.size() && i < saved.luck->counts.size(); ++i)
                counts[i] = saved.luck->counts[i];
            game.random.restoreCounts({saved.luck->year, saved.luck->day}, counts);
            return;
        }
    }
    game.random.setCode(codeOfChance(game.gameYears, firstWeekdayOf(game.weekday, game.year, game.day)));
    game.random.restoreCounts(game.today(), {});
}

}  // namespace

void loadSavedGame(Game& game, const saves::SavedGame& saved)
{
    saves::applySaveRecord(saved.record, game);
    game.history = GameHistory::kept(saved.extension ? saved.extension->history : GameHistory());
    // A file from before the journal loads with an empty one.
    game.journal = Journal::kept(saved.journal ? *saved.journal : Journal());
    nameTheNameless(game);
    if (saved.extension) {
        // A file of the game's own also brings back what the records leave out.
        game.neutralBalance = saved.extension->neutralBalance;
        game.smulleBalance = saved.extension->smulleBalance;
        game.mafiaBalance = saved.extension->mafiaBalance;
        game.gameYears = saved.extension->gameYears;
    }
    // A file from before games had an identity gives the game one now.
    game.gameId = saved.extension && saved.extension->gameId != 0 ? saved.extension->gameId : freshGameId();

    // The first of these creates the game screen when no game has shown it
    // yet; its creation then sees the game just loaded.
    game.display().showNameWithHeading();
    showStatus(game, loadedStillText(game.stillModel));
    game.display().showWeekday();
    game.display().showDay();
    if (saved.extension) {
        game.queue.clear();
        for (const saves::SavedBatch& batch : saved.extension->queue)
            game.queue.push_back({batch.daysLeft, batch.liters});
        game.display().showQueue();
    }

    // The loaded player's own portrait; no identity, no portrait.
    game.display().showPortrait(portraitOf(game.identity));
    loadLuck(game, saved);
    game.display().showCode();
    game.inProgress = true;
    note(game, JournalEvent::Loaded);
}

bool writeSavedGame(const Game& game, const files::Folder& folder, const QString& name)
{
    const std::optional<QByteArray> bytes = saves::writeSaveFile(savedGameOf(game));
    return bytes && folder.write(name, *bytes);
}

QString saveLastPlayed(const Game& game)
{
    if (!game.inProgress) return QString();
    const files::Folder folder = saves::openSavesFolder(true);
    if (!folder.isOpen()) return saves::refusalText(folder);
    writeSavedGame(game, folder, kLastPlayed);
    return QString();
}

std::optional<saves::SavedGame> readLastPlayed(const files::Folder& folder)
{
    const std::optional<QByteArray> bytes = folder.read(kLastPlayed, kLargestSave).bytes;
    return bytes ? saves::readSavedGame(*bytes) : std::nullopt;
}

void forgetLastPlayed(const Game& game)
{
    const files::Folder folder = saves::openSavesFolder(false);
    const std::optional<saves::SavedGame> kept = readLastPlayed(folder);
    if (kept && kept->extension && kept->extension->gameId == game.gameId && game.gameId != 0)
        folder.remove(kLastPlayed);
}

}  // namespace rules
