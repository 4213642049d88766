#pragma once
// Runs proved and kept. A run (rules/run.h) is verified by playing it again
// headless from its code, action by action: it must take every action it
// says (and no other), pass every month's check and end with the figures it
// says. Verifying needs nothing but the rules; a five-year run takes a few
// milliseconds.
//
// The runs of the games in Topplista (and the week's list) are kept beside
// it, in the folder "spelbevis" of the player's data folder: one run file
// per entry, named by a key of the entry's figures (entryFileName), written
// whole when the game enters the lists, and a run whose entry has left every
// list is removed then. The folder is checked like every folder of the
// player's (player_files/checked_folder.h): nothing in it is read through a
// link, and no name in it comes from anything read.

#include "player_files/highscores.h"
#include "player_files/run_file.h"
#include "player_files/stored_list.h"
#include "rules/run.h"
#include "rules/run_play.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace player_files::runs {

enum class Verdict {
    Verified,    // played again, it ends as it says
    Departs,     // played again, it departs from what it says in `month`
    OtherRules,  // a code of rules this game does not have (a later version)
    Partial,     // it begins at a load: what came before is not known
    Cut,         // more actions than a run keeps: its end is not known
};

struct Verification {
    Verdict verdict = Verdict::Departs;
    // Departs: the month where the run first departs, counted from the
    // first month of the run (0: January of its first year).
    int month = -1;
    // The figures the game played again has at its end (or where it stopped).
    rules::RunEnd end;
    // Its worth at the end of every day, oldest first.
    std::vector<std::int64_t> worth;
};

// Plays the run again and says whether it ends as it says.
Verification verify(const rules::Run& run);

// The month `month` of a run (0 for the run's first), as the game's calendar
// names it: the year and the month, 1 to 12.
struct RunMonth {
    int year = 0;
    int month = 1;
};
RunMonth monthOfRun(const rules::Run& run, int month);
// A month's name (1 to 12) in the player's language: "januari".
QString monthName(int month);

// A verification told in sentences, in the player's language: the first
// line the verdict ("✓ Spelbeviset stämmer." or why not), then the run's
// figures.
QStringList verificationText(const rules::Run& run, const Verification& verification);

// `drankbaronen --visa FILE`: reads the run file at the path (a regular
// file, at most run_files::kLargestFile bytes, never waited on) and
// verifies it; the lines for the terminal and the program's exit code (0
// verified, 1 not verified or refused, 2 not read).
struct Shown {
    QStringList lines;
    int exitCode = 2;
};
Shown verifyFile(const QString& path);
// The same for a run file's text (a file read, or text pasted).
Shown verifyText(const QByteArray& bytes);

// The bytes of a regular file at the path, at most `most`; nothing for
// anything else (a folder, a pipe, a device), or when it is larger.
std::optional<QByteArray> readRunFileAt(const QString& path, qint64 most = run_files::kLargestFile);

// ---- The runs of the lists' entries ---------------------------------------

inline const QString kFolderName = QStringLiteral("spelbevis");

// The file an entry's run is kept in: a key of the entry's length, code,
// worth, dealers, identity, name, date and marks, as hex digits, with the
// run file's suffix. Empty for an entry without a code (from before codes),
// which has no run.
QString entryFileName(int gameYears, const HighScore& entry);

// Keeps the run of an entry in the session's data folder (the lock held),
// then removes every kept run whose entry is in none of the lists given.
// False when the run could not be written.
bool keepEntryRun(lists::Session& session, int gameYears, const HighScore& entry, const rules::Run& run,
                  const highscores::Lists& lists, const highscores::WeekLists& weeks);

// The run kept for an entry, when there is one that reads.
std::optional<rules::Run> entryRun(int gameYears, const HighScore& entry);

// ---- Friends' runs -----------------------------------------------------------

// Runs from friends, verified when they were kept, in the folder "vänner" of
// the player's data folder: one run file each, named by a key of its bytes.
inline const QString kFriendsFolderName = QStringLiteral("vänner");
inline constexpr int kMostFriendRuns = 200;

struct FriendRun {
    QString fileName;
    rules::Run run;
};

// Keeps a run among the friends' runs (once: the same run again is the same
// file). Nothing when it was kept; otherwise the sentence that says why not.
QString keepFriendRun(const rules::Run& run);
// The friends' runs that read, by code and then the best first.
std::vector<FriendRun> friendRuns();
// Removes a friend's run by its file name; false when there was none.
bool removeFriendRun(const QString& fileName);

// ---- Ghosts -------------------------------------------------------------------

// A run a game races: its name and its worth at the end of every day.
struct Ghost {
    QString name;
    std::vector<std::int64_t> worth;

    // The ghost's worth after `days` days (the last it has when it ended
    // sooner; nothing before the first day).
    std::optional<std::int64_t> worthAfter(std::size_t days) const;
};
// The ghost of a run that verifies; nothing for one that does not.
std::optional<Ghost> ghostOf(const rules::Run& run);

// A run that a game of the code can race: the player's own (a list entry
// of the code) or a friend's.
struct GhostChoice {
    bool own = false;
    bool par = false;  // par's run, once the player has played the code to its end
    rules::Run run;
};
// The runs of a code on file, the player's own best first, then the
// friends' by worth, then par's when the player has played the code to its
// end (never before, so it spoils no first try).
std::vector<GhostChoice> ghostChoices(const rules::GameCode& code);

// ---- Watching a run ---------------------------------------------------------

// A run played again day by day, for a window that shows it: each step plays
// the run's actions up to the end of the next day (or the run's end), and
// keeps the messages the game showed on the way.
class RunWatch : private rules::RunPlay {
public:
    explicit RunWatch(const rules::Run& run);

    // Plays on to the end of the next day; false once the run is over.
    bool stepDay();
    // Plays on to the end of the month given (counted as monthOfRun counts),
    // or the run's end; a month already passed starts the run again.
    void playToMonth(int month);
    // Plays on (or from the start again) until `days` days are played, or
    // the run's end.
    void playToDay(int days);
    const rules::Run& run() const { return run_; }
    bool over() const;

    const rules::Game& game() const { return RunPlay::game(); }
    // The days played: 0 at the start.
    int daysPlayed() const { return static_cast<int>(RunPlay::game().history.worth.size()); }
    // The messages shown since the last step began.
    const QStringList& messages() const { return messages_; }

private:
    void message(const QString& text) override { messages_ << text; }
    void restart();
    // Plays the next action of the run, or the next day of a "day N".
    void playNext();

    rules::Run run_;
    std::size_t next_ = 0;      // the next action of the run
    long long daysInto_ = 0;    // days of the next "day N" already played
    QStringList messages_;
};

}  // namespace player_files::runs
