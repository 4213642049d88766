// Seeded random games through the automation interface: thousands of clicks,
// typed amounts and save names per seed, every invariant checked after each
// action.
#include "support/monkey.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, PlaysWithoutBreakingAnything)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir(folder.path()).mkpath(QStringLiteral("bin"));
    prepareMonkeyFolder(folder.path());
    ASSERT_TRUE(QDir::setCurrent(folder.path() + QStringLiteral("/bin")));
    const MonkeyReport report = playMonkey(static_cast<std::uint64_t>(GetParam()), 4000);
    EXPECT_TRUE(report.violations.isEmpty()) << report.violations.join(u'\n').toStdString();
    EXPECT_EQ(report.actions, 4000);
    EXPECT_GT(report.daysAdvanced, 50);
    QDir::setCurrent(QDir::tempPath());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 2, 3, 4, 5, 6));
