#pragma once
// The game's number rules: how floating values are stored into the game's
// whole-number fields, how typed text becomes a number and a number becomes
// text, and the four-decimal currency type of the mafia bank's rate.
//
// A "store" rounds to nearest with ties to even and fails when the result
// does not fit the field. Handlers with an error trap let the failure reach
// their trap (the exceptions below); handlers without one use the clamping
// forms, so nothing ever wraps or crashes.

#include <QString>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

namespace rules {

// What a handler's error trap catches.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value that does not fit the field it is stored into.
struct Overflow : Failure {
    Overflow() : Failure("overflow") {}
};

// Text that is not a number.
struct TypeMismatch : Failure {
    TypeMismatch() : Failure("type mismatch") {}
};

// Round to nearest, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// Rounded stores that fail when the result leaves the field's range
// (or the value is not a finite number).
std::optional<std::uint8_t> tryStoreU8(double value);
std::optional<std::int16_t> tryStoreI16(double value);
std::optional<std::int32_t> tryStoreI32(double value);

// The same, throwing Overflow on failure: for handlers with an error trap.
std::uint8_t storeU8(double value);
std::int16_t storeI16(double value);
std::int32_t storeI32(double value);

// Largest whole number not above the value (the Monday bank roll).
double floorOf(double value);

// Whole-number results kept inside a field's range: for sums the game does
// not guard, which stop at the range's limit instead of wrapping.
template <typename Field>
Field clampTo(long double value)
{
    if (value != value) return 0;
    if (value <= static_cast<long double>(std::numeric_limits<Field>::min()))
        return std::numeric_limits<Field>::min();
    if (value >= static_cast<long double>(std::numeric_limits<Field>::max()))
        return std::numeric_limits<Field>::max();
    return static_cast<Field>(value);
}
inline std::int32_t clampI32(long long value) { return clampTo<std::int32_t>(value); }
inline std::int16_t clampI16(long long value) { return clampTo<std::int16_t>(value); }

// Text to number: optional blanks, an optional sign, digits with at most one
// decimal separator (the locale's), optional blanks. Empty text and anything
// else fails.
std::optional<double> tryTextToNumber(const QString& text);
double textToNumber(const QString& text);  // throws TypeMismatch

// Number to text: the shortest decimal form, "-" for negatives, the locale's
// decimal separator for fractions, no leading blank.
QString numberToText(double value);
QString numberToText(long long value);
inline QString numberToText(int value) { return numberToText(static_cast<long long>(value)); }
inline QString numberToText(std::int16_t value) { return numberToText(static_cast<long long>(value)); }
inline QString numberToText(std::uint8_t value) { return numberToText(static_cast<long long>(value)); }
// A whole number with its thousands apart by a blank that does not break:
// "12 300", "-1 025 128".
QString groupedNumber(long long value);

// A 64-bit fixed-point number with four decimals.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    // Rounded to four decimals, ties to even.
    static Currency fromDouble(double value);
    static constexpr Currency fromWhole(std::int64_t whole) { return Currency(whole * 10000); }

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / 10000.0; }
    // Rounded to a whole number, ties to even.
    std::int64_t roundToWhole() const;

    // Exact products: a whole number times a rate with four decimals.
    Currency operator*(std::int64_t whole) const { return Currency(raw_ * whole); }
    Currency operator+(Currency other) const { return Currency(raw_ + other.raw_); }
    bool operator==(const Currency&) const = default;

    // Up to four decimals, no trailing zeros, the locale's separator.
    QString toText() const;

private:
    constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
    std::int64_t raw_ = 0;
};

}  // namespace rules
