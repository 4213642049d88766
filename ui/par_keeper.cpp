/*
 * Keeps par for one code and identity at a time. want() takes par from the player's files, or
 * starts one search thread; when that thread finishes, it keeps the run in the files and hands it
 * to the keeper's own thread, where found() is emitted. stop() must end any running search before
 * code_ and identity_ change, and the destructor calls it, so no search thread outlives the
 * keeper.
 */
#include "ui/par_keeper.h"

#include "par/par.h"
#include "player_files/pars.h"

#include <QMetaObject>
#include <QPointer>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ui {

namespace {
// One switch for every keeper in the program, read only when a search would start.
bool& searchingOn()
{
    static bool on = true;
    return on;
}
}  // namespace

void ParKeeper::setSearching(bool on) { searchingOn() = on; }

ParKeeper::ParKeeper() = default;

ParKeeper::~ParKeeper() { stop(); }

void ParKeeper::stop()
{
    if (search_.joinable()) {
        search_.request_stop();
        search_.join();
    }
    searching_ = false;
}

std::optional<rules::Run> ParKeeper::known(const rules::GameCode& code, int identity) const
{
    if (run_ && code == code_ && identity == identity_) return run_;
    return player_files::pars::read(code, identity);
}

void ParKeeper::want(const rules::GameCode& code, int identity)
{
    // The same pair, already found or already being searched for, starts nothing new.
    if (code == code_ && identity == identity_ && (run_ || searching_)) return;
    stop();
    code_ = code;
    identity_ = identity;
    run_ = player_files::pars::read(code, identity);
    if (run_) {
        emit found(code, identity);
        return;
    }
    if (!searchingOn()) return;
    searching_ = true;
    QPointer<ParKeeper> self(this);
    search_ = std::jthread([self, code, identity](std::stop_token stop) {
        // The lowest priority: the game's own thread and every other
        // program go first.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19);
        par::Result result = par::solve(code, identity, {}, stop);
        if (result.cancelled || stop.stop_requested()) return;
        player_files::pars::keep(result.run, identity);
        QMetaObject::invokeMethod(
            self.data(),
            [self, code, identity, run = std::move(result.run)] {
                // A result posted before a stop, one for a pair since replaced, or one whose
                // keeper is gone is dropped here.
                if (!self || self->code_ != code || self->identity_ != identity) return;
                self->run_ = run;
                self->searching_ = false;
                emit self->found(code, identity);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace ui
