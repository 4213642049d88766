/*
 * Implements the number rules: stores, text parsing and formatting, and Currency's rounding and
 * text. Every store goes through tryStore, which first rounds with roundHalfEven and then checks
 * the range; store turns a refusal into Overflow, and textToNumber wraps tryTextToNumber in the
 * same way with TypeMismatch.
 */
#include "rules/numeric.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace rules {

double roundHalfEven(double value)
{
    // The default floating environment rounds to nearest, ties to even.
    return std::nearbyint(value);
}

namespace {
template <typename Field>
std::optional<Field> tryStore(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    // The range check runs after rounding: 255.4 stores as 255 in a uint8, but 255.5 rounds to 256
    // and is refused.
    const double rounded = roundHalfEven(value);
    if (rounded < static_cast<double>(std::numeric_limits<Field>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Field>::max()))
        return std::nullopt;
    return static_cast<Field>(rounded);
}

template <typename Field>
Field store(double value)
{
    if (auto stored = tryStore<Field>(value)) return *stored;
    throw Overflow();
}
}  // namespace

std::optional<std::uint8_t> tryStoreU8(double value) { return tryStore<std::uint8_t>(value); }
std::optional<std::int16_t> tryStoreI16(double value) { return tryStore<std::int16_t>(value); }
std::optional<std::int32_t> tryStoreI32(double value) { return tryStore<std::int32_t>(value); }
std::uint8_t storeU8(double value) { return store<std::uint8_t>(value); }
std::int16_t storeI16(double value) { return store<std::int16_t>(value); }
std::int32_t storeI32(double value) { return store<std::int32_t>(value); }

double floorOf(double value) { return std::floor(value); }

std::optional<double> tryTextToNumber(const QString& text)
{
    // Only the first character of the locale's decimal point counts. With a comma separator, a
    // period ends the digits, and the text then fails.
    const QChar separator = QLocale().decimalPoint().at(0);
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    };
    skipBlanks();
    QByteArray normal;
    // Blanks may follow the sign, so "- 5" reads as -5. A plus sign is dropped.
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') normal += '-';
        ++i;
        skipBlanks();
    }
    int digits = 0;
    bool seenSeparator = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            normal += static_cast<char>(c.unicode());
            ++digits;
        } else if (c == separator && !seenSeparator) {
            normal += '.';
            seenSeparator = true;
        } else {
            break;
        }
    }
    skipBlanks();
    // A lone sign or separator, with no digit, fails here.
    if (i != n || digits == 0) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(normal.constData(), normal.constData() + normal.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double: infinity, which every store refuses. Too
        // small to tell from zero (no non-zero digit before the separator):
        // zero.
        const QByteArray whole = normal.split('.').first();
        // A value like "0.000…01" with hundreds of zeros has an all-zero whole part and reads as
        // 0. Otherwise the value becomes an infinity that every store refuses.
        if (std::all_of(whole.begin(), whole.end(), [](char c) { return c == '-' || c == '0'; })) return 0.0;
        return normal.startsWith('-') ? -HUGE_VAL : HUGE_VAL;
    }
    if (error != std::errc() || end != normal.constData() + normal.size()) return std::nullopt;
    return value;
}

double textToNumber(const QString& text)
{
    if (auto value = tryTextToNumber(text)) return *value;
    throw TypeMismatch();
}

QString numberToText(long long value) { return QString::number(value); }

QString numberToText(double value)
{
    // Whole values below 1e15 take the integer form, so 3.0 gives "3".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    // Plain digits, never an exponent.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    return text.replace(u'.', QLocale().decimalPoint());
}

Currency Currency::fromDouble(double value)
{
    return Currency(static_cast<std::int64_t>(roundHalfEven(value * 10000.0)));
}

std::int64_t Currency::roundToWhole() const
{
    std::int64_t whole = raw_ / 10000;
    std::int64_t rest = raw_ % 10000;
    // C++ division truncates toward zero, so a negative rest is moved up to make whole the floor.
    // Raw -25000 gives whole -3 and rest 5000.
    if (rest < 0) {
        rest += 10000;
        whole -= 1;
    }
    // Exactly half rounds up only from an odd whole, so -3 becomes -2, and -2.5 ends at -2.
    if (rest > 5000 || (rest == 5000 && (whole % 2 != 0))) whole += 1;
    return whole;
}

QString Currency::toText() const
{
    const bool negative = raw_ < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(raw_)
                                             : static_cast<std::uint64_t>(raw_);
    QString text = QString::number(magnitude / 10000);
    QString fraction = QString::number(magnitude % 10000).rightJustified(4, u'0');
    while (fraction.endsWith(u'0')) fraction.chop(1);
    if (!fraction.isEmpty()) text += QLocale().decimalPoint() + fraction;
    return negative ? u'-' + text : text;
}

QString groupedNumber(long long value)
{
    QString digits = QString::number(value);
    const qsizetype first = value < 0 ? 1 : 0;
    // Going back from the end, a no-break space goes in every three digits, but never at or before
    // the first digit: "-1025128" becomes "-1 025 128".
    for (qsizetype at = digits.size() - 3; at > first; at -= 3) digits.insert(at, QChar(0x00a0));
    return digits;
}

}  // namespace rules
