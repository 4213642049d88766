#pragma once
// Plays a game's code headless, on the rules alone, with a list of actions:
// what the player's clicks do, one action a line, with no window. The same
// code and the same actions always end in the same state with the same
// journal (every message the game showed, with its day), which is what the
// replay prints; tests/data/replay holds recorded games and their ends.
//
// The actions (one a line; '#' begins a comment; words are English):
//
//   code 3K7QM-R2XWD      the game's code (or --code on the command line)
//   identity 2            the identity picked on the identity screen, 1 to 4
//   name Vindel Q         the player's name (the identity's own by default)
//   customer give|run|wait
//                         how the aggressive customer is answered when he
//                         comes (wait, the default: the actions stand still
//                         until a "give" or "run" answers him, as the locked
//                         game screen does)
//   day [N]               "nästa dag", N times (1 by default)
//   buy sugar|yeast|cabbage N
//   still N               buys still model N: the shop pages to it, "Köp"
//   mash                  the mash room opens and, when the stocks make a
//                         batch, "Starta jäsning"
//   distil                "Bränn sprit"
//   street                a street sale
//   dealers               a dealer sale
//   double                the double chance
//   bank N                the bank dialog of bank N, 1 to 3
//   deposit N|all, withdraw N|all
//   give, run             the customer's two buttons
//
// An action the game would not take at that moment (anything but an answer
// or the bank dialog while the customer waits, anything after the game ended
// or the player died) is passed over and counted. The actions and their
// playing are the rules' own (rules/run.h, rules/run_play.h): a game records
// the actions that took effect in these words, as its run.

#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/run.h"
#include "rules/run_play.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace replay {

using rules::Action;
using rules::Answer;
using rules::Verb;

struct Plan {
    std::optional<rules::GameCode> code;  // a code of chance when none
    int identity = 1;
    std::optional<QString> name;
    Answer customer = Answer::Wait;
    std::vector<Action> actions;
    // The batches fermenting when the game begins (a run of a code of
    // chance says which); none in a list of actions.
    std::vector<rules::Batch> fermenting;
};

// The plan that plays a run again: its code, identity, name and batches,
// the customer answered as the run answers him, and its actions with their
// amounts as typed in the player's language.
Plan planOf(const rules::Run& run);

// The plan a list of actions makes, or the first line it cannot read.
struct Reading {
    Plan plan;
    QString error;  // "line 3: ..."; empty when the whole list reads
};
Reading readPlan(const QString& text);

// One message the game showed, on the day it was shown.
struct JournalEntry {
    std::int16_t year = 0;
    std::int16_t day = 0;
    QString weekday;
    QString text;

    bool operator==(const JournalEntry&) const = default;
};

class Replay : private rules::RunPlay {
public:
    // A fresh program: start-up, "Nytt spel", the identity picked, "Klar"
    // with the plan's code.
    explicit Replay(const Plan& plan);

    // Plays every action of the plan.
    void playAll();
    using RunPlay::play;
    // The run the game has recorded: the actions that took effect.
    rules::Run run() const { return rules::runOf(RunPlay::game()); }

    const rules::Game& game() const { return RunPlay::game(); }
    const std::vector<JournalEntry>& journal() const { return journal_; }
    using RunPlay::customers;
    using RunPlay::dead;
    using RunPlay::ended;
    using RunPlay::passedOver;

    // The state at the end, one "key: value" line each, and the journal's
    // fingerprint; the journal itself with every message.
    QString endState() const;
    QString journalText() const;

private:
    void message(const QString& text) override;

    Plan plan_;
    std::vector<JournalEntry> journal_;
};

}  // namespace replay
