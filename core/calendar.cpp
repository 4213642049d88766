/*
 * Keeps the game's weekday as a Swedish day name in one static string that starts at "Måndag", and
 * steps it forward one day at a time.
 */
#include "core/calendar.h"

#include <utility>

namespace calendar {
namespace {

QString& current()
{
    static QString day = QStringLiteral("Måndag");
    return day;
}

}  // namespace

const QString& weekday() { return current(); }

void setWeekday(const QString& name) { current() = name; }

void stepWeekday()
{
    // Each step tests the day the earlier steps left, in this order.
    static const std::pair<QString, QString> steps[] = {
        {QStringLiteral("Söndag"), QStringLiteral("skrot")},
        {QStringLiteral("Lördag"), QStringLiteral("Söndag")},
        {QStringLiteral("Fredag"), QStringLiteral("Lördag")},
        {QStringLiteral("Torsdag"), QStringLiteral("Fredag")},
        {QStringLiteral("Onsdag"), QStringLiteral("Torsdag")},
        {QStringLiteral("Tisdag"), QStringLiteral("Onsdag")},
        {QStringLiteral("Måndag"), QStringLiteral("Tisdag")},
        {QStringLiteral("skrot"), QStringLiteral("Måndag")},
    };
    // The rows run backwards, so a day changed by one row is never matched again, except that
    // "Söndag" becomes "skrot" and then "Måndag" at the last row, in the same call.
    for (const auto& [from, to] : steps)
        if (current() == from) current() = to;
}

bool isMonday() { return current() == QStringLiteral("Måndag"); }

}  // namespace calendar
