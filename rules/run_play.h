#pragma once
// Plays a game headless, on the rules alone, action by action, as the
// player's clicks would: the program's start, "Nytt spel", the identity and
// "Klar" with a code, then each action (rules/run.h) as its button does it.
// The replay (tools/replay) plays a list of actions with it, and a run is
// verified by playing its actions again (player_files/runs.h).
//
// What the screens would not take is passed over and counted: anything but
// an answer or the bank dialog while the aggressive customer waits (he locks
// the game screen; the bank dialog, a window of its own, stays open), an
// answer when he is not there, and anything after the game ended or the
// player died.

#include "rules/display.h"
#include "rules/game.h"
#include "rules/run.h"

#include <QString>
#include <optional>
#include <vector>

namespace rules {

// How the aggressive customer is answered when he comes: not at all until
// an action answers him (as the locked game screen waits), or at once.
enum class Answer { Wait, Give, Run };

class RunPlay : public Display {
public:
    RunPlay();
    RunPlay(const RunPlay&) = delete;
    RunPlay& operator=(const RunPlay&) = delete;

    // A fresh program (a game played before is forgotten): start-up, "Nytt spel", the identity (1 to 4) picked,
    // "Klar" with the name and the code (a code of chance when none); then
    // the batches given are the ones fermenting (a game of a code of chance
    // takes the queue over from the game before).
    void begin(const std::optional<GameCode>& code, int identity, const QString& name,
               const std::vector<Batch>& startQueue = {});

    // An action with its amount as typed in a box in the player's language.
    void play(const Action& action);
    // An action of a run, its amount as the run keeps it.
    void playFromRun(const Action& action);

    // How the customer is answered when he comes.
    Answer customer = Answer::Wait;

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    bool waiting() const { return waiting_; }
    bool ended() const { return ended_; }
    bool dead() const { return dead_; }
    int customers() const { return customers_; }
    int passedOver() const { return passedOver_; }

protected:
    void showEndScreen() override { ended_ = true; }
    void openCustomer() override;
    void closeCustomer() override { waiting_ = false; }
    void customerKilled() override;

private:
    void answer(Answer how);

    Game game_;
    bool waiting_ = false;  // the customer is there
    bool ended_ = false;
    bool dead_ = false;
    int customers_ = 0;
    int passedOver_ = 0;
};

}  // namespace rules
