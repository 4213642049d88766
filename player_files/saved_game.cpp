#include "player_files/saved_game.h"

#include "rules/display.h"
#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/game_rules.h"
#include "rules/identities.h"
#include "rules/journal.h"
#include "player_files/save_folder.h"
#include "rules/still_models.h"

#include <QCoreApplication>
#include <QDir>


namespace player_files {

using namespace rules;

saves::SaveRecord saveRecordOf(const Game& s)
{
    return saves::SaveRecord{s.identity,   s.playerName, s.money,      s.mash,       s.liquor,
                      s.cabbage,    s.dealers,    s.sugar,      s.yeast,      s.spareCount,
                      s.stillModel, s.stillBrowse, s.stillUses, s.day,        s.year,
                      s.weekday};
}

void applySaveRecord(const saves::SaveRecord& r, Game& s)
{
    s.identity = r.identity;
    s.playerName = r.playerName;
    s.money = r.money;
    s.mash = r.mash;
    s.liquor = r.liquor;
    s.cabbage = r.cabbage;
    s.dealers = r.dealers;
    s.sugar = r.sugar;
    s.yeast = r.yeast;
    s.spareCount = r.spareCount;
    s.stillModel = r.stillModel;
    s.stillBrowse = r.stillBrowse;
    s.stillUses = r.stillUses;
    s.day = r.day;
    s.year = r.year;
    s.weekday = r.savedWeekday;
}


saves::SavedGame savedGameOf(const Game& game)
{
    saves::SavedGame saved;
    saved.record = saveRecordOf(game);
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
    saved.marks = saves::SavedMarks{game.rewound, game.practice};
    saves::SavedRun run;
    run.partial = game.run.partial;
    run.cut = game.run.cut;
    run.startYear = game.run.startYear;
    run.startDay = game.run.startDay;
    run.startQueue = game.run.startQueue;
    run.end = game.run.end;
    run.months = game.run.months;
    run.actions = game.run.actions;
    saved.run = std::move(run);
    return saved;
}

namespace {

// The loaded game's code and luck: the file's, when it has a code of these
// rules; otherwise a new code of chance for the game as it stands, which
// records the weekday it would have begun on. Whether the file's was kept.
bool loadLuck(Game& game, const saves::SavedGame& saved)
{
    if (saved.luck) {
        const CodeReading reading = readCode(saved.luck->code);
        if (reading.problem == CodeProblem::None) {
            game.random.setCode(*reading.code);
            DrawCounts counts{};
            for (std::size_t i = 0; i < counts.size() && i < saved.luck->counts.size(); ++i)
                counts[i] = saved.luck->counts[i];
            game.random.restoreCounts({saved.luck->year, saved.luck->day}, counts);
            return true;
        }
    }
    game.random.setCode(codeOfChance(game.gameYears, firstWeekdayOf(game.weekday, game.year, game.day)));
    game.random.restoreCounts(game.today(), {});
    return false;
}

// The loaded game's run: the file's, when it keeps one of the game's code;
// otherwise the run begins at this load, partial.
void loadRun(Game& game, const saves::SavedGame& saved, bool sameGame)
{
    if (!saved.run || !sameGame) {
        beginPartialRun(game);
        return;
    }
    const saves::SavedRun& kept = *saved.run;
    Run run;
    run.code = game.code();
    run.gameId = game.gameId;
    run.identity = game.identity;
    run.name = game.playerName;
    run.startQueue = kept.startQueue;
    run.startYear = kept.startYear;
    run.startDay = kept.startDay;
    run.partial = kept.partial;
    run.cut = kept.cut;
    run.actions = kept.actions;
    run.months = kept.months;
    run.end = kept.end;
    run.namedBank = run.lastBank();
    game.run = std::move(run);
}

}  // namespace

void loadSavedGame(Game& game, const saves::SavedGame& saved)
{
    applySaveRecord(saved.record, game);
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
    // A file from before the marks was played as far as anyone can tell.
    game.rewound = saved.marks && saved.marks->rewound;
    game.practice = saved.marks && saved.marks->practice;

    // The first of these creates the game screen when no game has shown it
    // yet; its creation then sees the game just loaded (and may give its
    // name's bonus).
    const std::int32_t moneyAsSaved = game.money;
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
    const bool sameLuck = loadLuck(game, saved);
    game.display().showCode();
    game.inProgress = true;
    // A run goes on from its save as long as nothing but the file made the
    // game: the same code, and no bonus given at the load.
    loadRun(game, saved, sameLuck && game.money == moneyAsSaved);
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
    // Under the folder's lock: another game of the player's that ends now
    // removes "Senast spelat" only when it is its own.
    const files::Lock lock = folder.lock(files::kFolderLockName);
    if (lock.held() && writeSavedGame(game, folder, kLastPlayed)) return QString();
    return QCoreApplication::translate("PlayerData", "Filen %1 gick inte att skriva.")
        .arg(QDir::toNativeSeparators(QDir(folder.path()).filePath(kLastPlayed)));
}

std::optional<saves::SavedGame> readLastPlayed(const files::Folder& folder)
{
    const std::optional<QByteArray> bytes = folder.read(kLastPlayed, kLargestSave).bytes;
    return bytes ? saves::readSavedGame(*bytes) : std::nullopt;
}

void forgetLastPlayed(const Game& game)
{
    const files::Folder folder = saves::openSavesFolder(false);
    if (!folder.isOpen() || game.gameId == 0) return;
    // Read, compared and removed while no other game of the player's puts
    // its own game there.
    const files::Lock lock = folder.lock(files::kFolderLockName);
    if (!lock.held()) return;
    const std::optional<saves::SavedGame> kept = readLastPlayed(folder);
    if (kept && kept->extension && kept->extension->gameId == game.gameId) folder.remove(kLastPlayed);
}

}  // namespace player_files
