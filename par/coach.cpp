/*
 * Replays a player's run and a par run day by day and finds where the player lost ground. daysOf
 * drives a RunPlay through a run's actions one day at a time and records each day's actions, the
 * worth at its end and the banks' journal news. costliest takes the gap between the two worth
 * lines and repeatedly picks the free window of up to kLongestStretch days where that gap grew
 * most. Each window is then put into words with doings, namedBankBefore and whenText. Days are
 * 1-based in stretches and 0-based as vector indices, so readers subtract one.
 */
#include "par/coach.h"

#include "rules/bank_rules.h"
#include "rules/game.h"
#include "rules/journal.h"
#include "rules/numeric.h"
#include "rules/run_play.h"
#include "rules/translation.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>

namespace par {

namespace {

using rules::Verb;

// The banks' own doings: what they did to the balances, not the player.
bool isBankNews(rules::JournalEvent event)
{
    using rules::JournalEvent;
    // Only these three events count as bank news; every other journal entry is left out of the
    // coach's text.
    return event == JournalEvent::MafiaTakes || event == JournalEvent::SmulleDoubles ||
           event == JournalEvent::SmulleHalves;
}

// A bank's name as the player's language shows it.
QString bankName(std::size_t bank) { return rules::shown("Bank", QString::fromUtf16(rules::banks()[bank].name)); }

// What a run did over some days, in a few words: the actions that count,
// each with how many times.
QString doings(const Days& days, int first, int last, int namedBankAtStart)
{
    // Counts each kind of action over days first..last, which are 1-based and cut off at the days
    // the run recorded. A Bank action only changes which bank later deposits and withdrawals are
    // counted against; those made before any bank is named are counted toward no bank.
    int distils = 0, streets = 0, dealers = 0, doubles = 0, buys = 0, mashes = 0, stills = 0, idle = 0;
    std::array<int, 3> deposits{}, withdrawals{};
    int bank = namedBankAtStart;
    for (int day = first; day <= last && day - 1 < static_cast<int>(days.actions.size()); ++day) {
        const std::vector<rules::Action>& actions = days.actions[static_cast<std::size_t>(day - 1)];
        bool busy = false;
        for (const rules::Action& action : actions) {
            switch (action.verb) {
            case Verb::Distil: ++distils; busy = true; break;
            case Verb::Street: ++streets; busy = true; break;
            case Verb::Dealers: ++dealers; busy = true; break;
            case Verb::Double: ++doubles; busy = true; break;
            case Verb::BuySugar: case Verb::BuyYeast: case Verb::BuyCabbage: ++buys; busy = true; break;
            case Verb::Mash: ++mashes; busy = true; break;
            case Verb::Still: ++stills; busy = true; break;
            // The number is clamped to 1..3 and made 0-based, so a bank number of 7 counts as the
            // third bank.
            case Verb::Bank: bank = static_cast<int>(std::clamp<long long>(action.number, 1, 3)) - 1; break;
            case Verb::Deposit: case Verb::DepositAll: if (bank >= 0) ++deposits[static_cast<std::size_t>(bank)]; busy = true; break;
            case Verb::Withdraw: case Verb::WithdrawAll: if (bank >= 0) ++withdrawals[static_cast<std::size_t>(bank)]; busy = true; break;
            default: break;
            }
        }
        if (!busy) ++idle;
    }
    // Withdrawals and deposits come first, per bank in index order, then the other actions in a
    // fixed order; a range with none of them reads as waiting. For example, three distils and one
    // street sale give "brände 3 gånger, sålde på stan en gång".
    QStringList said;
    for (std::size_t b = 0; b < 3; ++b) {
        if (withdrawals[b] > 0) said << QCoreApplication::translate("Coach", "tog ut pengar ur %1").arg(bankName(b));
        if (deposits[b] > 0) said << QCoreApplication::translate("Coach", "satte in pengar i %1").arg(bankName(b));
    }
    // "en gång", "3 gånger".
    const auto times = [](int n) {
        return n == 1 ? QCoreApplication::translate("Coach", "en gång")
                      : QCoreApplication::translate("Coach", "%1 gånger").arg(n);
    };
    if (stills > 0) said << QCoreApplication::translate("Coach", "köpte en brännare");
    if (distils > 0) said << QCoreApplication::translate("Coach", "brände") + u' ' + times(distils);
    if (streets > 0) said << QCoreApplication::translate("Coach", "sålde på stan") + u' ' + times(streets);
    if (dealers > 0) said << QCoreApplication::translate("Coach", "sålde till langarna") + u' ' + times(dealers);
    if (doubles > 0) said << QCoreApplication::translate("Coach", "spelade Dubbel Chansen") + u' ' + times(doubles);
    if (mashes > 0)
        said << (mashes == 1 ? QCoreApplication::translate("Coach", "satte en sats på jäsning")
                             : QCoreApplication::translate("Coach", "satte %1 satser på jäsning").arg(mashes));
    if (buys > 0) said << QCoreApplication::translate("Coach", "handlade") + u' ' + times(buys);
    if (said.isEmpty()) said << QCoreApplication::translate("Coach", "väntade");
    return said.join(QStringLiteral(", "));
}

// The bank the run names last before a day, as far as the days go.
int namedBankBefore(const Days& days, int day)
{
    // Starts at -1, meaning no bank named, and ends on the last Bank action of days 1..day-1, so
    // doings starts a stretch with the bank then in effect.
    int bank = -1;
    for (int d = 1; d < day && d - 1 < static_cast<int>(days.actions.size()); ++d)
        for (const rules::Action& action : days.actions[static_cast<std::size_t>(d - 1)])
            if (action.verb == Verb::Bank) bank = static_cast<int>(std::clamp<long long>(action.number, 1, 3)) - 1;
    return bank;
}

// "dag 105–106", with the year in a game of more than one.
QString whenText(int firstDay, int lastDay, int years)
{
    // Days run on 365-day years from 2000, so day 366 is day 1 of 2001. The year is put in front
    // when the game lasts more than a year or the stretch crosses one; days 364 to 367 give "år
    // 2000, dag 364–2".
    const auto dayOfYear = [](int day) { return (day - 1) % 365 + 1; };
    const int year = 2000 + (firstDay - 1) / 365;
    QString days = firstDay == lastDay ? QCoreApplication::translate("Coach", "dag %1").arg(dayOfYear(firstDay))
                                       : QCoreApplication::translate("Coach", "dag %1–%2").arg(dayOfYear(firstDay)).arg(dayOfYear(lastDay));
    if (years > 1 || (lastDay - 1) / 365 != (firstDay - 1) / 365) days = QCoreApplication::translate("Coach", "år %1, ").arg(year) + days;
    return days;
}

}  // namespace

Days daysOf(const rules::Run& run)
{
    Days days;
    rules::RunPlay play;
    play.begin(run.code, run.identity, run.name, run.startQueue);
    // The count of worth entries is the count of finished days, so it is also the 0-based index of
    // the day now being played.
    const auto played = [&play] { return static_cast<int>(play.game().history.worth.size()); };
    for (const rules::Action& action : run.actions) {
        // A Day action with a count is split into single days, at least one, so each day's worth
        // and actions land at their own index; Day actions themselves are not recorded.
        const long long times = action.verb == Verb::Day ? std::max<long long>(1, action.number) : 1;
        for (long long i = 0; i < times; ++i) {
            // Once the game has ended or the player is dead, every later step is skipped, because
            // each inner loop breaks at once.
            if (play.ended() || play.dead()) break;
            const int day = played();  // the day being played, counted from 0
            if (static_cast<int>(days.actions.size()) <= day) days.actions.resize(static_cast<std::size_t>(day) + 1);
            if (action.verb != Verb::Day) days.actions[static_cast<std::size_t>(day)].push_back(action);
            play.playFromRun(action.verb == Verb::Day ? rules::Action{Verb::Day, 1, QString()} : action);
        }
    }
    days.worth = play.game().history.worth;
    // Both lists are cut or padded to the worth's length, so actions recorded on a day that never
    // finished are dropped and every day has an entry.
    days.actions.resize(days.worth.size());
    days.bankNews.resize(days.worth.size());
    // The banks' messages, on the day the journal gives them.
    for (const rules::JournalEntry& entry : play.game().journal.entries) {
        if (!isBankNews(entry.event)) continue;
        // Journal dates become a 0-based day on 365-day years from the run's start; entries before
        // the start or past the last played day are dropped.
        const int day = (entry.year - run.startYear) * 365 + (entry.day - run.startDay);  // 0 up
        if (day >= 0 && day < static_cast<int>(days.bankNews.size()))
            days.bankNews[static_cast<std::size_t>(day)] << rules::describe(entry).trimmed();
    }
    return days;
}

std::vector<Stretch> costliest(const rules::Run& player, const rules::Run& parRun, int count)
{
    const Days mine = daysOf(player);
    const Days best = daysOf(parRun);
    // Only the days both runs played are compared.
    const std::size_t n = std::min(mine.worth.size(), best.worth.size());
    // How far behind par the player is at the end of each day; nothing
    // before the first.
    std::vector<std::int64_t> behind(n + 1, 0);
    // behind[0] stays 0, so behind[last] - behind[first - 1] is how much the gap grew over days
    // first..last. With behind 0, 100, 50, 400 the window 1..3 loses 400 and beats 2..3, which
    // loses 300.
    for (std::size_t d = 0; d < n; ++d) behind[d + 1] = best.worth[d] - mine.worth[d];
    std::vector<bool> taken(n + 1, false);
    std::vector<Stretch> found;
    while (static_cast<int>(found.size()) < count) {
        // The window of at most a fortnight, free of earlier ones, where
        // the player fell furthest further behind.
        std::int64_t most = 0;
        std::size_t bestFirst = 0, bestLast = 0;
        // Every start and every length up to kLongestStretch days is tried. A taken start is
        // skipped and a taken day stops the lengthening, so a window never overlaps an earlier
        // one. The strict comparison keeps the earliest, then shortest, of equal windows.
        for (std::size_t first = 1; first <= n; ++first) {
            if (taken[first]) continue;
            for (std::size_t last = first; last <= n && last < first + kLongestStretch; ++last) {
                if (taken[last]) break;
                const std::int64_t lost = behind[last] - behind[first - 1];
                if (lost > most) {
                    most = lost;
                    bestFirst = first;
                    bestLast = last;
                }
            }
        }
        // The search stops short of count when no free window lets the gap grow, so a run that
        // never fell behind gives an empty list.
        if (most <= 0) break;
        for (std::size_t d = bestFirst; d <= bestLast; ++d) taken[d] = true;
        Stretch stretch;
        stretch.firstDay = static_cast<int>(bestFirst);
        stretch.lastDay = static_cast<int>(bestLast);
        stretch.lost = most;
        // Each run's doings start from the bank that run had named before the stretch.
        QString said = whenText(stretch.firstDay, stretch.lastDay, player.code.years) + QStringLiteral(": ") + QCoreApplication::translate("Coach", "par ") +
                       doings(best, stretch.firstDay, stretch.lastDay, namedBankBefore(best, stretch.firstDay)) +
                       QStringLiteral("; ") + QCoreApplication::translate("Coach", "du ") +
                       doings(mine, stretch.firstDay, stretch.lastDay, namedBankBefore(mine, stretch.firstDay)) +
                       QStringLiteral(".");
        QStringList news;
        // Only the player's bank news is given, and news repeated over several days is said once.
        for (int d = stretch.firstDay; d <= stretch.lastDay; ++d) news << mine.bankNews[static_cast<std::size_t>(d - 1)];
        news.removeDuplicates();
        if (!news.isEmpty()) said += QStringLiteral(" ") + QCoreApplication::translate("Coach", "Bankerna: %1").arg(news.join(QStringLiteral(" ")));
        said += QStringLiteral(" ") + QCoreApplication::translate("Coach", "Du tappade %1 kr mot par.").arg(rules::groupedNumber(most));
        stretch.said = said;
        found.push_back(stretch);
    }
    return found;
}

}  // namespace par
