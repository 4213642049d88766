/*
 * Turns a game's run into a run file and reads one back, refusing anything that differs from what
 * the writer would produce. write lays out the field lines, packs the action text with
 * back-references, wraps it into 64-character lines and ends with a check over the field words and
 * the unpacked actions. read follows the same steps in reverse: it checks the header, splits the
 * rest into words, has readFields consume the fields in a fixed order through Words, joins the
 * packed words up to "check", unpacks them, parses the actions and compares both the action count
 * and the check. Each parser confirms its result by writing it again or by holding to the writer's
 * exact form, so every run has only one text that reads.
 */
#include "player_files/run_file.h"

#include "player_files/highscores.h"
#include "rules/game_code.h"
#include "rules/history.h"
#include "rules/recipe.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace player_files::run_files {

using rules::Action;
using rules::Run;
using rules::Verb;

namespace {

// ---- The actions' letters ---------------------------------------------------

enum class Argument { None, Days, Model, Bank, Amount };

// One entry of kLetters: the letter an action is written with, and which kind of argument follows
// it; the position in the table is the verb's value.
struct Letter {
    char letter;
    Argument argument;
};

// In the order of rules::Verb.
constexpr std::array<Letter, rules::kVerbCount> kLetters{{
    {'d', Argument::Days},   {'s', Argument::Amount}, {'y', Argument::Amount}, {'c', Argument::Amount},
    {'p', Argument::Model},  {'m', Argument::None},   {'x', Argument::None},   {'t', Argument::None},
    {'l', Argument::None},   {'w', Argument::None},   {'k', Argument::Bank},   {'i', Argument::Amount},
    {'a', Argument::None},   {'o', Argument::Amount}, {'e', Argument::None},   {'g', Argument::None},
    {'r', Argument::None},
}};

// Linear search of kLetters; the index found is the verb's value because the table is in Verb
// order, and -1 means the letter is no action.
int verbOfLetter(QChar c)
{
    for (std::size_t i = 0; i < kLetters.size(); ++i)
        if (c == QLatin1Char(kLetters[i].letter)) return static_cast<int>(i);
    return -1;
}

// ASCII ranges only, so digits and letters from other scripts never pass.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isSmall(QChar c) { return c >= u'a' && c <= u'z'; }
bool isCapital(QChar c) { return c >= u'A' && c <= u'Z'; }

// Digits with no needless zero in front, within [least, most].
std::optional<long long> wholeOf(QStringView text, long long least, long long most)
{
    if (text.isEmpty()) return std::nullopt;
    // A leading minus is allowed only when the range admits negatives; "-0" is refused below, so
    // zero has the single spelling "0".
    const bool negative = text[0] == u'-';
    const QStringView digits = negative ? text.mid(1) : text;
    // Beyond 18 digits is beyond every figure of a run, and beyond what adds up safely.
    if (digits.size() > 18) return std::nullopt;
    // Refuses "", "-", "007" and "-0", so each value has exactly one text: "7" reads as 7, while
    // "07" reads as nothing.
    if (digits.isEmpty() || (digits.size() > 1 && digits[0] == u'0') || (negative && digits == u"0")) return std::nullopt;
    long long value = 0;
    for (QChar c : digits) {
        if (!isDigit(c)) return std::nullopt;
        // At most 18 digits, so value stays below 10^18 and cannot overflow a long long.
        value = value * 10 + (c.unicode() - u'0');
    }
    if (negative) value = -value;
    if (value < least || value > most) return std::nullopt;
    return value;
}

// ---- The packing --------------------------------------------------------------

constexpr int kDigitBase = 13;

// Writes the digits most significant first; the least significant one, the first computed, takes
// the N–Z half. Example: 20 = 1·13 + 7 gives 'A'+1 then 'N'+7, that is "BU"; 0 gives "N".
void putPackNumber(QString& out, qsizetype value)
{
    QString digits;
    bool last = true;
    do {
        const int digit = static_cast<int>(value % kDigitBase);
        digits.prepend(QChar(static_cast<char16_t>((last ? u'N' : u'A') + digit)));
        last = false;
        value /= kDigitBase;
    } while (value > 0);
    out += digits;
}

// Counts the base-13 digits putPackNumber writes for value, e.g. 1 for 0..12 and 2 for 20; pack
// uses it to judge whether a repeat is worth writing.
qsizetype packNumberLength(qsizetype value)
{
    qsizetype length = 1;
    while (value >= kDigitBase) {
        value /= kDigitBase;
        ++length;
    }
    return length;
}

// A number of the packing at `at`, moving past it; nothing when it is none,
// begins with a needless zero or goes past `most`.
std::optional<qsizetype> readPackNumber(QStringView text, qsizetype& at, qsizetype most)
{
    qsizetype value = 0;
    for (qsizetype digits = 0; at < text.size(); ++digits) {
        const QChar c = text[at];
        if (!isCapital(c)) return std::nullopt;
        // N–Z ends a number and A–M continues it, each half standing for digits 0 to 12.
        const bool last = c >= u'N';
        const int digit = last ? c.unicode() - u'N' : c.unicode() - u'A';
        // A leading 'A' would be a needless zero, so every number has one spelling; a lone 'N' for
        // zero is allowed.
        if (digits == 0 && !last && digit == 0) return std::nullopt;
        value = value * kDigitBase + digit;
        ++at;
        // Checked after each digit, so a long run of capitals fails as soon as it passes most
        // rather than growing without bound.
        if (value > most) return std::nullopt;
        if (last) return value;
    }
    return std::nullopt;
}

// ---- Words of the file ---------------------------------------------------------

constexpr std::string_view kCheckDigits = "0123456789abcdefghjkmnpqrstvwxyz";

// Seven 5-bit characters, last character lowest, cover 35 bits, so any 32-bit value fits and the
// first character is always one of '0' to '3'.
QString checkWord(std::uint32_t value)
{
    QString word(7, u'0');
    for (int i = 6; i >= 0; --i) {
        word[i] = QLatin1Char(kCheckDigits[value & 31]);
        value >>= 5;
    }
    return word;
}

// The inverse of checkWord; a word whose value needs more than 32 bits, such as one beginning with
// '4', is refused.
std::optional<std::uint32_t> checkOf(QStringView word)
{
    if (word.size() != 7) return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : word) {
        // Non-ASCII characters are looked up as NUL, which is not among the check digits, and the
        // next line refuses them either way.
        const auto at = kCheckDigits.find(static_cast<char>(c.unicode() < 128 ? c.unicode() : 0));
        if (c.unicode() >= 128 || c.unicode() == 0 || at == std::string_view::npos) return std::nullopt;
        value = value * 32 + at;
    }
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// FNV-1a, 32 bits.
std::uint32_t fnv(const QByteArray& bytes)
{
    std::uint32_t hash = 0x811c9dc5u;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x01000193u;
    }
    return hash;
}

// ASCII letters and digits only; a signed char holding a UTF-8 byte above 127 is negative and
// never matches.
bool isNameLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Encodes the UTF-8 bytes, so "Å" becomes "%C3%85" and a space "%20"; a real "-" becomes "%2D",
// which keeps it apart from the "-" that stands for no name.
QString nameWord(const QString& name)
{
    if (name.isEmpty()) return QStringLiteral("-");
    QString word;
    for (const char byte : name.toUtf8()) {
        if (isNameLetter(byte))
            word += QLatin1Char(byte);
        else
            word += QStringLiteral("%%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    return word;
}

// The inverse of nameWord: "-" gives the empty name, "%XX" gives one byte, and a letter or digit
// gives itself.
std::optional<QString> nameOf(QStringView word)
{
    if (word == u"-") return QString();
    QByteArray bytes;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (c == u'%') {
            // Needs two characters after the '%'; "%4" at the end of the word is refused before it
            // is parsed.
            if (i + 2 >= word.size()) return std::nullopt;
            const auto value = word.mid(i + 1, 2).toUInt(nullptr, 16);
            bytes += static_cast<char>(value);
            i += 2;
        } else if (c.unicode() < 128 && isNameLetter(static_cast<char>(c.unicode()))) {
            bytes += static_cast<char>(c.unicode());
        } else {
            return std::nullopt;
        }
    }
    // The checks below refuse every spelling the writer would not make: "%41" decodes to "A", but
    // nameWord writes "A", so it fails, as do lowercase hex and hex that toUInt cannot read.
    const QString name = QString::fromUtf8(bytes);
    // Only what the writer writes: whole UTF-8, as the list keeps a name.
    if (name.toUtf8() != bytes || nameWord(name) != word || highscores::listName(name) != name || name.isEmpty())
        return std::nullopt;
    return name;
}

// The word on the "end" line; readFields maps the same three words back.
const char* outcomeWord(rules::RunOutcome outcome)
{
    switch (outcome) {
    case rules::RunOutcome::Playing: return "playing";
    case rules::RunOutcome::Ended: return "ended";
    case rules::RunOutcome::Died: return "died";
    }
    // Reached only for a value outside the enum's three cases.
    return "playing";
}

// Always two words first, then partial and cut in that order; readFields compares against this, so
// "straight,first,cut,partial" or a repeated flag is refused.
QString marksWord(const Run& run)
{
    QString word = QLatin1String(run.rewound ? "rewound" : "straight") + u',' +
                   QLatin1String(run.practice ? "practice" : "first");
    if (run.partial) word += QStringLiteral(",partial");
    if (run.cut) word += QStringLiteral(",cut");
    return word;
}

// The width of a packed-actions line; eight check words and their blanks take 63 characters.
constexpr qsizetype kLineLength = 64;
// A batch's days left, either way, as far as the file keeps them: a batch
// that missed its day counts on below nothing, a day a game.
constexpr long long kMostBatchDays = 1'000'000'000;
// The trailing blank separates the version number; read compares the header line against this
// prefix byte for byte.
const QByteArray kHeaderStart = "Drankbaronen spelbevis ";

// The words of the file up to the packed actions, a line each list.
QList<QStringList> fieldLines(const Run& run)
{
    // Whole numbers written in decimal as wholeOf reads them back, with no leading zeros.
    const auto n = [](long long value) { return QString::number(value); };
    QList<QStringList> lines;
    // The code text must read back through rules::readCode as the same text, or readFields refuses
    // the file.
    lines << QStringList{QStringLiteral("code"), rules::codeText(run.code), QStringLiteral("game"), n(run.gameId),
                         QStringLiteral("identity"), n(run.identity)};
    lines << QStringList{QStringLiteral("name"), nameWord(highscores::listName(run.name))};
    lines << QStringList{QStringLiteral("marks"), marksWord(run)};
    lines << QStringList{QStringLiteral("start"), n(run.startYear), n(run.startDay), QStringLiteral("fermenting"),
                         n(static_cast<long long>(run.startQueue.size()))};
    // The batches two to a line, the end's figures on two: short lines.
    QStringList batches;
    for (const rules::Batch& batch : run.startQueue) {
        // Clamped to the bounds readFields accepts, so a file written from any run reads again;
        // "-3/120" is three days past due with 120 liters.
        batches << n(std::clamp(batch.daysLeft, -kMostBatchDays, kMostBatchDays)) + u'/' +
                       n(std::clamp<long long>(batch.liters, 0, std::numeric_limits<std::int32_t>::max()));
        if (batches.size() == 2) {
            lines << batches;
            batches.clear();
        }
    }
    if (!batches.isEmpty()) lines << batches;
    const rules::RunEnd& end = run.end;
    lines << QStringList{QStringLiteral("end"), QLatin1String(outcomeWord(end.outcome)), n(end.year), n(end.day),
                         QStringLiteral("worth"), n(end.worth), QStringLiteral("money"), n(end.money)};
    lines << QStringList{QStringLiteral("dealers"), n(end.dealers), QStringLiteral("made"), n(end.litersMade),
                         QStringLiteral("sold"), n(end.litersSold)};
    lines << QStringList{QStringLiteral("months"), n(static_cast<long long>(run.months.size()))};
    QStringList months;
    for (const std::uint32_t check : run.months) {
        months << checkWord(check);
        // Eight words a line keeps every line within kLineLength; readFields ignores how words are
        // spread over lines.
        if (months.size() == 8) {
            lines << months;
            months.clear();
        }
    }
    if (!months.isEmpty()) lines << months;
    lines << QStringList{QStringLiteral("actions"), n(static_cast<long long>(run.actions.size()))};
    return lines;
}

// What the check is made of: every word up to the packed actions, between
// blanks, then the actions unpacked.
std::uint32_t contentCheck(const QStringList& words, const QString& actions)
{
    // Words joined by single blanks, so line breaks and extra blanks in a re-wrapped file do not
    // change the check; the actions are checked unpacked, so the same actions always check the
    // same whatever the packing.
    return fnv((words.join(u' ') + u'\n' + actions).toLatin1());
}

}  // namespace

// A Day with number 1 is the bare letter, "d"; "d5" is five days. Model and bank numbers follow as
// decimal, and an amount follows as its own text, which stops at the next letter because amounts
// hold only digits and '.'.
QString actionText(const std::vector<Action>& actions)
{
    QString text;
    text.reserve(static_cast<qsizetype>(actions.size()) * 4);
    for (const Action& action : actions) {
        const auto index = static_cast<std::size_t>(action.verb);
        // A verb with no letter in the table is left out, and read refuses such a run later,
        // because its action count no longer matches.
        if (index >= kLetters.size()) continue;
        text += QLatin1Char(kLetters[index].letter);
        switch (kLetters[index].argument) {
        case Argument::None: break;
        case Argument::Days:
            if (action.number > 1) text += QString::number(action.number);
            break;
        case Argument::Model:
        case Argument::Bank: text += QString::number(action.number); break;
        case Argument::Amount: text += action.amount; break;
        }
    }
    return text;
}

// Each letter is followed by the longest string of digits and dots; that string is the argument,
// which must fit the letter's kind exactly, e.g. "s60y1" is sugar 60 then yeast 1.
std::optional<std::vector<Action>> readActionText(QStringView text)
{
    std::vector<Action> actions;
    // The shortest action is one letter, so a third of the length is a modest guess, capped so
    // that a large text cannot reserve much at once.
    actions.reserve(static_cast<std::size_t>(std::min<qsizetype>(text.size() / 3, 4096)));
    // The amounts read lately: a game buys the same amounts again and again,
    // and a text kept is shared, not copied.
    std::vector<QString> amounts;
    qsizetype at = 0;
    while (at < text.size()) {
        const int verb = verbOfLetter(text[at]);
        // Caps the list at Run::kMostActions; one action more refuses the whole text.
        if (verb < 0 || actions.size() >= Run::kMostActions) return std::nullopt;
        ++at;
        const qsizetype begin = at;
        while (at < text.size() && (isDigit(text[at]) || text[at] == u'.')) ++at;
        // For a verb without argument this must be empty: "m5" is refused, not read as mash and
        // then five days.
        const QStringView argument = text.mid(begin, at - begin);
        Action action{static_cast<Verb>(verb), 0, QString()};
        switch (kLetters[static_cast<std::size_t>(verb)].argument) {
        case Argument::None:
            if (!argument.isEmpty()) return std::nullopt;
            break;
        case Argument::Days: {
            if (argument.isEmpty()) {
                action.number = 1;
            } else {
                // 1 is written as a bare "d", so "d1" is refused.
                const auto days = wholeOf(argument, 2, Run::kMostDays);
                if (!days) return std::nullopt;
                action.number = *days;
            }
            // Days in a row are one "day N", as the run keeps them.
            if (!actions.empty() && actions.back().verb == Verb::Day && actions.back().number < Run::kMostDays)
                return std::nullopt;
            break;
        }
        case Argument::Model:
        case Argument::Bank: {
            // Models 1 to 4, banks 1 to 3; "p0" and "k4" are refused.
            const auto number = wholeOf(argument, 1, kLetters[static_cast<std::size_t>(verb)].argument == Argument::Model ? 4 : 3);
            if (!number) return std::nullopt;
            action.number = *number;
            break;
        }
        case Argument::Amount: {
            // A repeat of one of the latest 16 distinct amounts shares that string and skips the
            // checks, since it passed them when it was first read.
            const auto known = std::find(amounts.begin(), amounts.end(), argument);
            if (known != amounts.end()) {
                action.amount = *known;
                break;
            }
            if (!rules::isRunAmount(argument)) return std::nullopt;
            const QString amount = argument.toString();
            // Whole digits that are no longer than a double holds exactly
            // are written as they are; anything else as runAmount writes it.
            if (amount.contains(u'.') || amount.size() > 15) {
                bool ok = false;
                const double value = amount.toDouble(&ok);
                if (!ok || rules::runAmount(value) != amount) return std::nullopt;
            }
            action.amount = amount;
            // Keeps the 16 most recently added amounts, dropping the oldest first.
            if (amounts.size() >= 16) amounts.erase(amounts.begin());
            amounts.push_back(amount);
            break;
        }
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

// Out of an all-lowercase, digit and '.' text, writes literal characters, or a repeat as two pack
// numbers; the capitals can only begin a repeat, which is how unpack tells the two apart.
QString pack(const QString& text)
{
    // Greedy: at each place the longest repeat of earlier text among the
    // latest places with the same three characters, when it is shorter
    // written as a repeat.
    constexpr int kHashBits = 15;
    constexpr int kTries = 256;
    constexpr qsizetype kLongestRepeat = 1 << 16;
    const qsizetype n = text.size();
    // head holds the latest position for each hash of three characters, and previous links each
    // position to the earlier one with the same hash, so a chain walks back from the newest.
    std::vector<qsizetype> head(std::size_t{1} << kHashBits, -1);
    std::vector<qsizetype> previous(static_cast<std::size_t>(n), -1);
    const QChar* c = text.constData();
    const auto hashAt = [&](qsizetype i) {
        // Hashes the three characters starting at i; callers make sure i + 2 lies inside the text.
        const std::uint32_t h = (c[i].unicode() * 1031u + c[i + 1].unicode()) * 1031u + c[i + 2].unicode();
        return static_cast<std::size_t>((h * 2654435761u) >> (32 - kHashBits));
    };
    const auto remember = [&](qsizetype i) {
        // The last two positions have no three characters and never enter a chain.
        if (i + 3 > n) return;
        const std::size_t h = hashAt(i);
        previous[static_cast<std::size_t>(i)] = head[h];
        head[h] = i;
    };
    QString out;
    out.reserve(n / 4 + 16);
    qsizetype i = 0;
    while (i < n) {
        qsizetype best = 0;
        qsizetype bestDistance = 0;
        if (i + 3 <= n) {
            int tries = 0;
            for (qsizetype p = head[hashAt(i)]; p >= 0 && tries < kTries && best < kLongestRepeat;
                 p = previous[static_cast<std::size_t>(p)], ++tries) {
                // p < i, so the comparison may run past i into the part being matched; unpack
                // copies character by character, so such overlapping repeats come out right.
                qsizetype length = 0;
                while (i + length < n && length < kLongestRepeat && c[p + length] == c[i + length]) ++length;
                if (length > best) {
                    best = length;
                    bestDistance = i - p;
                }
            }
        }
        // Distance 20 and length 10 cost "BU" plus "X", three characters, so ten characters are
        // saved as a repeat; a length-3 repeat at distance 20 costs three as well and is written
        // as literals.
        if (best >= 3 && best > packNumberLength(bestDistance) + packNumberLength(best)) {
            putPackNumber(out, bestDistance);
            putPackNumber(out, best);
            // Every position inside the repeat joins the chains, so later text can refer into it.
            for (qsizetype k = 0; k < best; ++k) remember(i + k);
            i += best;
        } else {
            out += c[i];
            remember(i);
            ++i;
        }
    }
    return out;
}

// Literals must be lowercase, digits or '.', which is all actionText writes, and each repeat must
// point back into text already out.
std::optional<QString> unpack(QStringView packed, qsizetype most)
{
    QString out;
    out.reserve(std::min<qsizetype>(most, packed.size() * 8));
    qsizetype at = 0;
    while (at < packed.size()) {
        const QChar c = packed[at];
        if (isCapital(c)) {
            // The distance may be at most the text made so far, so it can never point before the
            // start; at the very beginning nothing is out yet and any repeat fails.
            const std::optional<qsizetype> distance = readPackNumber(packed, at, out.size());
            if (!distance || *distance < 1) return std::nullopt;
            // The length is limited by what is left of most, so the output never passes most
            // characters, however the repeats chain.
            const std::optional<qsizetype> length = readPackNumber(packed, at, most - out.size());
            if (!length || *length < 1) return std::nullopt;
            // A repeat may run on into itself: each character is copied in turn.
            const qsizetype from = out.size() - *distance;
            for (qsizetype k = 0; k < *length; ++k) out += out.at(from + k);
        } else if (isSmall(c) || isDigit(c) || c == u'.') {
            // Checked before appending, so the result is at most most characters long.
            if (out.size() >= most) return std::nullopt;
            out += c;
            ++at;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// Layout: header with version, the field lines, the packed actions in 64-character lines, and
// "check" with its word.
QByteArray write(const Run& run)
{
    const QString actions = actionText(run.actions);
    const QList<QStringList> lines = fieldLines(run);
    // read refuses a later version, so this number is what tells older readers to stop.
    QByteArray out = kHeaderStart + QByteArray::number(kFormatVersion) + '\n';
    QStringList words;
    for (const QStringList& line : lines) {
        out += line.join(u' ').toLatin1() + '\n';
        words << line;
    }
    const QString packed = pack(actions);
    // Splitting the packed text anywhere is harmless, because read joins all the words between
    // "actions N" and "check".
    for (qsizetype at = 0; at < packed.size(); at += kLineLength) out += packed.mid(at, kLineLength).toLatin1() + '\n';
    // The check covers the field words and the unpacked actions; the packed text is covered only
    // through what it unpacks to.
    out += "check " + checkWord(contentCheck(words, actions)).toLatin1() + '\n';
    return out;
}

namespace {

// The blanks that separate words, and the characters skipped before the header.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The words after the first line, between blanks and line ends (a
// no-break space, which mail programs make of a blank, is one too); nothing
// when a byte is neither printable ASCII nor a blank.
std::optional<QStringList> wordsOf(QByteArrayView bytes)
{
    QStringList words;
    QByteArray word;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        // A UTF-8 no-break space is two bytes, C2 A0; the second is skipped so it is not refused
        // as non-ASCII.
        const bool noBreakSpace = byte == '\xC2' && i + 1 < bytes.size() && bytes[i + 1] == '\xA0';
        if (isBlank(byte) || noBreakSpace) {
            if (noBreakSpace) ++i;
            if (!word.isEmpty()) words << QString::fromLatin1(word);
            word.clear();
        } else if (byte > ' ' && byte < 127) {
            word += byte;
        } else {
            return std::nullopt;
        }
    }
    if (!word.isEmpty()) words << QString::fromLatin1(word);
    return words;
}

// Reads the words in order; every read moves on, and a read past the end
// or of a word not as written fails.
class Words {
public:
    // Keeps a reference, not a copy: the list must outlive the Words, as the list inside read's
    // optional does.
    explicit Words(const QStringList& words) : words_(words) {}
    // A word that does not match leaves the position where it was, but callers refuse the whole
    // file at the first false.
    bool word(const char* expected)
    {
        if (at_ >= words_.size() || words_[at_] != QLatin1String(expected)) return false;
        ++at_;
        return true;
    }
    std::optional<QString> next()
    {
        if (at_ >= words_.size()) return std::nullopt;
        return words_[at_++];
    }
    // Consumes the word even when it is not a valid whole number in range.
    std::optional<long long> whole(long long least, long long most)
    {
        const std::optional<QString> text = next();
        return text ? wholeOf(*text, least, most) : std::nullopt;
    }
    // The index of the next unread word; after readFields it marks where the packed actions begin.
    qsizetype at() const { return at_; }
    const QStringList& all() const { return words_; }

private:
    const QStringList& words_;
    qsizetype at_ = 0;
};

// Takes the fields in exactly write's order; on success in stands at the first packed word and
// actionCount holds the declared number of actions.
std::optional<Run> readFields(Words& in, qsizetype& actionCount)
{
    Run run;
    if (!in.word("code")) return std::nullopt;
    const std::optional<QString> code = in.next();
    if (!code) return std::nullopt;
    const rules::CodeReading reading = rules::readCode(*code);
    // The code must read and write back as the same text; a code of other rules is allowed
    // through, as the header describes, but any other problem refuses the file.
    if (!reading.code || rules::codeText(*reading.code) != *code ||
        (reading.problem != rules::CodeProblem::None && reading.problem != rules::CodeProblem::OtherRules))
        return std::nullopt;
    run.code = *reading.code;
    std::optional<long long> id, identity;
    // The game id runs from 0 to 2^53 and the identity from 1 to 4.
    if (!in.word("game") || !(id = in.whole(0, 1LL << 53)) || !in.word("identity") || !(identity = in.whole(1, 4)))
        return std::nullopt;
    run.gameId = *id;
    run.identity = static_cast<std::uint8_t>(*identity);
    std::optional<QString> nameText;
    if (!in.word("name") || !(nameText = in.next())) return std::nullopt;
    const std::optional<QString> name = nameOf(*nameText);
    if (!name) return std::nullopt;
    run.name = *name;

    std::optional<QString> marks;
    if (!in.word("marks") || !(marks = in.next())) return std::nullopt;
    const QStringList flags = marks->split(u',');
    // Two to four flags; the order and any duplicates are settled by the marksWord comparison
    // below.
    if (flags.size() < 2 || flags.size() > 4) return std::nullopt;
    if (flags[0] != QLatin1String("straight") && flags[0] != QLatin1String("rewound")) return std::nullopt;
    if (flags[1] != QLatin1String("first") && flags[1] != QLatin1String("practice")) return std::nullopt;
    run.rewound = flags[0] == QLatin1String("rewound");
    run.practice = flags[1] == QLatin1String("practice");
    run.partial = flags.contains(QStringLiteral("partial"));
    run.cut = flags.contains(QStringLiteral("cut"));
    // Rebuilding the word from the parsed flags refuses anything written in another order, or with
    // a word the writer never writes.
    if (marksWord(run) != *marks) return std::nullopt;

    constexpr long long kI16[2] = {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
    constexpr long long kI32[2] = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    std::optional<long long> year, day, batches;
    if (!in.word("start") || !(year = in.whole(kI16[0], kI16[1])) || !(day = in.whole(kI16[0], kI16[1])) ||
        !in.word("fermenting") || !(batches = in.whole(0, rules::recipe::kMostBatches)))
        return std::nullopt;
    run.startYear = static_cast<std::int16_t>(*year);
    run.startDay = static_cast<std::int16_t>(*day);
    // A whole run begins where every game begins.
    if (!run.partial && (run.startYear != 2000 || run.startDay != 1)) return std::nullopt;
    for (long long i = 0; i < *batches; ++i) {
        const std::optional<QString> batch = in.next();
        if (!batch) return std::nullopt;
        // A batch word is "days/liters"; the first slash splits it, and a second slash lands in
        // the liters part, where wholeOf refuses it.
        const qsizetype slash = batch->indexOf(u'/');
        if (slash < 0) return std::nullopt;
        // Days may be negative, within ±kMostBatchDays; liters run from 0 to the int32 maximum,
        // the same bounds fieldLines clamps to.
        const auto daysLeft = wholeOf(QStringView(*batch).left(slash), -kMostBatchDays, kMostBatchDays);
        const auto liters = wholeOf(QStringView(*batch).mid(slash + 1), 0, kI32[1]);
        if (!daysLeft || !liters) return std::nullopt;
        run.startQueue.push_back({*daysLeft, *liters});
    }

    rules::RunEnd& end = run.end;
    std::optional<QString> outcome;
    if (!in.word("end") || !(outcome = in.next())) return std::nullopt;
    if (*outcome == QLatin1String("playing"))
        end.outcome = rules::RunOutcome::Playing;
    else if (*outcome == QLatin1String("ended"))
        end.outcome = rules::RunOutcome::Ended;
    else if (*outcome == QLatin1String("died"))
        end.outcome = rules::RunOutcome::Died;
    else
        return std::nullopt;
    std::optional<long long> endYear, endDay, worth, money, dealers, made, sold;
    if (!(endYear = in.whole(kI16[0], kI16[1])) || !(endDay = in.whole(kI16[0], kI16[1])) || !in.word("worth") ||
        !(worth = in.whole(rules::kLeastWorth, rules::kMostWorth)) || !in.word("money") ||
        !(money = in.whole(kI32[0], kI32[1])) || !in.word("dealers") || !(dealers = in.whole(kI16[0], kI16[1])) ||
        !in.word("made") || !(made = in.whole(kI32[0], kI32[1])) || !in.word("sold") ||
        !(sold = in.whole(kI32[0], kI32[1])))
        return std::nullopt;
    end.year = static_cast<std::int16_t>(*endYear);
    end.day = static_cast<std::int16_t>(*endDay);
    end.worth = *worth;
    end.money = static_cast<std::int32_t>(*money);
    end.dealers = static_cast<std::int16_t>(*dealers);
    end.litersMade = static_cast<std::int32_t>(*made);
    end.litersSold = static_cast<std::int32_t>(*sold);

    std::optional<long long> months;
    // The count is checked against Run::kMostMonths before it reserves, so a huge figure cannot
    // allocate.
    if (!in.word("months") || !(months = in.whole(0, static_cast<long long>(Run::kMostMonths)))) return std::nullopt;
    run.months.reserve(static_cast<std::size_t>(*months));
    for (long long i = 0; i < *months; ++i) {
        const std::optional<QString> word = in.next();
        const std::optional<std::uint32_t> check = word ? checkOf(*word) : std::nullopt;
        if (!check) return std::nullopt;
        run.months.push_back(*check);
    }
    std::optional<long long> actions;
    // Only the declared count; read compares it with the actions actually parsed.
    if (!in.word("actions") || !(actions = in.whole(0, static_cast<long long>(Run::kMostActions)))) return std::nullopt;
    actionCount = static_cast<qsizetype>(*actions);
    return run;
}

}  // namespace

// The steps go from cheap to costly: size, header, version, words, fields, unpacking, actions,
// count and check; each failure returns at once with its Problem.
Reading read(const QByteArray& bytes)
{
    // Tested before anything is scanned, which also bounds the number of words and the packed
    // text.
    if (bytes.size() > kLargestFile) return {std::nullopt, Problem::TooLarge};
    // The first line, after any blank lines and blanks before it.
    qsizetype begin = 0;
    while (begin < bytes.size() && isBlank(bytes[begin])) ++begin;
    qsizetype lineEnd = bytes.indexOf('\n', begin);
    if (lineEnd < 0) lineEnd = bytes.size();
    // The header runs from the first non-blank byte to the next '\n', or to the end of the bytes
    // when there is none.
    QByteArray header = bytes.mid(begin, lineEnd - begin);
    while (!header.isEmpty() && isBlank(header.back())) header.chop(1);
    if (!header.startsWith(kHeaderStart)) return {std::nullopt, Problem::NotARunFile};
    // Whatever follows the prefix must be a plain positive number; "1x" or "01" means the file is
    // not a run file.
    const std::optional<long long> version =
        wholeOf(QString::fromLatin1(header.mid(kHeaderStart.size())), 1, std::numeric_limits<int>::max());
    if (!version) return {std::nullopt, Problem::NotARunFile};
    // Any version up to kFormatVersion is read with this reader.
    if (*version > kFormatVersion) return {std::nullopt, Problem::LaterFormat};

    // The slice begins at the header's '\n', which is a blank, or is empty when the file is a
    // header alone.
    const std::optional<QStringList> all = wordsOf(QByteArrayView(bytes).sliced(lineEnd));
    if (!all) return {std::nullopt, Problem::Damaged};
    Words in(*all);
    qsizetype actionCount = 0;
    std::optional<Run> run = readFields(in, actionCount);
    if (!run) return {std::nullopt, Problem::Damaged};
    // The words the check covers: everything read by readFields, exactly as it appears in the
    // file.
    const QStringList fieldWords = all->mid(0, in.at());
    // The packed actions: every word up to the check, joined.
    if (all->size() - in.at() < 2 || all->at(all->size() - 2) != QLatin1String("check")) return {std::nullopt, Problem::Damaged};
    QString packed;
    // The packed words lie between the fields and the last two words; with exactly two left there
    // are none, and the run has no actions.
    for (qsizetype i = in.at(); i < all->size() - 2; ++i) packed += all->at(i);
    const std::optional<QString> text = unpack(packed);
    if (!text) return {std::nullopt, Problem::Damaged};
    std::optional<std::vector<Action>> actions = readActionText(*text);
    // A count that disagrees with the parsed actions makes the file damaged, even when the check
    // would match.
    if (!actions || static_cast<qsizetype>(actions->size()) != actionCount) return {std::nullopt, Problem::Damaged};
    const std::optional<std::uint32_t> check = checkOf(all->back());
    // The last word must be a check word equal to the one computed from the field words and the
    // unpacked text.
    if (!check || *check != contentCheck(fieldWords, *text)) return {std::nullopt, Problem::Damaged};
    run->actions = std::move(*actions);
    // Set only once the actions are in the run.
    run->namedBank = run->lastBank();
    return {std::move(run), Problem::None};
}

// Each message is looked up under the "RunFile" context, so a translation replaces the built-in
// text; None gives an empty string.
QString problemText(Problem problem)
{
    switch (problem) {
    case Problem::None: return QString();
    case Problem::TooLarge:
        return QCoreApplication::translate("RunFile", "Filen är för stor för att vara ett spelbevis.");
    case Problem::NotARunFile:
        return QCoreApplication::translate("RunFile", "Det här är inget spelbevis.");
    case Problem::LaterFormat:
        return QCoreApplication::translate("RunFile",
                                           "Spelbeviset är skrivet av en senare version av spelet och kan inte läsas.");
    case Problem::Damaged:
        return QCoreApplication::translate("RunFile",
                                           "Spelbeviset är skadat: något saknas eller har ändrats.");
    }
    return QString();
}

}  // namespace player_files::run_files
