#include "rules/game_code.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <random>

namespace rules {
namespace {

constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr int kBase = 31;
static_assert(kAlphabet.size() == kBase);
constexpr int kPayloadLength = 8;                   // characters between version and check
constexpr int kCodeLength = 1 + kPayloadLength + 1;  // version, payload, check
constexpr std::uint64_t kWeekFlag = std::uint64_t{1} << 33;

constexpr std::array<int, 4> kYears{1, 2, 3, 5};

const char* const kWeekdays[] = {"Måndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag", "Söndag"};

// The finaliser of SplitMix64: every bit of the input moves every bit out.
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// The luck is a 34-bit value shuffled by a four-round Feistel network, so a
// week's code looks like any other code while the week can still be read
// back out of it, and no code of chance is ever a week's.
constexpr int kHalf = 17;
constexpr std::uint64_t kHalfMask = (std::uint64_t{1} << kHalf) - 1;

std::uint64_t round(std::uint64_t half, int k) { return mix(half * 4 + static_cast<std::uint64_t>(k)) & kHalfMask; }

std::uint64_t shuffle(std::uint64_t value)
{
    std::uint64_t left = value >> kHalf, right = value & kHalfMask;
    for (int k = 0; k < 4; ++k) {
        const std::uint64_t next = left ^ round(right, k);
        left = right;
        right = next;
    }
    return (left << kHalf) | right;
}

std::uint64_t unshuffle(std::uint64_t value)
{
    std::uint64_t left = value >> kHalf, right = value & kHalfMask;
    for (int k = 3; k >= 0; --k) {
        const std::uint64_t previous = right ^ round(left, k);
        right = left;
        left = previous;
    }
    return (left << kHalf) | right;
}

int yearsIndex(int years)
{
    for (std::size_t i = 0; i < kYears.size(); ++i)
        if (kYears[i] == years) return static_cast<int>(i);
    return 3;
}

// The dashes people type between the groups: the hyphen, and what chat
// programs and word processors make of it (the en and em dashes, the minus
// sign).
bool isDash(QChar c) { return c == u'-' || c == u'\u2013' || c == u'\u2014' || c == u'\u2212'; }

int symbolValue(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        if (kAlphabet[i] == u) return static_cast<int>(i);
    return -1;
}

// The check character's value: the one that makes the weighted sum of all
// ten characters, weights 1 to 10, a multiple of 31.
int checkValue(const std::array<int, kCodeLength>& values)
{
    int sum = 0;
    for (int i = 0; i < kCodeLength - 1; ++i) sum = (sum + (i + 1) * values[static_cast<std::size_t>(i)]) % kBase;
    constexpr int kInverseOfTen = 28;  // 10 * 28 = 280 = 9 * 31 + 1
    return (kBase - sum) % kBase * kInverseOfTen % kBase;
}

}  // namespace

int weekdayNumber(const QString& weekday)
{
    for (int i = 0; i < 7; ++i)
        if (weekday == QString::fromUtf8(kWeekdays[i])) return i;
    return kNoWeekday;
}

QString weekdayName(int number)
{
    return number >= 0 && number < 7 ? QString::fromUtf8(kWeekdays[number]) : QString();
}

int firstWeekdayOf(const QString& weekday, int year, int day)
{
    const int now = weekdayNumber(weekday);
    if (now == kNoWeekday) return kNoWeekday;
    const long long elapsed = (static_cast<long long>(year) - 2000) * 365 + (static_cast<long long>(day) - 1);
    return static_cast<int>(((now - elapsed) % 7 + 7) % 7);
}

IsoWeek isoWeekOf(const QDate& date)
{
    int year = 0;
    const int week = date.weekNumber(&year);
    return {year, week};
}

IsoWeek weekAt(const QDateTime& moment) { return isoWeekOf(moment.toUTC().date()); }

QDateTime nextWeekBegins(const QDateTime& moment)
{
    const QDate today = moment.toUTC().date();
    const QDate nextMonday = today.addDays(8 - today.dayOfWeek());
    return QDateTime(nextMonday, QTime(0, 0), Qt::UTC);
}

int isoWeeksIn(int isoYear)
{
    // The weekday of the year's last day (0 Sunday ... 6 Saturday, in the
    // proleptic Gregorian calendar), by whole divisions that round down.
    const auto floorDiv = [](long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    const auto lastDay = [&](long long y) {
        return ((y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400)) % 7 + 7) % 7;
    };
    // A year ending on a Thursday, or one whose year before ends on a
    // Wednesday, has 53 weeks.
    return lastDay(isoYear) == 4 || lastDay(static_cast<long long>(isoYear) - 1) == 3 ? 53 : 52;
}

bool weekExists(IsoWeek week)
{
    return week.year >= 0 && week.year <= 99999 && week.week >= 1 && week.week <= isoWeeksIn(week.year);
}

QString isoWeekText(IsoWeek week)
{
    return QStringLiteral("%1-W%2").arg(week.year, 4, 10, QLatin1Char('0')).arg(week.week, 2, 10, QLatin1Char('0'));
}

std::optional<IsoWeek> readIsoWeek(const QString& text)
{
    const qsizetype dash = text.indexOf(QStringLiteral("-W"));
    if (dash < 4 || dash > 5 || text.size() != dash + 4) return std::nullopt;
    bool yearOk = false, weekOk = false;
    const int year = text.left(dash).toInt(&yearOk);
    const int week = text.mid(dash + 2).toInt(&weekOk);
    const IsoWeek read{year, week};
    if (!yearOk || !weekOk || year < 0 || week < 1 || week > 53 || isoWeekText(read) != text) return std::nullopt;
    return read;
}

int codeYears(int gameYears) { return kYears[static_cast<std::size_t>(yearsIndex(gameYears))]; }

GameCode codeOfChance(int gameYears, int firstWeekday)
{
    std::random_device entropy;
    const auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t drawn = mix((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy() ^ mix(now));
    GameCode code;
    code.years = codeYears(gameYears);
    code.firstWeekday = firstWeekday >= 0 && firstWeekday <= kNoWeekday ? firstWeekday : kNoWeekday;
    code.luck = shuffle(drawn % kWeekFlag);
    return code;
}

GameCode weekCode(IsoWeek week, int rulesVersion)
{
    GameCode code;
    code.rulesVersion = rulesVersion;
    code.years = kWeekGameYears;
    code.firstWeekday = 0;
    const std::uint64_t year = static_cast<std::uint64_t>(std::clamp(week.year, 0, 99999));
    const std::uint64_t number = static_cast<std::uint64_t>(std::clamp(week.week, 1, 53));
    code.luck = shuffle(kWeekFlag | (year * 64 + number));
    return code;
}

namespace {

// The week a code is weekCode's code of, whether the calendar has that
// week or not; nothing for a code weekCode does not make (one year from a
// Monday, a week 1 to 53 of a year 0 to 99999).
std::optional<IsoWeek> namedWeek(const GameCode& code)
{
    const std::uint64_t value = unshuffle(code.luck % GameCode::kLuckValues);
    if (!(value & kWeekFlag)) return std::nullopt;
    const std::uint64_t rest = value & (kWeekFlag - 1);
    if (rest / 64 > 99999) return std::nullopt;
    const IsoWeek week{static_cast<int>(rest / 64), static_cast<int>(rest % 64)};
    if (week.week < 1 || week.week > 53 || !(weekCode(week, code.rulesVersion) == code)) return std::nullopt;
    return week;
}

}  // namespace

std::optional<IsoWeek> weekOf(const GameCode& code)
{
    // Only a week the calendar has.
    const std::optional<IsoWeek> week = namedWeek(code);
    if (!week || !weekExists(*week)) return std::nullopt;
    return week;
}

QString codeText(const GameCode& code)
{
    std::array<int, kCodeLength> values{};
    values[0] = std::clamp(code.rulesVersion, 0, kBase - 1);
    std::uint64_t payload = (code.luck % GameCode::kLuckValues) * 32 +
                            static_cast<std::uint64_t>(yearsIndex(code.years)) * 8 +
                            static_cast<std::uint64_t>(std::clamp(code.firstWeekday, 0, kNoWeekday));
    for (int i = kPayloadLength; i >= 1; --i) {
        values[static_cast<std::size_t>(i)] = static_cast<int>(payload % kBase);
        payload /= kBase;
    }
    values[kCodeLength - 1] = checkValue(values);
    QString text;
    for (int i = 0; i < kCodeLength; ++i) {
        if (i == 5) text += u'-';
        text += QLatin1Char(kAlphabet[static_cast<std::size_t>(values[static_cast<std::size_t>(i)])]);
    }
    return text;
}

CodeReading readCode(const QString& typed)
{
    CodeReading reading;
    QString kept;
    for (QChar c : typed)
        if (!c.isSpace() && !isDash(c)) kept += c;
    reading.length = static_cast<int>(kept.size());
    if (kept.isEmpty()) {
        reading.problem = CodeProblem::Empty;
        return reading;
    }
    // A character no code holds is named first, whatever the length.
    std::array<int, kCodeLength> values{};
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const int value = symbolValue(kept[i]);
        if (value < 0) {
            reading.problem = CodeProblem::Character;
            reading.character = kept[i];
            return reading;
        }
        if (i < kCodeLength) values[static_cast<std::size_t>(i)] = value;
    }
    if (kept.size() != kCodeLength) {
        reading.problem = CodeProblem::Length;
        return reading;
    }
    std::uint64_t payload = 0;
    for (int i = 1; i <= kPayloadLength; ++i) payload = payload * kBase + static_cast<std::uint64_t>(values[static_cast<std::size_t>(i)]);
    // A payload beyond what a code can hold is no code either: some
    // characters are wrong, though the check agreed.
    if (checkValue(values) != values[kCodeLength - 1] || payload / 32 >= GameCode::kLuckValues) {
        reading.problem = CodeProblem::Check;
        return reading;
    }
    GameCode code;
    code.rulesVersion = values[0];
    code.years = kYears[(payload / 8) % 4];
    code.firstWeekday = static_cast<int>(payload % 8);
    code.luck = payload / 32;
    // A week's code for a week that never comes (2025-W53).
    if (const std::optional<IsoWeek> week = namedWeek(code); week && !weekExists(*week)) {
        reading.problem = CodeProblem::Check;
        return reading;
    }
    reading.code = code;
    if (code.rulesVersion < kOldestRulesVersion || code.rulesVersion > kRulesVersion)
        reading.problem = CodeProblem::OtherRules;
    return reading;
}

QString codeProblemText(const CodeReading& reading)
{
    switch (reading.problem) {
    case CodeProblem::None: return QString();
    case CodeProblem::Empty: return QCoreApplication::translate("GameCode", "Skriv in en spelkod.");
    case CodeProblem::Length:
        return QCoreApplication::translate("GameCode", "En spelkod har 10 tecken, den här har %1. Se efter att den är rätt skriven.")
            .arg(reading.length);
    case CodeProblem::Character:
        return QCoreApplication::translate(
                   "GameCode", "Tecknet %1 finns inte i spelkoder. De har siffrorna 2 till 9 och bokstäverna A till Z utom I, L och O.")
            .arg(reading.character);
    case CodeProblem::Check:
        return QCoreApplication::translate("GameCode", "Spelkoden stämmer inte. Se efter att den är rätt skriven.");
    case CodeProblem::OtherRules:
        return QCoreApplication::translate(
            "GameCode", "Spelkoden är gjord för en annan version av spelets regler och kan inte spelas i den här versionen.");
    }
    return QString();
}

std::uint64_t luckKey(const GameCode& code)
{
    return mix(mix(code.luck) ^ (static_cast<std::uint64_t>(code.rulesVersion) << 48) ^
               (static_cast<std::uint64_t>(yearsIndex(code.years)) << 40) ^
               (static_cast<std::uint64_t>(code.firstWeekday) << 32));
}

double luckDraw(std::uint64_t key, std::uint32_t day, unsigned kind, std::uint32_t count)
{
    const std::uint64_t drawn = mix(mix(mix(key ^ day) ^ kind) ^ count);
    return static_cast<double>(drawn >> 40) / 16777216.0;
}

}  // namespace rules
