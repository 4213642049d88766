#include "tools/replay/replay.h"

#include "rules/bank_rules.h"
#include "rules/game_rules.h"
#include "rules/goods.h"
#include "rules/history.h"
#include "rules/identities.h"
#include "rules/production_rules.h"
#include "rules/still_models.h"
#include "rules/trade_rules.h"

#include <cstdint>
#include <cstring>

namespace replay {
namespace {

struct Word {
    const char* text;
    Verb verb;
    enum { None, Count, Number, Amount, AmountOrAll } argument;
};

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
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0) line.truncate(hash);
        line = line.simplified();
        if (line.isEmpty()) continue;
        const auto fail = [&](const QString& why) {
            reading.error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return reading;
        };
        const qsizetype blank = line.indexOf(u' ');
        const QString head = line.left(blank);
        const QString tail = blank < 0 ? QString() : line.mid(blank + 1);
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
        Action action{word->verb, 0, QString()};
        bool ok = true;
        switch (word->argument) {
        case Word::None:
            ok = rest.isEmpty();
            break;
        case Word::Count:
            action.number = rest.isEmpty() ? 1 : rest.toLongLong(&ok);
            ok = ok && action.number >= 1;
            break;
        case Word::Number:
            action.number = rest.toLongLong(&ok);
            break;
        case Word::Amount:
            action.amount = rest;
            ok = !rest.isEmpty();
            break;
        case Word::AmountOrAll:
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
    game_.setDisplay(this);
    // The program starts, the player presses "Nytt spel": the first new game
    // of a run makes the game screen, whose first showing sets its lines.
    rules::startUpDefaults(game_);
    rules::newGame(game_);
    rules::firstGameScreen(game_);
    // The identity screen: "Nästa" to the identity, then "Klar".
    while (game_.identity != plan.identity) rules::nextIdentity(game_);
    rules::beginGame(game_, plan.name ? *plan.name : QString::fromUtf16(rules::identityRow(plan.identity).name));
    if (plan.code)
        rules::playCode(game_, *plan.code);
    else
        rules::giveCodeOfChance(game_);
}

void Replay::playAll()
{
    for (const Action& action : plan_.actions) play(action);
}

void Replay::play(const Action& action)
{
    const bool isAnswer = action.verb == Verb::Give || action.verb == Verb::Run;
    // The locked screen takes only the customer's answer; a game over takes
    // nothing more.
    if (dead_ || (waiting_ && !isAnswer) || (!waiting_ && (isAnswer || ended_))) {
        ++passedOver_;
        return;
    }
    switch (action.verb) {
    case Verb::Day:
        for (long long i = 0; i < action.number && !waiting_ && !ended_ && !dead_; ++i) {
            rules::nextDay(game_);
            if (waiting_ && plan_.customer != Answer::Wait) answer(plan_.customer);
        }
        return;
    case Verb::BuySugar: rules::buyGood(game_, rules::Sugar, action.amount); break;
    case Verb::BuyYeast: rules::buyGood(game_, rules::Yeast, action.amount); break;
    case Verb::BuyCabbage: rules::buyGood(game_, rules::Cabbage, action.amount); break;
    case Verb::Still:
        if (!rules::stillModelRow(static_cast<int>(action.number))) {
            ++passedOver_;
            return;
        }
        for (int page = 0; page < 4 && game_.stillBrowse != action.number; ++page) rules::showNextStill(game_);
        rules::buyStillOnShow(game_);
        break;
    case Verb::Mash:
        // As the room: the batch is worked out when it opens, and can be
        // started once the stocks make one.
        rules::workOutBatch(game_);
        if (game_.mashYield >= 1) rules::startFermentation(game_);
        break;
    case Verb::Distil: rules::distil(game_); break;
    case Verb::Street: rules::streetSale(game_); break;
    case Verb::Dealers: rules::dealerSale(game_); break;
    case Verb::Double: rules::doubleChance(game_); break;
    case Verb::Bank:
        if (action.number < 1 || action.number > 3) {
            ++passedOver_;
            return;
        }
        rules::openBank(game_, static_cast<int>(action.number - 1));
        break;
    case Verb::Deposit: rules::deposit(game_, action.amount); break;
    case Verb::DepositAll: rules::depositAll(game_); break;
    case Verb::Withdraw: rules::withdraw(game_, action.amount); break;
    case Verb::WithdrawAll: rules::withdrawAll(game_); break;
    case Verb::Give: answer(Answer::Give); return;
    case Verb::Run: answer(Answer::Run); return;
    }
    if (waiting_ && plan_.customer != Answer::Wait) answer(plan_.customer);
}

void Replay::answer(Answer how)
{
    if (how == Answer::Give) rules::giveMoneyAway(game_);
    if (how == Answer::Run) rules::runAway(game_);
}

void Replay::message(const QString& text)
{
    journal_.push_back({game_.year, game_.day, game_.weekday, text});
}

void Replay::openCustomer()
{
    waiting_ = true;
    ++customers_;
}

void Replay::customerKilled()
{
    waiting_ = false;
    dead_ = true;
}

QString Replay::endState() const
{
    const rules::Game& g = game_;
    QStringList lines;
    const auto put = [&lines](const char* key, const QString& value) { lines << QLatin1String(key) + QStringLiteral(": ") + value; };
    const auto number = [](long long value) { return QString::number(value); };
    put("code", rules::codeText(g.code()));
    put("identity", number(g.identity) + u' ' + g.playerName);
    put("years", number(g.gameYears));
    put("end", dead_ ? QStringLiteral("dead") : ended_ ? QStringLiteral("ended") : QStringLiteral("playing"));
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
    put("customers", number(customers_));
    put("messages", number(static_cast<long long>(journal_.size())));
    put("journal", fingerprint(journalText()));
    put("passed over", number(passedOver_));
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
