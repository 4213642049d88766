#include "rules/calendar.h"

#include "rules/translation.h"

#include <utility>

namespace rules {
namespace {

// The weekdays the screen shows, for the translators: the game keeps and
// steps the Swedish names (a saved game keeps them too), and the screen shows
// them through shown("Calendar", weekday).
[[maybe_unused]] const char* const kWeekdayNames[] = {
    QT_TRANSLATE_NOOP("Calendar", "Måndag"),  QT_TRANSLATE_NOOP("Calendar", "Tisdag"),
    QT_TRANSLATE_NOOP("Calendar", "Onsdag"),  QT_TRANSLATE_NOOP("Calendar", "Torsdag"),
    QT_TRANSLATE_NOOP("Calendar", "Fredag"),  QT_TRANSLATE_NOOP("Calendar", "Lördag"),
    QT_TRANSLATE_NOOP("Calendar", "Söndag"),
};

}  // namespace

QString nextWeekday(const QString& weekday)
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
    QString day = weekday;
    for (const auto& [from, to] : steps)
        if (day == from) day = to;
    return day;
}

bool isMonday(const QString& weekday) { return weekday == QStringLiteral("Måndag"); }

}  // namespace rules
