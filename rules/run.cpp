/*
 * Records a game's run as it is played. beginRun or beginPartialRun first takes a snapshot of the
 * code, identity, name, fermenting batches and start day. While the game is in progress,
 * recordAction and recordBankMove append actions, and recordDayPlayed appends a monthCheck hash at
 * each month's end; past the Run bounds, the run is marked cut. recordEnd fixes the end figures,
 * and runOf copies the run with the game's current marks and name. Helpers write amounts in the
 * run's locale-free form, check that form, and map days to months.
 */
#include "rules/run.h"

#include "rules/calendar.h"
#include "rules/game.h"
#include "rules/history.h"

#include <QLocale>
#include <array>
#include <cmath>

namespace rules {
namespace {

// The last day of each month of the game's year of 365 days.
constexpr std::array<int, 12> kMonthEnds{31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// FNV-1a, 32 bits, over each figure's eight bytes.
struct Check {
    // FNV-1a offset basis and prime; bytes go in lowest first, so the hash does not depend on the
    // host's byte order.
    std::uint32_t hash = 0x811c9dc5u;
    void add(long long value)
    {
        // A negative value is hashed as its two's-complement bits.
        auto bits = static_cast<unsigned long long>(value);
        for (int i = 0; i < 8; ++i) {
            hash ^= static_cast<std::uint32_t>(bits & 0xff);
            hash *= 0x01000193u;
            bits >>= 8;
        }
    }
};

}  // namespace

QString runAmount(double amount)
{
    // NaN, infinities, zero and negatives all give "0".
    if (!std::isfinite(amount) || amount <= 0) return QStringLiteral("0");
    // Example: 60.0 gives "60" through the integer path; 2.5 takes the shortest fixed form, "2.5".
    if (amount == std::floor(amount) && amount < 1e15) return QString::number(static_cast<long long>(amount));
    return QString::number(amount, 'f', QLocale::FloatingPointShortest);
}

QString amountAsTyped(const QString& kept)
{
    QString typed = kept;
    // Every point becomes the locale's decimal mark; in Swedish, "2.5" becomes "2,5".
    return typed.replace(u'.', QLocale().decimalPoint());
}

bool isRunAmount(QStringView text)
{
    if (text.isEmpty() || text.size() > kMostAmountLength) return false;
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView part = point < 0 ? QStringView() : text.mid(point + 1);
    const auto digits = [](QStringView view) {
        for (QChar c : view)
            if (c < u'0' || c > u'9') return false;
        return !view.isEmpty();
    };
    // The whole part needs at least one digit and no leading zero: "0.5" passes, while "05" and
    // ".5" fail.
    if (!digits(whole) || (whole.size() > 1 && whole[0] == u'0')) return false;
    if (point < 0) return true;
    // A second point falls into the part and fails the digit test; "2." and "2.50" also fail.
    return digits(part) && part.back() != u'0';
}

int Run::lastBank() const
{
    for (auto action = actions.rbegin(); action != actions.rend(); ++action)
        if (action->verb == Verb::Bank) return static_cast<int>(action->number - 1);
    return -1;
}

std::uint32_t monthCheck(const Game& game)
{
    Check check;
    // The figures and their order are part of every check: changing either changes every month's
    // hash, so a recorded run would no longer pass its checks when played again.
    for (long long value :
         {(long long)game.year, (long long)game.day, (long long)game.money, (long long)game.liquor,
          (long long)game.mash, (long long)game.sugar, (long long)game.yeast, (long long)game.cabbage,
          (long long)game.dealers, (long long)game.stillModel, (long long)game.stillUses,
          (long long)game.neutralBalance, (long long)game.smulleBalance, (long long)game.mafiaBalance,
          (long long)game.history.litersMade, (long long)game.history.litersSold, (long long)game.queue.size()})
        check.add(value);
    for (const Batch& batch : game.queue) {
        check.add(batch.daysLeft);
        check.add(batch.liters);
    }
    return check.hash;
}

bool endsMonth(int day)
{
    for (int end : kMonthEnds)
        if (day == end) return true;
    return false;
}

int monthOf(int day)
{
    for (int month = 0; month < 12; ++month)
        if (day <= kMonthEnds[static_cast<std::size_t>(month)]) return month + 1;
    return 12;
}

namespace {

Run runBegun(const Game& game)
{
    Run run;
    run.code = game.code();
    run.gameId = game.gameId;
    run.identity = game.identity;
    run.name = game.playerName;
    run.startQueue = game.queue;
    run.startYear = game.year;
    run.startDay = game.day;
    return run;
}

}  // namespace

void beginRun(Game& game) { game.run = runBegun(game); }

void beginPartialRun(Game& game)
{
    game.run = runBegun(game);
    game.run.partial = true;
}

void recordAction(Game& game, Verb verb, long long number, const QString& amount)
{
    if (!game.inProgress) return;
    Run& run = game.run;
    if (verb == Verb::Day) {
        // A day right after a day entry raises that entry's count, up to kMostDays; the number
        // passed in is ignored, since each call is one day. Three nextDay calls make one "day 3".
        if (!run.actions.empty() && run.actions.back().verb == Verb::Day && run.actions.back().number < Run::kMostDays) {
            ++run.actions.back().number;
            return;
        }
        number = 1;
    }
    // At the bound the action is not kept and the run is marked cut.
    if (run.actions.size() >= Run::kMostActions) {
        run.cut = true;
        return;
    }
    run.actions.push_back({verb, number, amount});
    // Kept so that recordBankMove knows which bank the run last named.
    if (verb == Verb::Bank) run.namedBank = static_cast<int>(number - 1);
}

void recordBankMove(Game& game, Verb verb, const QString& amount)
{
    if (!game.inProgress) return;
    // openBank counts from 0 and runs count from 1; two deposits at the same bank name it only
    // once.
    if (game.openBank != game.run.namedBank) recordAction(game, Verb::Bank, game.openBank + 1);
    recordAction(game, verb, 0, amount);
}

void recordDayPlayed(Game& game, std::int16_t day)
{
    // Only the last day of a month adds a check.
    if (!game.inProgress || !endsMonth(day)) return;
    if (game.run.months.size() >= Run::kMostMonths) {
        game.run.cut = true;
        return;
    }
    game.run.months.push_back(monthCheck(game));
}

RunEnd endFiguresOf(const Game& game, RunOutcome outcome)
{
    RunEnd end;
    end.outcome = outcome;
    end.year = game.year;
    end.day = game.day;
    end.worth = worthOf(game);
    end.money = game.money;
    end.dealers = game.dealers;
    end.litersMade = game.history.litersMade;
    end.litersSold = game.history.litersSold;
    return end;
}

void recordEnd(Game& game, RunOutcome outcome)
{
    if (!game.inProgress) return;
    game.run.end = endFiguresOf(game, outcome);
}

Run runOf(const Game& game)
{
    Run run = game.run;
    run.name = game.playerName;
    run.rewound = game.rewound;
    run.practice = game.practice;
    // A run still being played gets fresh figures each time; an ended run keeps those recorded at
    // its end.
    if (run.end.outcome == RunOutcome::Playing) run.end = endFiguresOf(game, RunOutcome::Playing);
    return run;
}

}  // namespace rules
