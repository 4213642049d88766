// Game codes: what a code holds reads back from its text; a mistyped code
// or one of other rules is refused with the reason; the game of the week is
// the same on every machine and knows its week.
#include "rules/game_code.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

using rules::CodeProblem;
using rules::GameCode;
using rules::IsoWeek;

namespace {

const QString kAlphabet = QStringLiteral("23456789ABCDEFGHJKMNPQRSTUVWXYZ");

// The ten characters of a code's text, without its dash.
QString characters(const QString& text) { return QString(text).remove(u'-'); }

// The check: the characters' values weighted 1 to 10, summed, modulo 31.
int weightedSum(const QString& text)
{
    const QString plain = characters(text);
    int sum = 0;
    for (qsizetype i = 0; i < plain.size(); ++i) sum += static_cast<int>(i + 1) * static_cast<int>(kAlphabet.indexOf(plain[i]));
    return sum % 31;
}

GameCode code(int years, int weekday, std::uint64_t luck) { return GameCode{rules::kRulesVersion, years, weekday, luck}; }

}  // namespace

TEST(GameCode, WhatACodeHoldsReadsBackFromItsText)
{
    const GameCode cases[] = {
        code(1, 0, 0),
        code(2, 1, 1),
        code(3, 6, 123456789),
        code(5, rules::kNoWeekday, GameCode::kLuckValues - 1),
        code(5, 3, GameCode::kLuckValues / 2),
        GameCode{rules::kOldestRulesVersion, 3, 2, 4711},  // an earlier version's code is read as it is
        rules::weekCode({2027, 5}),
        rules::weekCode({2027, 5}, rules::kOldestRulesVersion),
        rules::codeOfChance(2, 4),
    };
    const QRegularExpression shape(QStringLiteral("^[%1]{5}-[%1]{5}$").arg(kAlphabet));
    for (const GameCode& c : cases) {
        const QString text = rules::codeText(c);
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(shape.match(text).hasMatch());
        EXPECT_EQ(weightedSum(text), 0);
        const rules::CodeReading read = rules::readCode(text);
        EXPECT_EQ(read.problem, CodeProblem::None);
        ASSERT_TRUE(read.code);
        EXPECT_EQ(*read.code, c);
        // Typed loosely: small letters, blanks, no dash, or dashes anywhere.
        EXPECT_EQ(rules::readCode(text.toLower()).code, c);
        EXPECT_EQ(rules::readCode(QStringLiteral("  ") + characters(text).insert(3, u' ') + u' ').code, c);
        EXPECT_EQ(rules::readCode(characters(text).insert(2, u'-').insert(7, u'-')).code, c);
        // The dashes chat programs and word processors make of a hyphen.
        for (QChar dash : {QChar(0x2013), QChar(0x2014), QChar(0x2212)}) {
            SCOPED_TRACE(static_cast<int>(dash.unicode()));
            QString typed = text;
            typed[5] = dash;
            const rules::CodeReading dashed = rules::readCode(typed);
            EXPECT_EQ(dashed.problem, CodeProblem::None);
            EXPECT_EQ(dashed.code, c);
        }
    }
    // The first character names the rules' version.
    EXPECT_EQ(rules::codeText(code(5, 0, 1)).front(), kAlphabet[rules::kRulesVersion]);
}

TEST(GameCode, AMistypedCodeOrOneOfOtherRulesIsRefusedWithItsReason)
{
    const QString good = rules::codeText(code(3, 2, 987654321));
    const QString plain = characters(good);
    // Codes made for other rules, their check characters right: later rules,
    // and a version before the first.
    GameCode later = code(5, 0, 5);
    later.rulesVersion = rules::kRulesVersion + 1;
    GameCode none = code(5, 0, 5);
    none.rulesVersion = rules::kOldestRulesVersion - 1;
    struct Case {
        const char* what;
        QString typed;
        CodeProblem problem;
        QString inMessage;
    };
    const Case cases[] = {
        {"nothing", QString(), CodeProblem::Empty, QString()},
        {"blanks and dashes only", QStringLiteral(" - "), CodeProblem::Empty, QString()},
        {"one character short", plain.left(9), CodeProblem::Length, QStringLiteral("den här har 9")},
        {"one character too many", plain + u'2', CodeProblem::Length, QStringLiteral("den här har 11")},
        {"an O for a zero", plain.left(4) + u'O' + plain.mid(5), CodeProblem::Character, QStringLiteral("Tecknet O")},
        {"a zero", plain.left(4) + u'0' + plain.mid(5), CodeProblem::Character, QStringLiteral("Tecknet 0")},
        {"a one", u'1' + plain.mid(1), CodeProblem::Character, QStringLiteral("Tecknet 1")},
        {"an I", plain.left(9) + u'I', CodeProblem::Character, QStringLiteral("Tecknet I")},
        {"a small l", plain.left(9) + u'l', CodeProblem::Character, QStringLiteral("Tecknet l")},
        {"a letter beyond A to Z", plain.left(9) + QChar(0xC5), CodeProblem::Character, QString(QChar(0xC5))},
        {"another code's check", plain.left(9) + (plain[9] == u'2' ? u'3' : u'2'), CodeProblem::Check,
         QStringLiteral("stämmer inte")},
        {"other rules", rules::codeText(later), CodeProblem::OtherRules, QStringLiteral("annan version")},
        {"rules before the first", rules::codeText(none), CodeProblem::OtherRules, QStringLiteral("annan version")},
        // A week's code, its check right, for a week 2025 does not have.
        {"a week that never comes", rules::codeText(rules::weekCode({2025, 53})), CodeProblem::Check,
         QStringLiteral("stämmer inte")},
        // Its check agrees, but no code holds so much.
        {"a code text beyond the codes", QStringLiteral("3ZZZZ-ZZZZV"), CodeProblem::Check, QString()},
    };
    EXPECT_EQ(weightedSum(QStringLiteral("3ZZZZ-ZZZZV")), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const rules::CodeReading read = rules::readCode(c.typed);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(read.code.has_value(), c.problem == CodeProblem::OtherRules);
        const QString text = rules::codeProblemText(read);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(c.inMessage)) << text.toStdString();
    }
    EXPECT_TRUE(rules::codeProblemText(rules::readCode(good)).isEmpty());
}

TEST(GameCode, EveryOneCharacterSlipAndEverySwapIsCaught)
{
    for (const GameCode& c : {code(5, 0, 1), code(1, 6, 8589934591), rules::weekCode({2026, 53}),
                              GameCode{rules::kOldestRulesVersion, 2, 3, 99}}) {
        const QString plain = characters(rules::codeText(c));
        SCOPED_TRACE(plain.toStdString());
        for (qsizetype at = 0; at < plain.size(); ++at)
            for (QChar other : kAlphabet) {
                if (other == plain[at]) continue;
                QString slipped = plain;
                slipped[at] = other;
                EXPECT_EQ(rules::readCode(slipped).problem, CodeProblem::Check) << slipped.toStdString();
            }
        for (qsizetype i = 0; i < plain.size(); ++i)
            for (qsizetype j = i + 1; j < plain.size(); ++j) {
                if (plain[i] == plain[j]) continue;
                QString swapped = plain;
                std::swap(swapped[i], swapped[j]);
                EXPECT_EQ(rules::readCode(swapped).problem, CodeProblem::Check) << swapped.toStdString();
            }
    }
}

TEST(GameCode, TheGameOfTheWeekIsTheSameEverywhereAndKnowsItsWeek)
{
    // Fixed for good, whatever the machine: a change here breaks every
    // shared code of the week (and wants a new rules version).
    EXPECT_EQ(rules::codeText(rules::weekCode({2027, 5})), rules::codeText(rules::weekCode({2027, 5})));
    EXPECT_EQ(rules::codeText(rules::weekCode({2027, 5}, 1)), QStringLiteral("3HGKT-WTTQ4"));
    EXPECT_EQ(rules::codeText(rules::weekCode({2027, 5}, 2)), QStringLiteral("4HGKT-WTTQ7"));
    EXPECT_EQ(rules::weekOf(rules::weekCode({2027, 5}, 1)), (IsoWeek{2027, 5}));

    std::set<QString> seen;
    for (const IsoWeek week : {IsoWeek{2026, 1}, IsoWeek{2026, 52}, IsoWeek{2026, 53}, IsoWeek{2027, 1},
                               IsoWeek{2027, 2}, IsoWeek{2028, 5}, IsoWeek{0, 1}, IsoWeek{99999, 52}}) {
        const GameCode c = rules::weekCode(week);
        EXPECT_EQ(c.years, rules::kWeekGameYears);
        EXPECT_EQ(c.firstWeekday, 0);  // from a Monday
        EXPECT_EQ(rules::weekOf(c), week);
        seen.insert(rules::codeText(c));
    }
    EXPECT_EQ(seen.size(), 8u);
    // No code of chance is a week's, nor a week's code with another length.
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(rules::weekOf(rules::codeOfChance(1, 0)));
    GameCode longer = rules::weekCode({2027, 5});
    longer.years = 5;
    EXPECT_FALSE(rules::weekOf(longer));

    // The week changes on Monday.
    struct Day {
        QDate date;
        IsoWeek week;
    };
    for (const Day& d : {Day{QDate(2027, 1, 3), {2026, 53}}, Day{QDate(2027, 1, 4), {2027, 1}},
                         Day{QDate(2027, 2, 7), {2027, 5}}, Day{QDate(2027, 2, 8), {2027, 6}},
                         Day{QDate(2024, 12, 30), {2025, 1}}}) {
        SCOPED_TRACE(d.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(rules::isoWeekOf(d.date), d.week);
    }
}

TEST(GameCode, TheWeekIsTheUtcWeekSoOneMomentGivesOneCodeEverywhere)
{
    // Moments about the turn of 2026-W53 to 2027-W01, each seen on clocks
    // from Kiritimati (14 hours ahead of UTC) to Baker Island (12 behind),
    // where the local date is often another week's.
    struct Moment {
        const char* what;
        QDateTime utc;
        IsoWeek week;
        QDateTime nextWeek;
    };
    const QDateTime w01 = QDateTime(QDate(2027, 1, 4), QTime(0, 0), Qt::UTC);
    const QDateTime w02 = QDateTime(QDate(2027, 1, 11), QTime(0, 0), Qt::UTC);
    const Moment moments[] = {
        {"Sunday afternoon of week 53", QDateTime(QDate(2027, 1, 3), QTime(16, 30), Qt::UTC), {2026, 53}, w01},
        {"the last second of week 53", QDateTime(QDate(2027, 1, 3), QTime(23, 59, 59), Qt::UTC), {2026, 53}, w01},
        {"the first second of 2027-W01", w01, {2027, 1}, w02},
        {"Monday morning of 2027-W01", QDateTime(QDate(2027, 1, 4), QTime(9, 0), Qt::UTC), {2027, 1}, w02},
        {"the Monday week 53 begins", QDateTime(QDate(2026, 12, 28), QTime(0, 0), Qt::UTC), {2026, 53}, w01},
        {"New Year's Eve of 2026", QDateTime(QDate(2026, 12, 31), QTime(22, 0), Qt::UTC), {2026, 53}, w01},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        std::set<QString> codes;
        for (int hours : {14, 13, 1, 0, -5, -10, -12}) {
            SCOPED_TRACE(hours);
            const QDateTime local = m.utc.toOffsetFromUtc(hours * 3600);
            ASSERT_EQ(local, m.utc);  // the same moment, on another clock
            EXPECT_EQ(rules::weekAt(local), m.week);
            EXPECT_EQ(rules::nextWeekBegins(local), m.nextWeek);
            codes.insert(rules::codeText(rules::weekCode(rules::weekAt(local))));
        }
        EXPECT_EQ(codes, std::set<QString>{rules::codeText(rules::weekCode(m.week))});
    }
    // Where the local date is another week's, the UTC week still decides.
    const QDateTime sunday = moments[0].utc;
    EXPECT_EQ(rules::isoWeekOf(sunday.toOffsetFromUtc(14 * 3600).date()), (IsoWeek{2027, 1}));
    EXPECT_EQ(rules::weekAt(sunday.toOffsetFromUtc(14 * 3600)), (IsoWeek{2026, 53}));
    const QDateTime monday = QDateTime(QDate(2027, 1, 4), QTime(8, 0), Qt::UTC);
    EXPECT_EQ(rules::isoWeekOf(monday.toOffsetFromUtc(-10 * 3600).date()), (IsoWeek{2026, 53}));
    EXPECT_EQ(rules::weekAt(monday.toOffsetFromUtc(-10 * 3600)), (IsoWeek{2027, 1}));
}

TEST(GameCode, OnlyTheCalendarsWeeksHaveACodeOfTheWeek)
{
    // The calendar's own count of weeks, every year from 1 to 3000.
    for (int year = 1; year <= 3000; ++year) {
        int isoYear = 0;
        const int lastWeek = QDate(year, 12, 28).weekNumber(&isoYear);
        ASSERT_EQ(isoYear, year);
        ASSERT_EQ(rules::isoWeeksIn(year), lastWeek) << year;
    }
    struct Week {
        IsoWeek week;
        bool exists;
    };
    for (const Week& w : {Week{{2026, 53}, true}, Week{{2027, 1}, true}, Week{{2025, 53}, false}, Week{{2025, 52}, true},
                          Week{{2020, 53}, true}, Week{{2027, 0}, false}, Week{{2027, 54}, false}, Week{{0, 1}, true},
                          Week{{99999, 53}, false}, Week{{100000, 1}, false}, Week{{-1, 1}, false}}) {
        SCOPED_TRACE(rules::isoWeekText(w.week).toStdString());
        EXPECT_EQ(rules::weekExists(w.week), w.exists);
        // weekCode is asked for a week that does not exist only by hand:
        // its code is no week's and is refused.
        if (w.week.year < 0 || w.week.year > 99999 || w.week.week < 1 || w.week.week > 53) continue;
        const GameCode c = rules::weekCode(w.week);
        EXPECT_EQ(rules::weekOf(c).has_value(), w.exists);
        EXPECT_EQ(rules::readCode(rules::codeText(c)).problem, w.exists ? CodeProblem::None : CodeProblem::Check);
    }
}

TEST(GameCode, WeeksWeekdaysAndLengthsAsACodeKeepsThem)
{
    struct Week {
        QString text;
        std::optional<IsoWeek> week;
    };
    for (const Week& w : {Week{QStringLiteral("2027-W05"), IsoWeek{2027, 5}}, Week{QStringLiteral("0001-W53"), IsoWeek{1, 53}},
                          Week{QStringLiteral("2027-W5"), std::nullopt}, Week{QStringLiteral("2027-W54"), std::nullopt},
                          Week{QStringLiteral("2027-W00"), std::nullopt}, Week{QStringLiteral("27-W05"), std::nullopt},
                          Week{QStringLiteral("2027W05"), std::nullopt}, Week{QStringLiteral("+027-W05"), std::nullopt}}) {
        SCOPED_TRACE(w.text.toStdString());
        EXPECT_EQ(rules::readIsoWeek(w.text), w.week);
        if (w.week) {
            EXPECT_EQ(rules::isoWeekText(*w.week), w.text);
        }
    }

    struct Weekday {
        QString caption;
        int year, day;
        int first;
    };
    for (const Weekday& w : {Weekday{QStringLiteral("Måndag"), 2000, 1, 0}, Weekday{QStringLiteral("Söndag"), 2000, 1, 6},
                             Weekday{QStringLiteral("Måndag"), 2000, 8, 0}, Weekday{QStringLiteral("Tisdag"), 2000, 8, 1},
                             Weekday{QStringLiteral("Tisdag"), 2001, 1, 0},  // 365 days: a week's turn and a day
                             Weekday{QStringLiteral("Onsdag"), 1999, 365, 3}, Weekday{QString(), 2000, 1, 7},
                             Weekday{QStringLiteral("skrot"), 2003, 100, 7}}) {
        SCOPED_TRACE(w.caption.toStdString());
        EXPECT_EQ(rules::firstWeekdayOf(w.caption, w.year, w.day), w.first);
    }
    for (int n = 0; n < 7; ++n) EXPECT_EQ(rules::weekdayNumber(rules::weekdayName(n)), n);
    EXPECT_EQ(rules::weekdayName(rules::kNoWeekday), QString());

    // 1, 2 and 3 years are their own; every other length plays as five.
    for (auto [length, years] : {std::pair{1, 1}, {2, 2}, {3, 3}, {5, 5}, {0, 5}, {4, 5}, {255, 5}})
        EXPECT_EQ(rules::codeYears(length), years) << length;
    EXPECT_EQ(rules::codeOfChance(4, 2).years, 5);
    EXPECT_EQ(rules::codeOfChance(1, 2).firstWeekday, 2);
    EXPECT_NE(rules::codeOfChance(1, 2), rules::codeOfChance(1, 2));
}

TEST(GameCode, ALuckDrawIsUniformInSingleSteps)
{
    const std::uint64_t key = rules::luckKey(code(5, 0, 99));
    int below[10] = {};
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const double r = rules::luckDraw(key, 0x80008000u + static_cast<std::uint32_t>(i % 3000), i % 8,
                                         static_cast<std::uint32_t>(i / 3000));
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        EXPECT_EQ(r * 16777216.0, std::floor(r * 16777216.0));  // a whole step of 2^-24
        ++below[static_cast<int>(r * 10)];
    }
    // Each tenth within six standard deviations of a tenth of the draws.
    for (int tenth : below) {
        EXPECT_GT(tenth, n / 10 - 6 * 95);
        EXPECT_LT(tenth, n / 10 + 6 * 95);
    }
    EXPECT_NE(rules::luckKey(code(5, 0, 99)), rules::luckKey(code(5, 1, 99)));
    EXPECT_NE(rules::luckKey(code(5, 0, 99)), rules::luckKey(code(3, 0, 99)));
}
