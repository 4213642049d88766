// The coach (par/coach.h): the stretches where a year fell furthest behind
// par's, found on a known pair of runs (a year of doing nothing against
// par's), at most a fortnight each, none overlapping, worst first, each
// losing exactly what the two runs' worth says; and none for par itself.
#include "support/codes.h"

#include "par/coach.h"
#include "par/par.h"
#include "rules/run_play.h"

#include <gtest/gtest.h>

namespace {

// A year of "nästa dag" only, the customer given what he asks.
rules::Run idleYear(const rules::GameCode& code)
{
    rules::RunPlay play;
    play.customer = rules::Answer::Give;
    play.begin(code, 1, QStringLiteral("Vindel"));
    while (!play.ended() && !play.dead()) play.play({rules::Verb::Day, 1, QString()});
    return rules::runOf(play.game());
}

}  // namespace

TEST(Coach, FindsTheStretchesWhereAYearFellFurthestBehindPar)
{
    const rules::GameCode code = codeOf("4HGKT-WTTQ7");
    const rules::Run idle = idleYear(code);
    const par::Result found = par::solve(code, 1);
    ASSERT_FALSE(found.cancelled);

    const std::vector<par::Stretch> stretches = par::costliest(idle, found.run);
    ASSERT_EQ(stretches.size(), 3u);
    const par::Days mine = par::daysOf(idle);
    const par::Days best = par::daysOf(found.run);
    ASSERT_EQ(best.worth, found.worth);
    const auto behind = [&](int day) { return day == 0 ? 0 : best.worth[day - 1] - mine.worth[day - 1]; };
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const par::Stretch& s = stretches[i];
        SCOPED_TRACE(s.said.toStdString());
        EXPECT_GE(s.firstDay, 1);
        EXPECT_LE(s.lastDay - s.firstDay + 1, par::kLongestStretch);
        EXPECT_EQ(s.lost, behind(s.lastDay) - behind(s.firstDay - 1));
        EXPECT_GT(s.lost, 0);
        if (i > 0) {
            EXPECT_LE(s.lost, stretches[i - 1].lost);
        }
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(s.lastDay < stretches[j].firstDay || s.firstDay > stretches[j].lastDay) << j;
        }
        // Said from what the two did: par's doings, and a year that waited.
        EXPECT_TRUE(s.said.startsWith(QStringLiteral("dag "))) << s.said.toStdString();
        EXPECT_TRUE(s.said.contains(QStringLiteral("; du väntade."))) << s.said.toStdString();
        EXPECT_FALSE(s.said.contains(QStringLiteral("par väntade")));
    }
    // No window of a fortnight loses more than the worst one found.
    for (int first = 1; first <= static_cast<int>(mine.worth.size()); ++first) {
        for (int last = first; last < first + par::kLongestStretch && last <= static_cast<int>(mine.worth.size()); ++last) {
            ASSERT_LE(behind(last) - behind(first - 1), stretches[0].lost);
        }
    }

    // Par against itself loses nothing anywhere.
    EXPECT_TRUE(par::costliest(found.run, found.run).empty());
}
