#pragma once
// Par for the game being played, worked out without making the player
// wait: when a game begins, par for its code and identity is read from the
// player's files, or searched for on a thread of its own at the lowest
// priority and kept there once found. A search no longer needed (another
// code begun, the program ending) is stopped.

#include "rules/game_code.h"
#include "rules/run.h"

#include <QObject>
#include <memory>
#include <optional>
#include <thread>

namespace ui {

class ParKeeper : public QObject {
    Q_OBJECT
public:
    ParKeeper();
    ~ParKeeper() override;

    // Par for this code and identity is wanted: at once when it is kept,
    // otherwise once the search has found it (found()).
    void want(const rules::GameCode& code, int identity);
    // Par's run for the code and identity, when it is known.
    std::optional<rules::Run> known(const rules::GameCode& code, int identity) const;
    // A search running for them.
    bool searching() const { return searching_; }
    // Stops a search that is running, and waits for its thread.
    void stop();
    // Whether a par not kept is searched for (on by default). Tests that do
    // not look at par turn it off, so nothing runs beside them.
    static void setSearching(bool on);

signals:
    void found(const rules::GameCode& code, int identity);

private:
    rules::GameCode code_;
    int identity_ = 0;
    std::optional<rules::Run> run_;
    bool searching_ = false;
    // Whether the search of the thread is still wanted; shared with it.
    std::shared_ptr<bool> wanted_;
    std::jthread search_;
};

}  // namespace ui
