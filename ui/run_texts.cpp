/*
 * Builds the texts shown for runs from a game or its figures. resultLine() joins the other pieces
 * with " · ", and shareOfPar() picks the number format from the installed language.
 */
#include "ui/run_texts.h"

#include "rules/numeric.h"
#include "rules/bank_rules.h"
#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/identities.h"
#include "rules/translation.h"

#include "ui/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace ui {

QString ghostTitle(const QString& name)
{
    return QCoreApplication::translate("RunTexts", "Spöket (%1)").arg(rules::shown("Name", name.isEmpty() ? rules::kNoName : name));
}

std::vector<std::int64_t> twelfths(const std::vector<std::int64_t>& worth)
{
    std::vector<std::int64_t> points;
    const std::size_t days = worth.size();
    const std::size_t count = std::min<std::size_t>(12, days);
    // Each point is the last day of its share, at index ceil(k·days/count) − 1. With 365 days, k =
    // 1 gives day 30 and k = 12 gives day 364, the last; with 5 days every day is a point, and no
    // days give no points.
    for (std::size_t k = 1; k <= count; ++k) points.push_back(worth[(k * days + count - 1) / count - 1]);
    return points;
}

QString sparkline(const std::vector<std::int64_t>& figures)
{
    static const char16_t kHeights[] = u"▁▂▃▄▅▆▇█";
    QString line;
    if (figures.empty()) return line;
    const auto [low, high] = std::minmax_element(figures.begin(), figures.end());
    const double span = static_cast<double>(*high - *low);
    for (const std::int64_t figure : figures) {
        // Each figure is placed between the lowest (0) and the highest (7) and rounded, so 10, 20
        // and 30 give 0, 4 and 7. When all figures are equal the span is zero and every one takes
        // height 3.
        const int height = span > 0 ? static_cast<int>((static_cast<double>(figure - *low) / span) * 7.0 + 0.5) : 3;
        line += QChar(kHeights[std::clamp(height, 0, 7)]);
    }
    return line;
}

QString resultLine(const rules::Game& game, int place)
{
    const int years = game.gameYears;
    QStringList parts{QStringLiteral("Drankbaronen"), rules::codeText(game.code()),
                      QCoreApplication::translate("RunTexts", "%n år", nullptr, years),
                      rules::groupedNumber(rules::worthOf(game)) + QCoreApplication::translate("RunTexts", " kr"),
                      place > 0 ? QCoreApplication::translate("RunTexts", "plats %1 i Topplista").arg(place) : QCoreApplication::translate("RunTexts", "utanför Topplista")};
    QString marks = game.rewound ? QCoreApplication::translate("RunTexts", "spolat tillbaka") : QCoreApplication::translate("RunTexts", "rakt igenom");
    if (game.practice) marks += QCoreApplication::translate("RunTexts", ", övning");
    parts << marks << sparkline(twelfths(game.history.worth));
    return parts.join(QStringLiteral(" · "));
}

QString shareOfPar(std::int64_t worth, std::int64_t par)
{
    if (par <= 0) return QString();
    const double share = 100.0 * static_cast<double>(worth) / static_cast<double>(par);
    const QLocale locale(installedLanguage() == QStringLiteral("en") ? QLocale::English : QLocale::Swedish);
    // A worth just above zero would round to 0,00; it reads as under 0,01 % instead, with its
    // spaces made non-breaking.
    if (share > 0.0 && share < 0.01)
        return QCoreApplication::translate("RunTexts", "under %1").arg(locale.toString(0.01, 'f', 2) + QStringLiteral("\u00a0%"))
            .replace(u' ', QChar(0x00a0));
    // For example, 40 of 100000 is 0.04 and gets two decimals, 62000 of 100000 is 62 and gets
    // none, and exactly zero gets none.
    const bool small = share > -1.0 && share < 1.0 && share != 0.0;
    // Kept on one line: the figure and its sign never part.
    return locale.toString(share, 'f', small ? 2 : 0) + QStringLiteral("\u00a0%");
}

}  // namespace ui
