/*
 * Proves runs by playing them again through a private rules::RunPlay, then turns the verdict into
 * text and exit codes. It also keeps runs on disk in two folders. Entry runs are named by an
 * FNV-1a hash of the list entry's figures, so keepEntryRun can rebuild the set of wanted names
 * from the lists alone and delete the rest. Friends' runs are named by a hash of their own bytes,
 * so one run always lands on one file. ghostChoices gathers both kinds plus par's run for a code,
 * ghosts take the worth verify replays, and RunWatch replays a run step by step, starting over
 * whenever asked to go back.
 */
#include "player_files/runs.h"

#include "player_files/checked_folder.h"
#include "player_files/pars.h"
#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/numeric.h"
#include "rules/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace player_files::runs {

using rules::Action;
using rules::Run;
using rules::Verb;

namespace {

// Plays the run's actions again, comparing as it goes; the month where it
// first departs, or -1.
class Verifier : private rules::RunPlay {
public:
    explicit Verifier(const Run& run) : run_(run)
    {
        // The replay starts from the code, identity, name and fermenting queue the run recorded,
        // so every later month check and action can be compared against the file.
        begin(run.code, run.identity, run.name, run.startQueue);
    }

    // Returns the 0-based month of the first difference. That is a month check that disagrees, an
    // action count or action that differs after a given action is played, a month count that
    // differs at the end, or end figures that differ; -1 only when all of these match.
    int departure()
    {
        const std::vector<Action>& given = run_.actions;
        for (std::size_t i = 0; i < given.size(); ++i) {
            // The month the action is played in.
            const int month = static_cast<int>(recorded().months.size());
            playFromRun(given[i]);
            if (!monthsAgree()) return firstOtherMonth();
            // The action took effect as it says: the run played again now
            // holds the same actions. A bank is named when money moves.
            const std::size_t expected = given[i].verb == Verb::Bank ? i : i + 1;
            if (recorded().actions.size() != expected) return month;
            // agreed_ is kept across actions, so each recorded action is compared with the given
            // one at its index once, including a bank recorded after its own turn.
            for (; agreed_ < recorded().actions.size(); ++agreed_)
                if (recorded().actions[agreed_] != given[agreed_]) return month;
        }
        const int last = static_cast<int>(recorded().months.size());
        // Here the replay played a different number of months than the file lists, and the first
        // month one of them lacks is the departure: 5 months replayed against 7 listed gives 5.
        if (recorded().months.size() != run_.months.size()) return std::min<int>(last, static_cast<int>(run_.months.size()));
        // With the months equal but the end figures different, the departure is the month in
        // progress after the recorded ones, or the last completed one when the game stopped
        // exactly at a month's end: with 12 months recorded that gives 12, or 11 for a month-end
        // stop.
        if (!(rules::runOf(game()).end == run_.end)) return std::max(0, last - (last > 0 && endsOnMonthEnd() ? 1 : 0));
        return -1;
    }

    using RunPlay::game;

private:
    const Run& recorded() const { return game().run; }
    bool monthsAgree()
    {
        // checked_ is kept across calls, so only months recorded since the last call are compared;
        // a replayed month beyond those the file lists is itself a disagreement, and
        // firstOtherMonth returns the index where it stopped.
        for (; checked_ < recorded().months.size(); ++checked_)
            if (checked_ >= run_.months.size() || recorded().months[checked_] != run_.months[checked_]) return false;
        return true;
    }
    int firstOtherMonth() const { return static_cast<int>(checked_); }
    // Whether the game stopped right at the end of a month (its last day
    // played was the last of a month), so its end belongs to that month.
    bool endsOnMonthEnd() const { return game().day == 1 || rules::endsMonth(game().day - 1); }

    // A reference to the run given to the constructor, so a Verifier must not outlive that run.
    const Run& run_;
    std::size_t agreed_ = 0;
    std::size_t checked_ = 0;
};

// QT_TRANSLATE_NOOP only marks the names for translation under the context "Runs"; monthName
// translates them at each call, in the language current then.
const char* const kMonthNames[] = {
    QT_TRANSLATE_NOOP("Runs", "januari"), QT_TRANSLATE_NOOP("Runs", "februari"), QT_TRANSLATE_NOOP("Runs", "mars"),
    QT_TRANSLATE_NOOP("Runs", "april"),   QT_TRANSLATE_NOOP("Runs", "maj"),      QT_TRANSLATE_NOOP("Runs", "juni"),
    QT_TRANSLATE_NOOP("Runs", "juli"),    QT_TRANSLATE_NOOP("Runs", "augusti"),  QT_TRANSLATE_NOOP("Runs", "september"),
    QT_TRANSLATE_NOOP("Runs", "oktober"), QT_TRANSLATE_NOOP("Runs", "november"), QT_TRANSLATE_NOOP("Runs", "december"),
};

}  // namespace

// Months outside 1 to 12 are clamped rather than refused: 0 gives the first name and 13 the last.
QString monthName(int month) { return QCoreApplication::translate("Runs", kMonthNames[std::clamp(month, 1, 12) - 1]); }

namespace {

// FNV-1a, 64 bits.
std::uint64_t fnv64(const QByteArray& bytes)
{
    // The FNV-1a 64-bit offset basis and, below, its prime; each byte is taken as unsigned so
    // bytes above 127 mix in as 128 to 255, and the multiply wraps modulo 2^64 as unsigned
    // arithmetic does.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// A name entryFileName gives: 16 hex digits and the suffix.
bool isEntryFileName(const QString& name)
{
    // The length test comes first so the digit loop never indexes past the name; only lowercase
    // hex digits pass, the form QString::arg writes in base 16.
    if (name.size() != 16 + run_files::kSuffix.size() || !name.endsWith(run_files::kSuffix)) return false;
    for (qsizetype i = 0; i < 16; ++i)
        if (!((name[i] >= u'0' && name[i] <= u'9') || (name[i] >= u'a' && name[i] <= u'f'))) return false;
    return true;
}

}  // namespace

Verification verify(const Run& run)
{
    Verification result;
    // Checked in this order, so a run of unknown rules is reported as OtherRules even when it is
    // also partial or cut; these three verdicts play nothing and leave month at -1 and end and
    // worth empty.
    if (run.code.rulesVersion > rules::kRulesVersion || run.code.rulesVersion < rules::kOldestRulesVersion) {
        result.verdict = Verdict::OtherRules;
        return result;
    }
    if (run.partial) {
        result.verdict = Verdict::Partial;
        return result;
    }
    if (run.cut) {
        result.verdict = Verdict::Cut;
        return result;
    }
    Verifier verifier(run);
    result.month = verifier.departure();
    result.verdict = result.month < 0 ? Verdict::Verified : Verdict::Departs;
    // end and worth come from the replay even for Departs, where they show where the replayed game
    // stopped.
    result.end = rules::runOf(verifier.game()).end;
    result.worth = verifier.game().history.worth;
    return result;
}

RunMonth monthOfRun(const Run& run, int month)
{
    // monthOf(startDay) is taken as 1-based and made 0-based so months count on from the run's
    // first; a negative month counts as 0. A run starting in November of year Y, asked for month
    // 3, gives first 13, so year Y+1, month 2.
    const int first = rules::monthOf(run.startDay) - 1 + std::max(0, month);
    return {run.startYear + first / 12, first % 12 + 1};
}

QStringList verificationText(const Run& run, const Verification& verification)
{
    QStringList lines;
    switch (verification.verdict) {
    case Verdict::Verified: lines << QCoreApplication::translate("Runs", "✓ Spelbeviset stämmer: spelat igen slutar det som det säger."); break;
    case Verdict::Departs: {
        const RunMonth when = monthOfRun(run, verification.month);
        lines << QCoreApplication::translate("Runs", "Spelbeviset stämmer inte: spelat igen avviker det första gången i %1 %2 (månad %3).")
                     .arg(monthName(when.month))
                     .arg(when.year)
                     .arg(verification.month + 1);
        break;
    }
    case Verdict::OtherRules:
        lines << QCoreApplication::translate("Runs", "Spelbeviset är spelat med andra regler (version %1) än det här spelets, så det kan inte prövas.")
                     .arg(run.code.rulesVersion);
        break;
    case Verdict::Partial:
        lines << QCoreApplication::translate("Runs", "Spelbeviset börjar när ett spel sparat före spelbevisen laddades, så det kan inte prövas från början.");
        break;
    case Verdict::Cut: lines << QCoreApplication::translate("Runs", "Spelbeviset är avkortat, så det kan inte prövas."); break;
    }
    // The figures below are those the run file states, not the replay's; for Departs they can
    // differ from verification.end.
    const rules::RunEnd& end = run.end;
    lines << QCoreApplication::translate("Runs", "Namn: %1").arg(rules::shown("Name", run.name));
    lines << QCoreApplication::translate("Runs", "Spelkod: %1, %2 år").arg(rules::codeText(run.code)).arg(run.code.years);
    QString marks = run.rewound ? QCoreApplication::translate("Runs", "Spolat tillbaka") : QCoreApplication::translate("Runs", "Spelat rakt igenom");
    if (run.practice) marks += QCoreApplication::translate("Runs", ", övning");
    lines << marks;
    const QString state = end.outcome == rules::RunOutcome::Ended ? QCoreApplication::translate("Runs", "slut")
                          : end.outcome == rules::RunOutcome::Died ? QCoreApplication::translate("Runs", "död")
                                                                   : QCoreApplication::translate("Runs", "pågår");
    lines << QCoreApplication::translate("Runs", "År %1, dag %2: %3").arg(end.year).arg(end.day).arg(state);
    lines << QCoreApplication::translate("Runs", "Förmögenhet: %1 kr, pengar i handen: %2 kr")
                 .arg(rules::numberToText(static_cast<long long>(end.worth)), rules::numberToText(static_cast<long long>(end.money)));
    lines << QCoreApplication::translate("Runs", "Langare: %1, sprit bränd: %2 liter, såld: %3 liter")
                 .arg(end.dealers)
                 .arg(end.litersMade)
                 .arg(end.litersSold);
    lines << QCoreApplication::translate("Runs", "Handlingar: %1").arg(static_cast<long long>(run.actions.size()));
    return lines;
}

std::optional<QByteArray> readRunFileAt(const QString& path, qint64 most)
{
    // O_NONBLOCK keeps open from waiting on a FIFO with no writer, O_NOCTTY keeps a terminal from
    // becoming the controlling one, and O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<QByteArray> bytes;
    // fstat on the descriptor checks the file that was opened, not whatever the path names
    // afterwards; a file over `most` bytes is refused before any read.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= most) {
        QByteArray read;
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            // A read interrupted by a signal is retried; any other error leaves bytes empty.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                read.clear();
                break;
            }
            if (got == 0) {
                // Only a clean end of file yields bytes.
                bytes = read;
                break;
            }
            read.append(buffer, got);
            // A file that grew past `most` after fstat stops the loop with bytes still empty.
            if (read.size() > most) break;
        }
    }
    ::close(fd);
    // The descriptor has been closed on every path before this return.
    return bytes;
}

Shown verifyText(const QByteArray& bytes)
{
    const run_files::Reading reading = run_files::read(bytes);
    // Exit code 2 when the text reads as no run, with the reading's problem as the only line;
    // every verdict but Verified gives 1.
    if (!reading.run) return {{run_files::problemText(reading.problem)}, 2};
    const Verification verification = verify(*reading.run);
    return {verificationText(*reading.run, verification), verification.verdict == Verdict::Verified ? 0 : 1};
}

Shown verifyFile(const QString& path)
{
    const std::optional<QByteArray> bytes = readRunFileAt(path);
    // A path that does not read as a regular file within the size limit also gives 2, naming the
    // path.
    if (!bytes) return {{QCoreApplication::translate("Runs", "Filen %1 gick inte att läsa som ett spelbevis.").arg(path)}, 2};
    return verifyText(*bytes);
}

// ---- The runs of the lists' entries ---------------------------------------

QString entryFileName(int gameYears, const HighScore& entry)
{
    // The code must read and write back to exactly the same text; an entry failing this gets an
    // empty name, which every caller here takes as no run.
    const rules::CodeReading reading = rules::readCode(entry.code);
    if (!reading.code || rules::codeText(*reading.code) != entry.code) return QString();
    // The same entry figures always give the same key and so the same name, which is how
    // keepEntryRun recomputes the names to keep; worth is clamped into kLeastWorth to kMostWorth
    // before it is keyed.
    const QString key = QStringList{QString::number(highscores::listOf(gameYears)),
                                    entry.code,
                                    QString::number(std::clamp(entry.worth, rules::kLeastWorth, rules::kMostWorth)),
                                    QString::number(entry.dealers),
                                    QString::number(entry.identity),
                                    highscores::listName(entry.name),
                                    entry.date.toString(Qt::ISODate),
                                    entry.rewound ? QStringLiteral("R") : QString(),
                                    entry.practice ? QStringLiteral("P") : QString()}
                            .join(u'\t');
    // The 64-bit hash is written as 16 hex digits, zero-padded on the left: a hash of 0xab gives
    // "00000000000000ab" before the suffix.
    return QStringLiteral("%1").arg(fnv64(key.toUtf8()), 16, 16, QLatin1Char('0')) + run_files::kSuffix;
}

bool keepEntryRun(lists::Session& session, int gameYears, const HighScore& entry, const Run& run,
                  const highscores::Lists& lists, const highscores::WeekLists& weeks)
{
    const QString name = entryFileName(gameYears, entry);
    // Nothing is written or removed when the session is not ready or the entry has no name.
    if (!session.ready() || name.isEmpty()) return false;
    const files::Folder folder = files::Folder::open(session.folder(), kFolderName, files::Rule{true, true});
    if (!folder.isOpen()) return false;
    // The clean-up below runs even when this write fails; the result reports only the write.
    const bool written = folder.write(name, run_files::write(run));
    // Only the runs of entries still in a list stay.
    QSet<QString> kept{name};
    // The new entry's own name is kept even before `lists` holds it; each list's entries are keyed
    // with that list's length from kLengths and week entries with kWeekGameYears, matching how
    // their names were made, and an entry without a code adds an empty name that matches no file.
    for (std::size_t i = 0; i < lists.size(); ++i)
        for (const HighScore& listed : lists[i]) kept.insert(entryFileName(highscores::kLengths[i], listed));
    for (const highscores::WeekList& week : weeks)
        for (const HighScore& listed : week.entries) kept.insert(entryFileName(rules::kWeekGameYears, listed));
    for (const QString& file : folder.plainFiles())
        if (isEntryFileName(file) && !kept.contains(file)) folder.remove(file);
    return written;
}

std::optional<Run> entryRun(int gameYears, const HighScore& entry)
{
    const QString name = entryFileName(gameYears, entry);
    if (name.isEmpty()) return std::nullopt;
    const lists::Session session = lists::Session::forReading();
    const files::Folder folder = files::Folder::open(session.folder(), kFolderName, files::Rule{});
    if (!folder.isOpen()) return std::nullopt;
    // At most kLargestFile bytes are read; a missing, unreadable or unparsable file gives nothing.
    const std::optional<QByteArray> bytes = folder.read(name, run_files::kLargestFile).bytes;
    if (!bytes) return std::nullopt;
    return run_files::read(*bytes).run;
}

// ---- Friends' runs -----------------------------------------------------------

namespace {

bool isFriendFileName(const QString& name) { return isEntryFileName(name); }

}  // namespace

QString keepFriendRun(const Run& run)
{
    lists::Session session = lists::Session::forChange();
    // When the session is not ready, the messages it holds are joined into the answer, falling
    // back to a general sentence when it holds none.
    if (!session.ready())
        return session.told().isEmpty() ? QCoreApplication::translate("Runs", "Spelbeviset kunde inte sparas.")
                                        : session.told().join(u' ');
    const files::Folder folder = files::Folder::open(session.folder(), kFriendsFolderName, files::Rule{true, true});
    if (!folder.isOpen()) return QCoreApplication::translate("Runs", "Spelbeviset kunde inte sparas.");
    const QByteArray bytes = run_files::write(run);
    // Named by a hash of the bytes as written, so keeping the same run twice finds the existing
    // file and succeeds without writing.
    const QString name = QStringLiteral("%1").arg(fnv64(bytes), 16, 16, QLatin1Char('0')) + run_files::kSuffix;
    const QStringList kept = folder.plainFiles();
    if (kept.contains(name)) return QString();
    // Only files with names of that shape count toward kMostFriendRuns; the duplicate test comes
    // first, so a run already kept is accepted even when the folder is full.
    if (std::count_if(kept.begin(), kept.end(), isFriendFileName) >= kMostFriendRuns)
        return QCoreApplication::translate("Runs", "Det finns redan %1 vänners spelbevis: ta bort något först.")
            .arg(kMostFriendRuns);
    return folder.write(name, bytes) ? QString() : QCoreApplication::translate("Runs", "Spelbeviset kunde inte sparas.");
}

std::vector<FriendRun> friendRuns()
{
    std::vector<FriendRun> found;
    const lists::Session session = lists::Session::forReading();
    const files::Folder folder = files::Folder::open(session.folder(), kFriendsFolderName, files::Rule{});
    if (!folder.isOpen()) return found;
    for (const QString& name : folder.plainFiles()) {
        // Once kMostFriendRuns runs are found, the remaining names are skipped; files that cannot
        // be read or parsed are skipped too.
        if (!isFriendFileName(name) || static_cast<int>(found.size()) >= kMostFriendRuns) continue;
        const std::optional<QByteArray> bytes = folder.read(name, run_files::kLargestFile).bytes;
        if (!bytes) continue;
        if (std::optional<Run> run = run_files::read(*bytes).run) found.push_back({name, std::move(*run)});
    }
    // By code text ascending, then highest worth first, with the file name breaking ties so the
    // order is total: two runs of one code worth 900 and 500 list the 900 first.
    std::sort(found.begin(), found.end(), [](const FriendRun& a, const FriendRun& b) {
        const QString codeA = rules::codeText(a.run.code), codeB = rules::codeText(b.run.code);
        if (codeA != codeB) return codeA < codeB;
        if (a.run.end.worth != b.run.end.worth) return a.run.end.worth > b.run.end.worth;
        return a.fileName < b.fileName;
    });
    return found;
}

bool removeFriendRun(const QString& fileName)
{
    // The name test comes first, so only names shaped like kept runs can be removed, and the file
    // must be among the folder's plain files.
    if (!isFriendFileName(fileName)) return false;
    const lists::Session session = lists::Session::forChange();
    if (!session.ready()) return false;
    const files::Folder folder = files::Folder::open(session.folder(), kFriendsFolderName, files::Rule{});
    return folder.isOpen() && folder.plainFiles().contains(fileName) && folder.remove(fileName);
}

// ---- Ghosts -------------------------------------------------------------------

std::optional<std::int64_t> Ghost::worthAfter(std::size_t days) const
{
    // Day 0, or a ghost with no days, has no worth; past its last day the last worth holds, so
    // three days of worth asked for day 5 give worth[2].
    if (days == 0 || worth.empty()) return std::nullopt;
    return worth[std::min(days, worth.size()) - 1];
}

std::optional<Ghost> ghostOf(const Run& run)
{
    // Only a run that replays as it says becomes a ghost, and its daily worth is the replay's, not
    // the file's.
    Verification verification = verify(run);
    if (verification.verdict != Verdict::Verified) return std::nullopt;
    return Ghost{run.name, std::move(verification.worth)};
}

std::vector<GhostChoice> ghostChoices(const rules::GameCode& code)
{
    std::vector<GhostChoice> choices;
    const QString text = rules::codeText(code);
    // Own entries match by the code's text; the week lists are searched only for codes of the
    // week's length.
    const highscores::Lists stored = highscores::peek();
    for (std::size_t i = 0; i < stored.size(); ++i)
        for (const HighScore& entry : stored[i])
            if (entry.code == text)
                if (std::optional<Run> run = entryRun(highscores::kLengths[i], entry)) choices.push_back({true, false, std::move(*run)});
    if (code.years == rules::kWeekGameYears) {
        for (const highscores::WeekList& week : highscores::peekWeeks())
            for (const HighScore& entry : week.entries)
                if (entry.code == text)
                    if (std::optional<Run> run = entryRun(rules::kWeekGameYears, entry)) choices.push_back({true, false, std::move(*run)});
    }
    // An entry in both lists keeps one run.
    std::sort(choices.begin(), choices.end(), [](const GhostChoice& a, const GhostChoice& b) { return a.run.end.worth > b.run.end.worth; });
    // Sorting puts the highest worth first; std::unique then drops each run equal to the one just
    // before it.
    choices.erase(std::unique(choices.begin(), choices.end(),
                              [](const GhostChoice& a, const GhostChoice& b) { return a.run == b.run; }),
                  choices.end());
    // Friends' runs follow in friendRuns' order, matched by comparing codes; par's run comes last
    // and only once pars::endedBefore says the code was played to its end.
    for (FriendRun& friendRun : friendRuns())
        if (friendRun.run.code == code) choices.push_back({false, false, std::move(friendRun.run)});
    if (pars::endedBefore(code))
        if (std::optional<Run> parRun = pars::readAny(code)) choices.push_back({false, true, std::move(*parRun)});
    return choices;
}

// ---- Watching a run ---------------------------------------------------------

RunWatch::RunWatch(const Run& run) : run_(run) { restart(); }

void RunWatch::restart()
{
    // The position is reset along with the game, so next_ and daysInto_ point at the first action
    // again.
    begin(run_.code, run_.identity, run_.name, run_.startQueue);
    next_ = 0;
    daysInto_ = 0;
}

// Over once every action is played or the game reports itself ended or dead.
bool RunWatch::over() const { return next_ >= run_.actions.size() || ended() || dead(); }

void RunWatch::playNext()
{
    const Action& action = run_.actions[next_];
    // A "day N" action is played one day at a time so a step can stop between days: for N = 3,
    // three calls each play one day and only the third moves next_ on. When the game is waiting
    // after a day, the action counts as done at once.
    if (action.verb == Verb::Day) {
        playFromRun({Verb::Day, 1, QString()});
        if (++daysInto_ < action.number && !waiting()) return;
    } else {
        playFromRun(action);
    }
    ++next_;
    daysInto_ = 0;
}

bool RunWatch::stepDay()
{
    messages_.clear();
    // Plays until exactly one more day is recorded; true only when that day was reached, false
    // when the run ran out first.
    const int target = daysPlayed() + 1;
    while (!over() && daysPlayed() < target) playNext();
    return daysPlayed() == target;
}

void RunWatch::playToMonth(int month)
{
    messages_.clear();
    // Play only goes forward, so a month already passed means starting over; months count from 0,
    // so month 0 plays until one month is recorded.
    if (static_cast<int>(RunPlay::game().run.months.size()) > month) restart();
    while (!over() && static_cast<int>(RunPlay::game().run.months.size()) <= month) playNext();
}

void RunWatch::playToDay(int days)
{
    messages_.clear();
    // Likewise for days: asking for fewer days than already played replays from the start.
    if (daysPlayed() > days) restart();
    while (!over() && daysPlayed() < days) playNext();
}

}  // namespace player_files::runs
