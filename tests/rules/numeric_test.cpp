// The number rules every handler relies on.
#include "rules/numeric.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace rules;

TEST(Numeric, RoundsHalfToEvenIntoEachWidth)
{
    // Each column holds the expected stored value for one width, or nullopt where that width
    // refuses the value.
    struct Case { double value; std::optional<long long> i32, i16, u8; };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A value that rounds outside a
    // width is refused: 255.5 becomes 256, past 255 for u8, and 2147483647.5 becomes 2147483648,
    // past i32. Meanwhile -32768.5 becomes the even -32768 and fits i16. Infinity and NaN are
    // refused by every width.
    const Case cases[] = {
        {2.5, 2, 2, 2},
        {3.5, 4, 4, 4},
        {-2.5, -2, -2, std::nullopt},
        {0.5, 0, 0, 0},
        {1.5, 2, 2, 2},
        {-0.4, 0, 0, 0},
        {255.4, 255, 255, 255},
        {255.5, 256, 256, std::nullopt},
        {32767.5, 32768, std::nullopt, std::nullopt},
        {-32768.5, -32768, -32768, std::nullopt},
        {2147483647.4, 2147483647, std::nullopt, std::nullopt},
        {2147483647.5, std::nullopt, std::nullopt, std::nullopt},
        {-2147483648.5, -2147483648LL, std::nullopt, std::nullopt},
        {-2147483649.0, std::nullopt, std::nullopt, std::nullopt},
        {HUGE_VAL, std::nullopt, std::nullopt, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto i32 = tryStoreI32(c.value);
        auto i16 = tryStoreI16(c.value);
        auto u8 = tryStoreU8(c.value);
        // Widening each result to optional<long long> lets one expected column compare stores of
        // three different widths.
        EXPECT_EQ(i32 ? std::optional<long long>(*i32) : std::nullopt, c.i32);
        EXPECT_EQ(i16 ? std::optional<long long>(*i16) : std::nullopt, c.i16);
        EXPECT_EQ(u8 ? std::optional<long long>(*u8) : std::nullopt, c.u8);
    }
    // The throwing stores raise Overflow where their try forms give nullopt.
    EXPECT_THROW(storeI32(2147483647.5), Overflow);
    EXPECT_THROW(storeU8(-1), Overflow);
    // -3.5 ties to the even -4, away from zero.
    EXPECT_EQ(storeI16(-3.5), -4);
    // floorOf rounds down, not toward zero: -0.5 gives -1.
    EXPECT_EQ(floorOf(99.99), 99);
    EXPECT_EQ(floorOf(-0.5), -1);
}

TEST(Numeric, ClampsSumsAtTheFieldsLimits)
{
    // Clamping saturates at the width's limits instead of wrapping.
    EXPECT_EQ(clampI32(2147483647LL + 10), 2147483647);
    EXPECT_EQ(clampI32(-2147483648LL - 10), -2147483647 - 1);
    EXPECT_EQ(clampI16(32767 + 1), 32767);
    EXPECT_EQ(clampI32(12345), 12345);
}

TEST(Numeric, ReadsTextWithTheLocalesSeparator)
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    struct Case { const char16_t* text; std::optional<double> value; };
    // Blanks around the number, a sign (even with a blank after it) and a leading or trailing
    // separator are accepted. Exponents, a second separator, inner blanks, non-ASCII digits, a
    // trailing newline and the other locale's separator are refused.
    const Case cases[] = {
        {u"2,5", 2.5},       {u" -3 ", -3.0},    {u"+7", 7.0},       {u"0", 0.0},
        {u"12", 12.0},       {u",5", 0.5},       {u"3,", 3.0},       {u"- 4", -4.0},
        {u"12abc", std::nullopt}, {u"", std::nullopt},   {u"   ", std::nullopt},
        {u"2.5", std::nullopt},   {u"1,2,3", std::nullopt}, {u"abc", std::nullopt},
        {u"-", std::nullopt},     {u"1e5", std::nullopt},  {u"--1", std::nullopt},
        {u"1 2", std::nullopt},   {u"١٢", std::nullopt},   {u"5\n", std::nullopt},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(tryTextToNumber(text), c.value);
    }
    // textToNumber throws TypeMismatch where tryTextToNumber gives nullopt.
    EXPECT_THROW(textToNumber(QStringLiteral("x")), TypeMismatch);
    // A number too large for any field still reads, and every store refuses it.
    const auto huge = tryTextToNumber(QString(400, u'9'));
    ASSERT_TRUE(huge.has_value());
    EXPECT_FALSE(tryStoreI32(*huge).has_value());
    // Large but finite.
    EXPECT_EQ(tryTextToNumber(QStringLiteral("99999999999999999999")), 1e20);
    // One too small for a double reads as zero, and stores as 0.
    const auto tiny = tryTextToNumber(QStringLiteral("0,") + QString(400, u'0') + QStringLiteral("1"));
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(tryStoreI32(*tiny), 0);

    // Under the US English locale the separators swap: "." is accepted and "," refused.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(tryTextToNumber(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(tryTextToNumber(QStringLiteral("2,5")), std::nullopt);
}

TEST(Numeric, WritesNumbersAsShortDecimalText)
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    // Whole numbers print without a decimal part.
    EXPECT_EQ(numberToText(7000), QStringLiteral("7000"));
    EXPECT_EQ(numberToText(-25), QStringLiteral("-25"));
    struct Case { double value; const char* text; };
    // Negative zero prints as "0", trailing zeros are dropped, and neither 1e20 nor 0.00001 uses
    // an exponent.
    const Case cases[] = {
        {2.5, "2,5"},         {-0.125, "-0,125"},  {3.0, "3"},
        {-0.0, "0"},          {0.00001, "0,00001"}, {-0.000125, "-0,000125"},
        {1e20, "100000000000000000000"},           {123456789.25, "123456789,25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberToText(c.value), QString::fromLatin1(c.text));
    }
}

TEST(Numeric, CurrencyKeepsFourDecimals)
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    // raw() holds the value times 10000, so 0.2345 is stored as 2345.
    EXPECT_EQ(Currency::fromDouble(0.2345).raw(), 2345);
    EXPECT_EQ((Currency::fromDouble(0.2345) * 100).toText(), QStringLiteral("23,45"));
    // 0.0023 times 100 is 0.23, and 0.23 times 100 is 23 with the zero decimals dropped.
    EXPECT_EQ((Currency::fromDouble(0.0023) * 100).toText(), QStringLiteral("0,23"));
    EXPECT_EQ((Currency::fromDouble(0.23) * 100).toText(), QStringLiteral("23"));
    // 1000 + 1000 * 0.2345 = 1234.5 goes to the even 1234; 1235.5 to 1236.
    EXPECT_EQ((Currency::fromWhole(1000) + Currency::fromDouble(0.2345) * 1000).roundToWhole(), 1234);
    // Raw 12355000 is 1235.5, which goes to the even 1236; -25000 is -2.5, giving -2, and -35000
    // is -3.5, giving -4.
    EXPECT_EQ(Currency::fromRaw(12355000).roundToWhole(), 1236);
    EXPECT_EQ(Currency::fromRaw(-25000).roundToWhole(), -2);
    EXPECT_EQ(Currency::fromRaw(-35000).roundToWhole(), -4);
}
