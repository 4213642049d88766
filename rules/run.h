#pragma once
// A game's run: every action that took effect, in the order it did, in the
// replay's words (tools/replay/replay.h), with a check of the game at the
// end of every month and the figures it ended with. The same code and the
// same actions always make the same year, so a run proves its game: played
// again from its code (rules/run_play.h), it must pass every month's check
// and end as it says. The player's files keep it in the saved game and as a
// run file (player_files/run_file.h), and verify it (player_files/runs.h).
//
// The rules record as they go: each action rule, once its action has taken
// effect (it changed the game or drew from its luck), adds its word to the
// game's run; a refusal that changes nothing adds nothing. "nästa dag" is a
// day of its own; the day an action takes (a distilling run, a sale) belongs
// to that action. A day chosen again and again is one "day N".

#include "rules/batch.h"
#include "rules/game_code.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace rules {

class Game;

// The actions, as the replay names them.
enum class Verb : std::uint8_t {
    Day, BuySugar, BuyYeast, BuyCabbage, Still, Mash, Distil, Street, Dealers, Double,
    Bank, Deposit, DepositAll, Withdraw, WithdrawAll, Give, Run,
};
inline constexpr int kVerbCount = static_cast<int>(Verb::Run) + 1;

struct Action {
    Verb verb = Verb::Day;
    long long number = 0;  // days, a still model, a bank
    QString amount;        // as typed in a box; in a run, as the run keeps it (runAmount)

    bool operator==(const Action&) const = default;
};

// An amount as a run keeps it, whatever the player's language: the digits,
// and for a part a point and the digits of the part, in the shortest form
// that reads back as the same number ("60", "2.5").
QString runAmount(double amount);
// An amount the run keeps, as it is typed in a box in the player's language
// ("2,5" in Swedish); the same number either way.
QString amountAsTyped(const QString& kept);
// Whether a text is an amount as a run keeps it: at most kMostAmountLength
// characters, digits with no needless zero in front, at most one point
// with digits on both sides and no zero at the end of the part.
inline constexpr int kMostAmountLength = 40;
bool isRunAmount(QStringView text);

// How far the game has gone when its run ends.
enum class RunOutcome : std::uint8_t { Playing, Ended, Died };

// The figures of the game at the end of its run (or now, while it is played).
struct RunEnd {
    RunOutcome outcome = RunOutcome::Playing;
    std::int16_t year = 0;
    std::int16_t day = 0;
    std::int64_t worth = 0;  // money in hand and the three balances
    std::int32_t money = 0;
    std::int16_t dealers = 0;
    std::int32_t litersMade = 0;
    std::int32_t litersSold = 0;

    bool operator==(const RunEnd&) const = default;
};

struct Run {
    // Bounds the rules keep, and every reader holds: past them the run is
    // cut (kept as far as it goes, and marked).
    static constexpr std::size_t kMostActions = 40000;
    static constexpr std::size_t kMostMonths = 240;
    static constexpr long long kMostDays = 3660;  // a "day N" at most, ten years

    GameCode code;
    std::int64_t gameId = 0;
    std::uint8_t identity = 1;  // 1 to 4
    QString name;
    // The batches already fermenting when the game began: a game begun with
    // a code of chance takes them over from the game before.
    std::vector<Batch> startQueue;
    // The day the run begins on: day 1 of 2000, or for a partial run the
    // day of its load.
    std::int16_t startYear = 2000;
    std::int16_t startDay = 1;
    // Begun at the load of a game saved before games kept their runs (or
    // at a load that changed the game): what came before is not known, so
    // the run cannot be played again from its code.
    bool partial = false;
    // More actions or months than a run keeps: the rest is not kept.
    bool cut = false;
    std::vector<Action> actions;
    // The check of the game (monthCheck) at the end of each month since the
    // run began, in order.
    std::vector<std::uint32_t> months;
    // The game's marks (rules/game.h).
    bool rewound = false;
    bool practice = false;
    RunEnd end;
    // The bank the run last named ("bank N"), 0 to 2, or -1: what the
    // actions say, kept beside them (a reader sets it with lastBank()).
    int namedBank = -1;

    bool operator==(const Run&) const = default;
    // The bank the actions last name, 0 to 2; -1 when they name none.
    int lastBank() const;
};

// A check of the game as it stands, 32 bits: the day, the money, the stocks,
// the still, the dealers, the balances, the fermenting batches and the
// liters made and sold.
std::uint32_t monthCheck(const Game& game);

// The months of a year: whether a day (1 to 365) is the last of its month,
// and the month (1 to 12) a day is in.
bool endsMonth(int day);
int monthOf(int day);

// The recorder, called by the rules. The game's run begins with the code
// (and the game's identity, name and fermenting batches), when "Klar" or
// "Spela samma år igen" gives the game its code.
void beginRun(Game& game);
// A game loaded from a file that holds no run of it: its run begins now,
// partial.
void beginPartialRun(Game& game);
// An action took effect (while the game is in progress); a "day" joins the
// days just before it.
void recordAction(Game& game, Verb verb, long long number = 0, const QString& amount = QString());
// A move of money at the open bank took effect: the bank is named first
// when the run last named another.
void recordBankMove(Game& game, Verb verb, const QString& amount = QString());
// The day given (1 to 365) has been played: at the end of a month, its check.
void recordDayPlayed(Game& game, std::int16_t day);
// The game has ended, or the player died: the figures it ends with.
void recordEnd(Game& game, RunOutcome outcome);

// The figures of the game as it stands.
RunEnd endFiguresOf(const Game& game, RunOutcome outcome);
// The run of the game as a record: its actions and checks, the game's marks
// and name, and the figures it ended with (or has now, while it is played).
Run runOf(const Game& game);

}  // namespace rules
