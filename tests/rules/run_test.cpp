// A game's run: recorded as the actions take effect, carried through a save
// and a run file, and played again to prove the game. Played on the rules
// alone with codes' own luck, as a player's game is.
#include "support/recorded_games.h"

#include "player_files/run_file.h"
#include "player_files/runs.h"
#include "player_files/saved_game.h"
#include "rules/game_rules.h"
#include "rules/identities.h"
#include "tools/replay/replay.h"

#include <gtest/gtest.h>

namespace {

namespace run_files = player_files::run_files;
namespace runs = player_files::runs;
using rules::Action;
using rules::Verb;

// The run of a recorded game, played from its list of actions.
rules::Run recordedRun(const char* name)
{
    const replay::Reading reading = replay::readPlan(replayText(QString::fromLatin1(name) + QStringLiteral(".actions")));
    EXPECT_TRUE(reading.error.isEmpty()) << reading.error.toStdString();
    replay::Replay game(reading.plan);
    game.playAll();
    return game.run();
}

// A run written as a run file and read back.
rules::Run throughTheFile(const rules::Run& run)
{
    const run_files::Reading reading = run_files::read(run_files::write(run));
    EXPECT_EQ(reading.problem, run_files::Problem::None);
    return reading.run.value_or(rules::Run());
}

// Two years of a player who keeps a batch going, distils and sells, banks
// on Mondays and runs from the customer; a code of the current rules.
const char* const kTwoYears =
    "code 43FHX-SZQFT\nidentity 2\nname Åsa Öberg\ncustomer run\nstill 2\nbuy cabbage 30\n";

replay::Plan twoYearPlan()
{
    QString text = QString::fromUtf8(kTwoYears);
    for (int day = 0; day < 2 * 365; ++day) {
        text += QStringLiteral("buy sugar 60\nbuy yeast 1\nmash\n");
        text += day % 3 == 0 ? QStringLiteral("distil\n") : day % 3 == 1 ? QStringLiteral("street\n") : QStringLiteral("dealers\n");
        text += QStringLiteral("day\n");
        if (day % 7 == 0) text += QStringLiteral("bank 2\ndeposit 1000\nbank 1\ndeposit all\nwithdraw 500\n");
    }
    replay::Reading reading = replay::readPlan(text);
    EXPECT_TRUE(reading.error.isEmpty()) << reading.error.toStdString();
    reading.plan.code->years = 2;
    return reading.plan;
}

// The month (counted from the run's first) each action of a run is played in.
std::vector<int> monthsOfActions(const rules::Run& run)
{
    rules::RunPlay play;
    play.begin(run.code, run.identity, run.name, run.startQueue);
    std::vector<int> months;
    for (const Action& action : run.actions) {
        months.push_back(static_cast<int>(play.game().run.months.size()));
        play.playFromRun(action);
    }
    return months;
}

}  // namespace

TEST(Runs, TheRecordedFiveYearGamesMakeRunsThatVerifyInSmallFiles)
{
    for (const char* recorded : {"five_years", "five_years_2"}) {
        SCOPED_TRACE(recorded);
        const rules::Run run = recordedRun(recorded);
        EXPECT_FALSE(run.partial);
        EXPECT_FALSE(run.cut);
        EXPECT_EQ(run.months.size(), 60u);
        EXPECT_EQ(run.end.outcome, rules::RunOutcome::Ended);
        const QByteArray file = run_files::write(run);
        EXPECT_LT(file.size(), 4096);
        EXPECT_TRUE(file.startsWith("Drankbaronen spelbevis 1\n"));
        for (const QByteArray& line : file.split('\n')) EXPECT_LE(line.size(), 64) << line.constData();

        const rules::Run back = throughTheFile(run);
        EXPECT_EQ(back, run);
        const runs::Verification verification = runs::verify(back);
        EXPECT_EQ(verification.verdict, runs::Verdict::Verified);
        EXPECT_EQ(verification.end, run.end);
        EXPECT_EQ(verification.worth.size(), 5u * 365u);
        // The worth the replay recorded is the game's, day by day.
        replay::Replay game(replay::readPlan(replayText(QString::fromLatin1(recorded) + QStringLiteral(".actions"))).plan);
        game.playAll();
        EXPECT_EQ(verification.worth, game.game().history.worth);
    }
}

TEST(Runs, AGameSavedAndLoadedHalfwayKeepsOneRunThatVerifies)
{
    const replay::Plan plan = twoYearPlan();
    replay::Replay whole(plan);
    whole.playAll();
    const rules::Run straight = whole.run();
    ASSERT_EQ(straight.end.outcome, rules::RunOutcome::Ended);
    ASSERT_GT(whole.customers(), 0);  // the customer came, and was run from

    // The same game, saved halfway (after a day: the bank the dialog is
    // open on is the dialog's, not the save's), its file read back into a
    // fresh program, and played on from there.
    std::size_t half = plan.actions.size() / 2;
    while (plan.actions[half - 1].verb != Verb::Day) ++half;
    replay::Plan first = plan;
    first.actions.resize(half);
    replay::Replay before(first);
    before.playAll();
    const std::optional<QByteArray> bytes =
        player_files::saves::writeSaveFile(player_files::savedGameOf(before.game()));
    ASSERT_TRUE(bytes);
    const std::optional<player_files::saves::SavedGame> saved = player_files::saves::readSavedGame(*bytes);
    ASSERT_TRUE(saved && saved->run);
    rules::RunPlay after;
    after.customer = rules::Answer::Run;
    after.begin(std::nullopt, 1, QStringLiteral("Någon annan"));
    player_files::loadSavedGame(after.game(), *saved);
    for (std::size_t i = half; i < plan.actions.size(); ++i) after.play(plan.actions[i]);

    const rules::Run loaded = rules::runOf(after.game());
    EXPECT_FALSE(loaded.partial);
    EXPECT_EQ(loaded.actions, straight.actions);
    EXPECT_EQ(loaded.months, straight.months);
    EXPECT_EQ(loaded.end, straight.end);
    EXPECT_EQ(loaded.name, QStringLiteral("Åsa Öberg"));
    const rules::Run back = throughTheFile(loaded);
    EXPECT_EQ(back, loaded);
    EXPECT_EQ(runs::verify(back).verdict, runs::Verdict::Verified);
    EXPECT_EQ(runs::verifyText(run_files::write(loaded)).exitCode, 0);
}

TEST(Runs, AChangedRunNamesTheFirstMonthWhereItDeparts)
{
    const rules::Run run = recordedRun("five_years_2");
    const std::vector<int> months = monthsOfActions(run);
    // The first action of a kind played in the month or after it; the
    // change made there departs in the month it is played in.
    const auto firstFrom = [&](int month, Verb verb) {
        for (std::size_t i = 0; i < run.actions.size(); ++i)
            if (months[i] >= month && run.actions[i].verb == verb) return i;
        ADD_FAILURE() << "no such action from month " << month;
        return std::size_t{0};
    };
    struct Case {
        const char* what;
        std::function<int(rules::Run&)> change;  // gives the month it departs in
    };
    const Case cases[] = {
        {"a purchase of more sugar",
         [&](rules::Run& r) {
             const std::size_t at = firstFrom(14, Verb::BuySugar);
             r.actions[at].amount = QStringLiteral("61");
             return months[at];
         }},
        {"a distilling run left out",
         [&](rules::Run& r) {
             const std::size_t at = firstFrom(20, Verb::Distil);
             r.actions.erase(r.actions.begin() + static_cast<long>(at));
             return months[at];
         }},
        {"a still the money does not reach",
         [&](rules::Run& r) {
             const std::size_t at = firstFrom(3, Verb::Mash);
             r.actions.insert(r.actions.begin() + static_cast<long>(at), Action{Verb::Still, 4, QString()});
             return months[at];
         }},
        {"the bank emptied",
         [&](rules::Run& r) {
             const std::size_t at = firstFrom(33, Verb::BuySugar);
             r.actions.insert(r.actions.begin() + static_cast<long>(at), Action{Verb::WithdrawAll, 0, QString()});
             return months[at];
         }},
        {"a month's check", [](rules::Run& r) { r.months[30] ^= 1; return 30; }},
        {"the worth at the end", [](rules::Run& r) { r.end.worth += 1; return 59; }},
        {"a month too few", [](rules::Run& r) { r.months.pop_back(); return 59; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules::Run changed = run;
        const int month = c.change(changed);
        ASSERT_GT(month, 0);
        // Written and read as a file would be: the file's own check is whole.
        const runs::Verification verification = runs::verify(throughTheFile(changed));
        EXPECT_EQ(verification.verdict, runs::Verdict::Departs);
        EXPECT_EQ(verification.month, month);
        const runs::RunMonth when = runs::monthOfRun(changed, month);
        EXPECT_EQ(when.year, 2000 + month / 12);
        EXPECT_EQ(when.month, month % 12 + 1);
        EXPECT_EQ(runs::verifyText(run_files::write(changed)).exitCode, 1);
    }
}

TEST(Runs, ARunOfOtherRulesIsReadButNotPlayed)
{
    rules::Run run = recordedRun("five_years_2");
    run.code.rulesVersion = rules::kRulesVersion + 1;
    const rules::Run back = throughTheFile(run);
    EXPECT_EQ(back.code.rulesVersion, rules::kRulesVersion + 1);
    EXPECT_EQ(runs::verify(back).verdict, runs::Verdict::OtherRules);
    const runs::Shown shown = runs::verifyText(run_files::write(run));
    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_TRUE(shown.lines.first().contains(QStringLiteral("andra regler (version %1)").arg(rules::kRulesVersion + 1)))
        << shown.lines.first().toStdString();
}

TEST(Runs, TheMarksTravelWithTheRunAndARewoundGameStillVerifies)
{
    replay::Plan plan = twoYearPlan();
    plan.actions.resize(plan.actions.size() / 3);
    for (const auto& [rewound, practice] : {std::pair{true, false}, {false, true}, {true, true}}) {
        replay::Replay played(plan);
        played.playAll();
        rules::Game game = played.game();
        game.rewound = rewound;
        game.practice = practice;
        // Through a save and its load, then a run file.
        rules::Game loaded;
        player_files::loadSavedGame(loaded, *player_files::saves::readSavedGame(
                                                *player_files::saves::writeSaveFile(player_files::savedGameOf(game))));
        const rules::Run back = throughTheFile(rules::runOf(loaded));
        EXPECT_EQ(back.rewound, rewound);
        EXPECT_EQ(back.practice, practice);
        EXPECT_FALSE(back.partial);
        EXPECT_EQ(back.end.outcome, rules::RunOutcome::Playing);
        EXPECT_EQ(runs::verify(back).verdict, runs::Verdict::Verified);
        const QStringList lines = runs::verificationText(back, runs::verify(back));
        EXPECT_TRUE(lines.contains(rewound ? (practice ? QStringLiteral("Spolat tillbaka, övning") : QStringLiteral("Spolat tillbaka"))
                                           : QStringLiteral("Spelat rakt igenom, övning")))
            << lines.join(u'\n').toStdString();
    }
}

TEST(Runs, ALoadThatCannotGoOnFromTheSavedRunBeginsAPartialOne)
{
    replay::Plan plan = twoYearPlan();
    plan.actions.resize(300);
    replay::Replay played(plan);
    played.playAll();
    const player_files::saves::SavedGame saved = player_files::savedGameOf(played.game());

    // A display whose creation of the game screen gives the name's bonus.
    struct FirstShowing : rules::Display {
        rules::Game* game = nullptr;
        void showNameWithHeading() override
        {
            if (game) rules::firstGameScreen(*game);
            game = nullptr;
        }
    };
    struct Case {
        const char* what;
        std::function<void(player_files::saves::SavedGame&)> change;
        bool bonus;
    };
    const Case cases[] = {
        {"a save from before runs", [](player_files::saves::SavedGame& s) { s.run.reset(); }, false},
        {"a save of a code of later rules",
         [](player_files::saves::SavedGame& s) {
             rules::GameCode code = *rules::readCode(s.luck->code).code;
             code.rulesVersion = rules::kRulesVersion + 1;
             s.luck->code = rules::codeText(code);
         },
         false},
        {"a load that gives the name's bonus", [](player_files::saves::SavedGame& s) { s.record.playerName = QStringLiteral("Vindel Q"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player_files::saves::SavedGame changed = saved;
        c.change(changed);
        rules::Game game;
        FirstShowing display;
        if (c.bonus) display.game = &game;
        game.setDisplay(&display);
        player_files::loadSavedGame(game, *player_files::saves::readSavedGame(*player_files::saves::writeSaveFile(changed)));
        EXPECT_TRUE(game.run.partial);
        EXPECT_TRUE(game.run.actions.empty());
        EXPECT_EQ(game.run.startDay, saved.record.day);
        rules::nextDay(game);
        const rules::Run back = throughTheFile(rules::runOf(game));
        EXPECT_TRUE(back.partial);
        EXPECT_EQ(back.actions, (std::vector<Action>{{Verb::Day, 1, QString()}}));
        EXPECT_EQ(runs::verify(back).verdict, runs::Verdict::Partial);
    }
}

TEST(Runs, OnlyWhatTookEffectIsRecorded)
{
    replay::Plan plan;
    plan.code = rules::GameCode{rules::kRulesVersion, 1, 0, 987654321};
    replay::Replay game(plan);
    const auto act = [&](Verb verb, long long number = 0, const char* amount = "") {
        game.play({verb, number, QString::fromUtf8(amount)});
    };
    act(Verb::Distil);                   // no still, no mash: refused
    act(Verb::Street);                   // no liquor: refused, nothing drawn
    act(Verb::Double);                   // nothing to bet
    act(Verb::BuySugar, 0, "0");         // a purchase of nothing
    act(Verb::BuySugar, 0, "tio");       // no number
    act(Verb::Still, 4);                 // too dear
    act(Verb::Withdraw, 0, "5");         // nothing in the bank
    act(Verb::Day, 3);
    act(Verb::Day, 1);
    act(Verb::BuySugar, 0, "60");
    act(Verb::BuyYeast, 0, "1");
    act(Verb::Mash);
    act(Verb::Mash);                     // nothing left for a batch
    act(Verb::Bank, 2);
    act(Verb::Bank, 3);
    act(Verb::Deposit, 0, "100");
    act(Verb::Deposit, 0, "200");
    act(Verb::Bank, 1);
    act(Verb::WithdrawAll);              // nothing there
    act(Verb::DepositAll);
    act(Verb::Day, 2);
    const std::vector<Action> expected{
        {Verb::Day, 4, QString()},          {Verb::BuySugar, 0, QStringLiteral("60")},
        {Verb::BuyYeast, 0, QStringLiteral("1")}, {Verb::Mash, 0, QString()},
        {Verb::Bank, 3, QString()},         {Verb::Deposit, 0, QStringLiteral("100")},
        {Verb::Deposit, 0, QStringLiteral("200")}, {Verb::Bank, 1, QString()},
        {Verb::DepositAll, 0, QString()},   {Verb::Day, 2, QString()},
    };
    EXPECT_EQ(game.run().actions, expected);
    EXPECT_EQ(runs::verify(throughTheFile(game.run())).verdict, runs::Verdict::Verified);
}

TEST(Runs, AWatchStepsDayByDayAndJumpsToAMonth)
{
    const rules::Run run = recordedRun("five_years_2");
    const runs::Verification verification = runs::verify(run);
    runs::RunWatch watch(run);
    EXPECT_EQ(watch.daysPlayed(), 0);
    for (int day = 1; day <= 40; ++day) {
        ASSERT_TRUE(watch.stepDay());
        ASSERT_EQ(watch.daysPlayed(), day);
        ASSERT_EQ(watch.game().history.worth.back(), verification.worth[static_cast<std::size_t>(day - 1)]);
    }
    // Forward to the end of March 2002, then back to January 2000.
    watch.playToMonth(26);
    EXPECT_EQ(watch.game().run.months.size(), 27u);
    EXPECT_EQ(watch.game().year, 2002);
    EXPECT_EQ(watch.game().day, 91);
    EXPECT_EQ(watch.game().run.months, std::vector<std::uint32_t>(run.months.begin(), run.months.begin() + 27));
    watch.playToMonth(0);
    EXPECT_EQ(watch.daysPlayed(), 31);
    while (watch.stepDay()) {
    }
    EXPECT_TRUE(watch.over());
    EXPECT_EQ(watch.game().history.worth, verification.worth);
}

TEST(Runs, MoneyBankedWhileTheCustomerWaitsIsPartOfTheRun)
{
    // The bank dialog, a window of its own, stays usable while the customer
    // locks the game screen: what is put in the bank then is not his.
    replay::Plan plan;
    plan.code = rules::GameCode{rules::kRulesVersion, 5, 0, 1234567890};
    replay::Replay game(plan);
    int days = 0;
    while (game.customers() == 0 && days < 2000) {
        game.play({Verb::Day, 1, QString()});
        ++days;
    }
    ASSERT_EQ(game.customers(), 1);
    game.play({Verb::Bank, 2, QString()});
    game.play({Verb::DepositAll, 0, QString()});
    game.play({Verb::BuySugar, 0, QStringLiteral("10")});  // the shop is on the locked screen
    game.play({Verb::Give, 0, QString()});
    EXPECT_EQ(game.passedOver(), 1);
    EXPECT_EQ(game.game().smulleBalance, 7000);
    EXPECT_EQ(game.journal().back().text, QStringLiteral("Du ger bort 0 till den skabbiga kunden."));
    const rules::Run run = game.run();
    EXPECT_EQ(run.actions, (std::vector<Action>{{Verb::Day, days, QString()},
                                                {Verb::Bank, 2, QString()},
                                                {Verb::DepositAll, 0, QString()},
                                                {Verb::Give, 0, QString()}}));
    EXPECT_EQ(runs::verify(throughTheFile(run)).verdict, runs::Verdict::Verified);
}
