/*
 * Reads a list of actions into a plan and plays it on the rules' run player, keeping each message
 * the game shows as a journal entry stamped with the game's year, day and weekday. readPlan turns
 * text lines into the code, identity, name, customer answer and actions, and stops at the first
 * line it cannot read. planOf builds the same kind of plan from a recorded run. The Replay
 * constructor begins the game, so playAll only feeds the plan's actions in order; endState and
 * journalText then read the game and the journal as they stand.
 */
#include "tools/replay/replay.h"

#include "rules/history.h"
#include "rules/identities.h"

#include <cstdint>
#include <cstring>

namespace replay {
namespace {

// The spelling of an action, its verb, and what may follow it: None takes nothing, Count a count
// of at least 1 (1 when absent), Number any integer, Amount text kept as typed, AmountOrAll an
// amount or "all".
struct Word {
    const char* text;
    Verb verb;
    enum { None, Count, Number, Amount, AmountOrAll } argument;
};

// The order of the entries does not matter, since verbOf keeps the longest word that matches.
const Word kWords[] = {
    {"day", Verb::Day, Word::Count},           {"buy sugar", Verb::BuySugar, Word::Amount},
    {"buy yeast", Verb::BuyYeast, Word::Amount}, {"buy cabbage", Verb::BuyCabbage, Word::Amount},
    {"still", Verb::Still, Word::Number},      {"mash", Verb::Mash, Word::None},
    {"distil", Verb::Distil, Word::None},      {"street", Verb::Street, Word::None},
    {"dealers", Verb::Dealers, Word::None},    {"double", Verb::Double, Word::None},
    {"bank", Verb::Bank, Word::Number},        {"deposit", Verb::Deposit, Word::AmountOrAll},
    {"withdraw", Verb::Withdraw, Word::AmountOrAll}, {"give", Verb::Give, Word::None},
    {"run", Verb::Run, Word::None},
};

// "verb rest": the verb that starts the line (the longest that fits) and
// what follows it.
const Word* verbOf(const QString& line, QString& rest)
{
    const Word* found = nullptr;
    for (const Word& word : kWords) {
        const QString text = QString::fromLatin1(word.text);
        // A word matches only whole: the line must equal it or go on after a blank, so "day 3"
        // matches "day" with rest "3" while "days" matches nothing. A later word replaces an
        // earlier match only when it is strictly longer.
        if ((line == text || line.startsWith(text + u' ')) && (!found || text.size() > qsizetype(std::strlen(found->text)))) {
            found = &word;
            rest = line.mid(text.size()).trimmed();
        }
    }
    return found;
}

// FNV-1a, 64 bits, over the journal's lines: two journals alike print alike.
QString fingerprint(const QString& text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : text.toUtf8()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    // The hash is written as 16 hexadecimal digits, padded with zeros, so every fingerprint has
    // the same width.
    return QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0'));
}

}  // namespace

Reading readPlan(const QString& text)
{
    Reading reading;
    Plan& plan = reading.plan;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Everything from the first '#' is dropped, so a name line cannot hold a '#'.
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0) line.truncate(hash);
        // Runs of blanks shrink to one, so "buy   sugar  5" still matches "buy sugar" and splits
        // on the first blank below.
        line = line.simplified();
        if (line.isEmpty()) continue;
        // fail returns the plan read so far along with the error; line numbers count from 1 and
        // include blank and comment lines.
        const auto fail = [&](const QString& why) {
            reading.error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return reading;
        };
        const qsizetype blank = line.indexOf(u' ');
        const QString head = line.left(blank);
        const QString tail = blank < 0 ? QString() : line.mid(blank + 1);
        // The setting lines are checked before the verbs. A later line of the same kind replaces
        // an earlier one.
        if (head == QLatin1String("code")) {
            const rules::CodeReading code = rules::readCode(tail);
            if (code.problem != rules::CodeProblem::None) return fail(rules::codeProblemText(code));
            plan.code = code.code;
            continue;
        }
        if (head == QLatin1String("identity")) {
            bool ok = false;
            plan.identity = tail.toInt(&ok);
            if (!ok || plan.identity < 1 || plan.identity > 4) return fail(QStringLiteral("an identity is 1 to 4"));
            continue;
        }
        if (head == QLatin1String("name")) {
            plan.name = tail;
            continue;
        }
        if (head == QLatin1String("customer")) {
            if (tail == QLatin1String("give")) plan.customer = Answer::Give;
            else if (tail == QLatin1String("run")) plan.customer = Answer::Run;
            else if (tail == QLatin1String("wait")) plan.customer = Answer::Wait;
            else return fail(QStringLiteral("the customer is answered give, run or wait"));
            continue;
        }
        QString rest;
        const Word* word = verbOf(line, rest);
        if (!word) return fail(QStringLiteral("no such action: ") + line);
        // Each action starts with number 0 and an empty amount; only the field its argument kind
        // needs is set below.
        Action action{word->verb, 0, QString()};
        bool ok = true;
        switch (word->argument) {
        case Word::None:
            ok = rest.isEmpty();
            break;
        case Word::Count:
            // "day" alone means 1. "day 0", a negative count or a non-number fails.
            action.number = rest.isEmpty() ? 1 : rest.toLongLong(&ok);
            ok = ok && action.number >= 1;
            break;
        case Word::Number:
            // Any integer is accepted here; no range is checked at this point.
            action.number = rest.toLongLong(&ok);
            break;
        case Word::Amount:
            action.amount = rest;
            ok = !rest.isEmpty();
            break;
        case Word::AmountOrAll:
            // "all" swaps the verb (Deposit becomes DepositAll, Withdraw becomes WithdrawAll) and
            // leaves the amount empty.
            if (rest == QLatin1String("all"))
                action.verb = action.verb == Verb::Deposit ? Verb::DepositAll : Verb::WithdrawAll;
            else
                action.amount = rest;
            ok = !rest.isEmpty();
            break;
        }
        if (!ok) return fail(QStringLiteral("what \"%1\" needs is missing or wrong: %2").arg(QLatin1String(word->text), line));
        plan.actions.push_back(action);
    }
    return reading;
}

Replay::Replay(const Plan& plan) : plan_(plan)
{
    customer = plan.customer;
    // Without a name line, the player takes the name of the identity's row.
    begin(plan.code, plan.identity, plan.name ? *plan.name : QString::fromUtf16(rules::identityRow(plan.identity).name),
          plan.fermenting);
}

Plan planOf(const rules::Run& run)
{
    Plan plan;
    plan.code = run.code;
    plan.identity = run.identity;
    plan.name = run.name;
    plan.fermenting = run.startQueue;
    for (const Action& action : run.actions) {
        Action typed = action;
        // Recorded amounts are turned back into the form a player types, so the plan replays them
        // as typed input.
        if (!typed.amount.isEmpty()) typed.amount = rules::amountAsTyped(typed.amount);
        plan.actions.push_back(typed);
    }
    return plan;
}

void Replay::playAll()
{
    // Actions are handed over one by one in plan order; whether each takes effect or is passed
    // over is decided by play.
    for (const Action& action : plan_.actions) play(action);
}

void Replay::message(const QString& text)
{
    const rules::Game& g = game();
    // Each entry takes the year, day and weekday of the game at the moment the message is shown.
    journal_.push_back({g.year, g.day, g.weekday, text});
}

QString Replay::endState() const
{
    const rules::Game& g = game();
    QStringList lines;
    const auto put = [&lines](const char* key, const QString& value) { lines << QLatin1String(key) + QStringLiteral(": ") + value; };
    const auto number = [](long long value) { return QString::number(value); };
    put("code", rules::codeText(g.code()));
    put("identity", number(g.identity) + u' ' + g.playerName);
    put("years", number(g.gameYears));
    // Death is checked before the end, so a game that is both reports "dead".
    put("end", dead() ? QStringLiteral("dead") : ended() ? QStringLiteral("ended") : QStringLiteral("playing"));
    put("year", number(g.year));
    put("day", number(g.day));
    put("weekday", g.weekday);
    put("money", number(g.money));
    put("liquor", number(g.liquor));
    put("mash", number(g.mash));
    put("dealers", number(g.dealers));
    put("sugar", number(g.sugar));
    put("yeast", number(g.yeast));
    put("cabbage", number(g.cabbage));
    put("still", number(g.stillModel));
    QStringList batches;
    for (const rules::Batch& batch : g.queue) batches << number(batch.daysLeft) + u'/' + number(batch.liters);
    put("fermenting", batches.join(u' '));
    put("NeutralBanken", number(g.neutralBalance));
    put("SmulleBanken", number(g.smulleBalance));
    put("Buffelns Maffia Bank", number(g.mafiaBalance));
    put("worth", number(rules::worthOf(g)));
    put("made", number(g.history.litersMade));
    put("sold", number(g.history.litersSold));
    put("days", number(static_cast<long long>(g.history.worth.size())));
    put("customers", number(customers()));
    put("messages", number(static_cast<long long>(journal_.size())));
    // The whole journal is reduced to one fingerprint line, so two end states compare their
    // journals without printing them.
    put("journal", fingerprint(journalText()));
    put("passed over", number(passedOver()));
    return lines.join(u'\n') + u'\n';
}

QString Replay::journalText() const
{
    QString text;
    for (const JournalEntry& entry : journal_)
        text += QStringLiteral("%1 %2 %3: %4\n")
                    .arg(entry.year)
                    .arg(entry.day, 3, 10, QLatin1Char('0'))
                    .arg(entry.weekday, entry.text);
    return text;
}

}  // namespace replay
