#include "core/saved_game.h"

#include "core/calendar.h"
#include "core/display.h"
#include "core/ferment_queue.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/module1.h"
#include "core/still_models.h"
#include "core/translation.h"

namespace rules {

saves::SavedGame currentSavedGame()
{
    saves::SavedGame saved;
    saved.record = saves::saveRecordOf(game);
    saved.record.savedWeekday = calendar::weekday();
    saves::SaveExtension x;
    x.neutralBalance = game.neutralBalance;
    x.smulleBalance = game.smulleBalance;
    x.mafiaBalance = game.mafiaBalance;
    x.gameYears = game.gameYears;
    for (const FermentQueue::Batch& batch : FermentQueue::Batches())
        x.queue.push_back({core::clampI16(batch.daysLeft), core::clampI32(batch.liters)});
    x.history = history::current();
    saved.extension = x;
    return saved;
}

void loadSavedGame(const saves::SavedGame& saved)
{
    saves::applySaveRecord(saved.record, game);
    history::restore(saved.extension ? saved.extension->history : GameHistory());
    if (game.playerName.isEmpty()) game.playerName = QStringLiteral(QT_TRANSLATE_NOOP("Name", "Anonym"));
    if (saved.extension) {
        // A file of the game's own also brings back what the records leave out.
        game.neutralBalance = saved.extension->neutralBalance;
        game.smulleBalance = saved.extension->smulleBalance;
        game.mafiaBalance = saved.extension->mafiaBalance;
        game.gameYears = saved.extension->gameYears;
    }

    // The first of these creates the game screen when no game has shown it
    // yet; its creation then sees the game just loaded.
    display().showNameWithHeading();
    showStatus(loadedStillText(game.stillModel));
    calendar::setWeekday(game.savedWeekday);
    display().showWeekday();
    display().showDay();
    if (saved.extension) {
        std::vector<FermentQueue::Batch> batches;
        for (const saves::SavedBatch& batch : saved.extension->queue)
            batches.push_back({batch.daysLeft, batch.liters});
        FermentQueue::Restore(batches);
    }

    // The loaded player's own portrait; no identity, no portrait.
    display().showPortrait(game.identity >= 1 && game.identity <= 4
                               ? QString::fromLatin1(identityRow(game.identity).portrait)
                               : QString());
    setGameInProgress(true);
}

}  // namespace rules
