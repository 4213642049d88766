#include "player_files/game_end.h"

#include "player_files/pars.h"
#include "player_files/progress.h"
#include "player_files/saved_game.h"
#include "rules/game.h"

namespace player_files {

QStringList GameEnding::told() const
{
    QStringList all = entered.told;
    for (const QString& sentence : counted.told)
        if (!all.contains(sentence)) all << sentence;
    return all;
}

GameEnding endGame(const rules::Game& game, const QDate& date)
{
    GameEnding ending;
    // Its last day is the furthest it reached: a save of it loaded later is
    // a rewind.
    progress::reached(game);
    ending.entered = highscores::enterEndedGame(game, date);
    forgetLastPlayed(game);
    // Par's year of the code may now be watched and raced.
    pars::markEnded(game.code());
    if (!ending.entered.alreadyEnded)
        ending.counted = statistics::count(statistics::summaryOf(game, statistics::GameSummary::Outcome::Ended));
    return ending;
}

statistics::Counted endInDeath(const rules::Game& game)
{
    progress::reached(game);
    forgetLastPlayed(game);
    return statistics::count(statistics::summaryOf(game, statistics::GameSummary::Outcome::Died));
}

}  // namespace player_files
