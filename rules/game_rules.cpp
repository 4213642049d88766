#include "rules/game_rules.h"

#include "rules/bank_rules.h"
#include "rules/calendar.h"
#include "rules/display.h"
#include "rules/ferment_queue.h"
#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/identities.h"
#include "rules/journal.h"
#include "rules/odds.h"
#include "rules/run.h"
#include "rules/still_models.h"

#include <algorithm>

namespace rules {
namespace {

// What the start-up and a new game both set.
void commonDefaults(Game& game)
{
    game.identity = 1;
    game.money = 7000;
    game.dealers = 0;
    game.mash = 0;
    game.liquor = 0;
    game.stillModel = 0;
    game.stillUses = 0;
    game.day = 1;
    game.year = 2000;
    game.neutralBalance = 0;
    game.smulleBalance = 0;
    game.mafiaBalance = 0;
    game.playerName = QStringLiteral("0");
}

void endGame(Game& game)
{
    recordEnd(game, RunOutcome::Ended);
    game.inProgress = false;  // an ended game is not kept when it is left
    note(game, JournalEvent::GameEnded, {worthOf(game)});
    game.display().showEndScreen();
}

}  // namespace

void startUpDefaults(Game& game)
{
    commonDefaults(game);
    game.gameYears = 5;
}

void newGame(Game& game)
{
    commonDefaults(game);
    game.yeast = 0;
    game.sugar = 0;
    game.cabbage = 0;
    game.history = GameHistory();
    game.journal = Journal();
    game.gameId = freshGameId();
    game.rewound = false;
    game.practice = false;

    // The first new game of a run creates the game screen here.
    game.display().showNameWithHeading();
    game.display().showPortrait(gameScreenPortrait(game.identity));
    showStatus(game, stillStatusText(0));
    // A new game shows its own day at once.
    game.display().showDay();

    game.gameYears = 5;
    // ...and the identity screen, whose creation enters the game folder.
    game.display().showNewIdentityScreen();
}

void giveCodeOfChance(Game& game)
{
    game.random.setCode(codeOfChance(game.gameYears, weekdayNumber(game.weekday)));
    game.display().showCode();
    note(game, JournalEvent::GameStarted, {game.gameYears});
    beginRun(game);
}

void playCode(Game& game, const GameCode& code)
{
    game.random.setCode(code);
    game.gameYears = static_cast<std::uint8_t>(code.years);
    game.weekday = weekdayName(code.firstWeekday);
    game.queue.clear();
    game.display().showWeekday();
    game.display().showQueue();
    game.display().showCode();
    note(game, JournalEvent::GameStarted, {game.gameYears});
    beginRun(game);
}

void nextDay(Game& game)
{
    recordAction(game, Verb::Day);
    advanceDay(game);
}

void advanceDay(Game& game)
{
    // The day being played, as the journal's day records name it.
    const std::int16_t playedYear = game.year;
    const std::int16_t playedDay = game.day;
    const QString playedWeekday = game.weekday;
    const long long mashBefore = game.mash;
    fermentOneDay(game);

    game.day = clampI16(game.day + 1LL);
    game.display().showDay();

    game.weekday = nextWeekday(game.weekday);
    game.display().showWeekday();
    // The batches that finished overnight, on the day they are ready.
    if (game.mash > mashBefore) note(game, JournalEvent::BatchFinished, {game.mash - mashBefore});
    const bool monday = isMonday(game.weekday);

    game.display().showMash();

    rollBankEvent(game);
    if (monday) mondayBankEvent(game);
    rollMafiaRate(game);
    if (monday) {
        mondayMafiaInterest(game);
        mondayInterest(game);
    }

    // The year turn: the year is shown before the day goes back to 1.
    if (game.day == 366) game.year = clampI16(game.year + 1LL);
    game.display().showYear();
    if (game.day == 366) game.day = 1;
    game.display().showDay();

    game.history.recordDay(worthOf(game));
    noteDay(game, playedYear, playedDay, playedWeekday);
    recordDayPlayed(game, playedDay);

    // The end of the game: the year 2005 ends every game.
    if (game.year == 2005) endGame(game);
    static constexpr std::pair<int, int> kEnds[] = {{1, 2001}, {2, 2002}, {3, 2003}};
    for (const auto& [years, lastYear] : kEnds)
        if (game.gameYears == years && game.year == lastYear) endGame(game);

    rollCustomer(game);
}

int daysLeft(const Game& game)
{
    // The year 2005 ends every game; a shorter one ends when its years are up.
    const int lastYear = game.gameYears >= 1 && game.gameYears <= 3 ? 2000 + game.gameYears : 2005;
    const long long left = (static_cast<long long>(lastYear) - game.year) * 365 - (game.day - 1LL);
    return static_cast<int>(std::clamp(left, 0LL, 365LL * 100));
}

void rollCustomer(Game& game)
{
    const std::int16_t roll = game.random.rollI16(Roll::Customer, game.today(), odds::kDangerSides);
    if (roll == odds::kDangerRoll) {
        note(game, JournalEvent::CustomerCame);
        game.display().openCustomer();
    }
}

void showStatus(Game& game, const QString& stillLine)
{
    if (!stillLine.isEmpty()) game.display().showStillLine(stillLine);
    game.display().showYear();
    game.display().showMoney();
    game.display().showLiquor();
    game.display().showMash();
    game.display().showDealers();
}

}  // namespace rules
