// The replay (tools/replay): a code and a list of actions always end the
// same, journal and all; a recorded five-year game ends as it was recorded.
#include "support/recorded_games.h"

#include "tools/replay/replay.h"

#include <gtest/gtest.h>

TEST(Replay, ARecordedFiveYearGameEndsAsRecordedEveryTime)
{
    // The game of the first rules, and the same actions by the current rules.
    for (const char* recorded : {"five_years", "five_years_2"}) {
        SCOPED_TRACE(recorded);
        const QString name = QString::fromLatin1(recorded);
        const replay::Reading reading = replay::readPlan(replayText(name + QStringLiteral(".actions")));
        ASSERT_TRUE(reading.error.isEmpty()) << reading.error.toStdString();
        const QString expected = replayText(name + QStringLiteral(".expected"));
        ASSERT_FALSE(expected.isEmpty());

        replay::Replay first(reading.plan);
        first.playAll();
        // A difference here is a change of what a code brings: if it is meant,
        // raise rules::kRulesVersion, keep the earlier versions playing as they
        // did, and record the game of the new version.
        EXPECT_EQ(first.endState(), expected);
        EXPECT_TRUE(first.ended());
        EXPECT_EQ(first.game().history.worth.size(), 5u * 365u);

        replay::Replay second(reading.plan);
        second.playAll();
        EXPECT_EQ(second.endState(), first.endState());
        EXPECT_EQ(second.journal(), first.journal());
        EXPECT_EQ(second.game().queue, first.game().queue);
        EXPECT_EQ(second.game().history, first.game().history);
    }
}

TEST(Replay, TheListIsReadLineByLineOrRefusedWithItsLine)
{
    const replay::Reading good = replay::readPlan(QStringLiteral(
        "# a comment\ncode 3HGKT-WTTQ4\nidentity 4\nname  Vindel   Q \ncustomer run\n\n"
        "day\nday 3 # three days\nbuy sugar 60\nbuy cabbage 2,5\nstill 2\nmash\ndistil\nstreet\ndealers\n"
        "double\nbank 3\ndeposit 100\ndeposit all\nwithdraw 5\nwithdraw all\ngive\nrun\n"));
    ASSERT_TRUE(good.error.isEmpty()) << good.error.toStdString();
    EXPECT_EQ(good.plan.code, rules::weekCode({2027, 5}, rules::kOldestRulesVersion));  // a week's code of the first rules
    EXPECT_EQ(good.plan.identity, 4);
    EXPECT_EQ(good.plan.name, QStringLiteral("Vindel Q"));
    EXPECT_EQ(good.plan.customer, replay::Answer::Run);
    using replay::Verb;
    std::vector<Verb> verbs;
    for (const replay::Action& action : good.plan.actions) verbs.push_back(action.verb);
    EXPECT_EQ(verbs, (std::vector<Verb>{Verb::Day, Verb::Day, Verb::BuySugar, Verb::BuyCabbage, Verb::Still,
                                        Verb::Mash, Verb::Distil, Verb::Street, Verb::Dealers, Verb::Double,
                                        Verb::Bank, Verb::Deposit, Verb::DepositAll, Verb::Withdraw,
                                        Verb::WithdrawAll, Verb::Give, Verb::Run}));
    EXPECT_EQ(good.plan.actions[1].number, 3);
    EXPECT_EQ(good.plan.actions[3].amount, QStringLiteral("2,5"));
    EXPECT_EQ(good.plan.actions[10].number, 3);

    struct Case {
        QString text;
        QString error;
    };
    for (const Case& c : {Case{QStringLiteral("day\nfly\n"), QStringLiteral("line 2: no such action: fly")},
                          Case{QStringLiteral("code 3HGKT-WTTQ5"), QStringLiteral("line 1: Spelkoden stämmer inte")},
                          Case{QStringLiteral("identity 5"), QStringLiteral("line 1: an identity is 1 to 4")},
                          Case{QStringLiteral("customer maybe"), QStringLiteral("line 1: the customer")},
                          Case{QStringLiteral("day 0"), QStringLiteral("line 1: what \"day\" needs")},
                          Case{QStringLiteral("buy sugar"), QStringLiteral("line 1: what \"buy sugar\" needs")},
                          Case{QStringLiteral("\n\nstreet now"), QStringLiteral("line 3: what \"street\" needs")}}) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_TRUE(replay::readPlan(c.text).error.startsWith(c.error)) << replay::readPlan(c.text).error.toStdString();
    }
}

TEST(Replay, WhileTheCustomerWaitsOnlyAnAnswerIsTaken)
{
    replay::Plan plan;
    plan.code = rules::GameCode{rules::kRulesVersion, 5, 0, 1234567890};
    replay::Replay game(plan);
    // Days until the customer comes.
    int days = 0;
    while (game.customers() == 0 && days < 2000) {
        game.play({replay::Verb::Day, 1, QString()});
        ++days;
    }
    ASSERT_EQ(game.customers(), 1);
    const std::int16_t day = game.game().day;
    game.play({replay::Verb::Day, 5, QString()});
    game.play({replay::Verb::BuySugar, 0, QStringLiteral("10")});
    EXPECT_EQ(game.passedOver(), 2);
    EXPECT_EQ(game.game().day, day);
    EXPECT_EQ(game.game().sugar, 0);
    game.play({replay::Verb::Give, 0, QString()});
    EXPECT_EQ(game.game().money, 0);
    EXPECT_EQ(game.journal().back().text, QStringLiteral("Du ger bort 7000 till den skabbiga kunden."));
    // Answered, the game goes on; an answer now is passed over.
    game.play({replay::Verb::Run, 0, QString()});
    EXPECT_EQ(game.passedOver(), 3);
    game.play({replay::Verb::Day, 1, QString()});
    EXPECT_EQ(game.game().day, day + 1);
}
