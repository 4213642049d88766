// The player's data on the rules alone: which folders are used, two games
// entering Topplista at once (two real processes), a list nobody but its
// owner can open, a writer killed half-way, and the two properties: what
// Topplista writes it reads, and any game the rules reach loads back as it
// was saved.
//
// The tests that need a second user run as root and take the other user's
// part by giving a folder to uid 65534 (nobody) or by dropping to that uid
// in a child process; run as anybody else they skip and say why.
#include "support/files.h"
#include "player_files/files_fixture.h"
#include "rules/random_play.h"
#include "rules/rules_fixture.h"

#include "player_files/checked_folder.h"
#include "player_files/highscores.h"
#include "player_files/save_file.h"
#include "player_files/save_folder.h"
#include "player_files/saved_game.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using player_files::HighScore;
using player_files::files::Refusal;
using player_files::highscores::Lists;

using namespace test_files;

namespace {


// Every entry the tests make shares the same second and fourth fields and date, so two entries
// differ only in name and worth.
HighScore entry(const QString& name, std::int64_t worth)
{
    return HighScore{name, 1, worth, 0, QDate(2026, 12, 13)};
}

}  // namespace

// ---- One folder rule ---------------------------------------------------------------

TEST_F(PlayerFiles, EachFolderOfThePlayersDataIsUsedOnlyWhileItIsThePlayersAlone)
{
    // Each case arranges the data location one way and states what opening the data folder and its
    // saves folder must each refuse, and which path under the data location the refusal text must
    // name.
    struct Case {
        const char* what;
        std::function<void(PlayerFiles&)> arrange;
        Refusal data;      // the data folder, opened to be used
        Refusal saves;     // its saves folder
        const char* told;  // the folder the player is told of, below the data location
    };
    // Builds a second folder with its own saves subfolder, both 0700 and the running user's, so a
    // link into it points at folders that would pass on their own; any refusal must then come from
    // the link itself.
    const auto elsewhere = [](PlayerFiles& t) {
        const QString folder = t.scratch() + QStringLiteral("/annan");
        QDir().mkpath(folder + QStringLiteral("/sparade spel"));
        setMode(folder, 0700);
        setMode(folder + QStringLiteral("/sparade spel"), 0700);
        return folder;
    };
    // The cases run in this order and only the last has loose folders; since the log is cleared
    // per case, the log check after the loop sees only that last case's lines.
    const Case cases[] = {
        {"nothing there yet", [](PlayerFiles&) {}, Refusal::None, Refusal::None, ""},
        {"the data folder is a link to a folder of the player's",
         [&](PlayerFiles& t) {
             // Only the parent is made, leaving the data folder's own name free to become the
             // link.
             QDir().mkpath(t.dataLocation());
             QFile::link(elsewhere(t), t.dataFolder());
         },
         Refusal::Link, Refusal::Link, "drankbaronen"},
        {"the data folder is a file",
         [](PlayerFiles& t) { putFile(t.dataFolder(), "x"); }, Refusal::NotAFolder, Refusal::NotAFolder, "drankbaronen"},
        {"the saves folder is a link to a folder of the player's",
         [&](PlayerFiles& t) {
             // The data folder is real and tightened here, so it passes and only the saves link is
             // at fault.
             QDir().mkpath(t.dataFolder());
             setMode(t.dataFolder(), 0700);
             QFile::link(elsewhere(t) + QStringLiteral("/sparade spel"), t.savesFolder());
         },
         Refusal::None, Refusal::Link, "drankbaronen/sparade spel"},
        {"the saves folder is a dangling link",
         [](PlayerFiles& t) {
             QDir().mkpath(t.dataFolder());
             // The link's target does not exist; it must still be refused as a link, not taken for
             // an absent folder and made.
             QFile::link(t.scratch() + QStringLiteral("/finns inte"), t.savesFolder());
         },
         Refusal::None, Refusal::Link, "drankbaronen/sparade spel"},
        {"both of the player's, open to everybody",
         [](PlayerFiles& t) {
             // The player's own folders left open to all are expected to be tightened, not
             // refused: both end at 0700, while the data location keeps 0777.
             QDir().mkpath(t.savesFolder());
             setMode(t.dataLocation(), 0777);
             setMode(t.dataFolder(), 0777);
             setMode(t.savesFolder(), 0755);
         },
         Refusal::None, Refusal::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from nothing: the data location and the other folder are removed and
        // the log emptied, so one case's leftovers cannot decide the next.
        QDir(dataLocation()).removeRecursively();
        QDir(scratch() + QStringLiteral("/annan")).removeRecursively();
        logLines().clear();
        c.arrange(*this);
        // A snapshot of the other folder's saves, so a refused write can be shown to have put
        // nothing there through the link.
        const QStringList before = entriesOf(scratch() + QStringLiteral("/annan/sparade spel"));

        // Each open is checked on its own: the data folder may pass while the saves folder inside
        // it is refused.
        const player_files::files::Folder data = player_files::saves::openPlayerData(true);
        EXPECT_EQ(data.refusal(), c.data);
        const player_files::files::Folder saves = player_files::saves::openSavesFolder(true);
        EXPECT_EQ(saves.refusal(), c.saves);
        // Where the saves folder is accepted, a write must land with mode 0600 and there is no
        // refusal text.
        if (c.saves == Refusal::None) {
            // Made or tightened: the player's alone.
            EXPECT_EQ(modeOf(dataFolder()), 0700u);
            EXPECT_EQ(modeOf(savesFolder()), 0700u);
            EXPECT_TRUE(saves.write(QStringLiteral("spel"), "bytes"));
            EXPECT_EQ(fileBytes(savesFolder() + QStringLiteral("/spel")), QByteArray("bytes"));
            EXPECT_EQ(modeOf(savesFolder() + QStringLiteral("/spel")), 0600u);
            EXPECT_TRUE(player_files::saves::refusalText(saves).isEmpty());
        } else {
            // Nothing written there, and the player is told which folder.
            EXPECT_FALSE(saves.write(QStringLiteral("spel"), "bytes"));
            // The other folder's saves are unchanged: the write did not follow the link.
            EXPECT_EQ(entriesOf(scratch() + QStringLiteral("/annan/sparade spel")), before);
            // The text names the refused folder as a full path, e.g. the data location plus
            // "/drankbaronen/sparade spel" when the saves link is the one refused.
            EXPECT_TRUE(player_files::saves::refusalText(saves).contains(dataLocation() + u'/' + QString::fromUtf8(c.told)))
                << player_files::saves::refusalText(saves).toStdString();
        }
    }
    // The loose folders were tightened, and the log says so.
    EXPECT_TRUE(std::any_of(logLines().begin(), logLines().end(), [&](const QString& line) {
        // One log line must name the data folder together with its old mode 0777 and its new 0700.
        return line.contains(dataFolder()) && line.contains(QStringLiteral("0777")) && line.contains(QStringLiteral("0700"));
    })) << logLines().join(u'\n').toStdString();
    // The user's data location is the user's own: it is left as it is.
    EXPECT_EQ(modeOf(dataLocation()), 0777u);
}

// Root only: the given folder is also made writable by all, so only its owner, not its mode, can
// be the cause of refusal.
TEST_F(PlayerFiles, AFolderOfAnotherUsersIsNeverUsed)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give folders to another user (uid 65534)";
    // Giving away the data folder refuses both opens; giving away only the saves folder leaves the
    // data folder usable.
    struct Case {
        const char* what;
        QString folder;  // given to the other user
        Refusal data, saves;
    };
    const Case cases[] = {
        {"the data folder", dataFolder(), Refusal::OtherOwner, Refusal::OtherOwner},
        {"the saves folder", savesFolder(), Refusal::None, Refusal::OtherOwner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dataLocation()).removeRecursively();
        // Made by the other user before the player's first game, open to all.
        ASSERT_TRUE(QDir().mkpath(savesFolder()));
        putFile(c.folder + QStringLiteral("/topplista"), "Drankbaronen topplista 1\n1\t8589934588\t0\t1\t2026-12-13\tBob\n");
        ASSERT_TRUE(giveAllTo(c.folder, kOtherUser));
        ASSERT_TRUE(setMode(c.folder, 0777));
        // A snapshot, so nothing added, removed or set aside in the other user's folder goes
        // unseen.
        const QStringList before = entriesOf(c.folder);

        EXPECT_EQ(player_files::saves::openPlayerData(true).refusal(), c.data);
        const player_files::files::Folder saves = player_files::saves::openSavesFolder(true);
        EXPECT_EQ(saves.refusal(), c.saves);
        // In both cases the write is refused, since the saves folder is the given folder or lies
        // inside it.
        EXPECT_FALSE(saves.write(QStringLiteral("spel"), "bytes"));
        EXPECT_TRUE(player_files::saves::refusalText(saves).contains(c.folder));
        // Only when the data folder is the other user's: loading reads nothing but names the
        // folder, and entering a game stores nothing and gives place 0.
        if (c.data == Refusal::OtherOwner) {
            // Neither read nor entered: the other user's list stays theirs.
            const player_files::highscores::Stored stored = player_files::highscores::load();
            EXPECT_EQ(stored.lists, Lists{});
            EXPECT_TRUE(stored.told.join(u' ').contains(dataFolder()));
            const player_files::highscores::Entered entered = player_files::highscores::enterGame(1, entry(QStringLiteral("Alice"), 5));
            EXPECT_FALSE(entered.stored);
            EXPECT_EQ(entered.place, 0);
        }
        EXPECT_EQ(entriesOf(c.folder), before);
        // Still 0777: unlike the player's own loose folders in the previous test, another user's
        // folder is not tightened.
        EXPECT_EQ(modeOf(c.folder), 0777u);  // not the player's to change
    }
}

// The game folder's own saves folder is used only while neither group nor others may write it;
// otherwise the player's saves folder is opened instead.
TEST_F(PlayerFiles, TheGameFolderKeepsItsOwnSavesAsTheyAre)
{
    struct Case {
        const char* what;
        mode_t mode;
        bool used;
    };
    // 0755 is used but 0770 is not: the write bits for group or others decide, the read bits do
    // not.
    const Case cases[] = {
        {"the player's alone", 0700, true},
        {"readable by all", 0755, true},
        {"writable by the group", 0770, false},
        {"writable by all", 0777, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made once; between cases only its mode changes.
        QDir().mkpath(gameSaves());
        ASSERT_TRUE(setMode(gameSaves(), c.mode));
        const player_files::files::Folder saves = player_files::saves::openSavesFolder(true);
        ASSERT_TRUE(saves.isOpen());
        EXPECT_EQ(saves.path(), c.used ? gameSaves() : savesFolder());
        // The folder reported as in use is the one the open picked.
        EXPECT_EQ(player_files::saves::folderInUse(), saves.path());
        EXPECT_EQ(modeOf(gameSaves()), c.mode);  // never changed
    }
}

// ---- Topplista under a lock ----------------------------------------------------------

TEST_F(PlayerFiles, TwoGamesEnteringTopplistaAtOnceBothLandInThePlacesTheyWereTold)
{
    // Two processes, five games each, all of one worth: each lands after the
    // ones before it, so the places told are 1 to 10, each once, and the
    // list holds all ten. Without the lock two read the same list, are told
    // the same place, and one entry is lost.
    constexpr int kGames = 2;
    // Ten rounds, since one round can pass by lucky scheduling.
    constexpr int kEach = 5;
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // Each round starts with no list, so the only correct places are 1 to 10.
        QFile::remove(listFile());
        // The go pipe holds both children at their read until the parent closes its write end; the
        // told pipe carries each child's place back as a raw int.
        int go[2];
        int told[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(told), 0);
        std::vector<pid_t> children;
        for (int g = 0; g < kGames; ++g) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            // The child enters its five games and leaves with _exit, so the forked copy of the
            // test framework never runs its teardown or reports results.
            if (child == 0) {
                ::close(go[1]);
                ::close(told[0]);
                // Each child closed its own copy of the go write end just above; without that its
                // read would never see end of file and it would wait forever.
                char nothing = 0;
                (void)!::read(go[0], &nothing, 1);  // all start when the pipe closes
                for (int i = 0; i < kEach; ++i) {
                    const player_files::highscores::Entered entered =
                        player_files::highscores::enterGame(1, entry(QStringLiteral("Spel %1-%2").arg(g).arg(i), 1000));
                    // An entry not stored is told as -1, so it breaks the sorted comparison; a
                    // four-byte write to a pipe is below PIPE_BUF and is written whole, so two
                    // children's places never interleave.
                    const int place = entered.stored ? entered.place : -1;
                    (void)!::write(told[1], &place, sizeof place);
                }
                ::_exit(0);
            }
            children.push_back(child);
        }
        ::close(go[0]);
        ::close(told[1]);
        ::close(go[1]);
        // Reading stops at end of file, which comes only once both children have exited and the
        // parent has closed its own told write end; places arrive in whatever order the children
        // ran.
        std::vector<int> places;
        int place = 0;
        while (::read(told[0], &place, sizeof place) == static_cast<ssize_t>(sizeof place)) places.push_back(place);
        ::close(told[0]);
        // Each child must be reaped and have exited normally with status 0.
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        // Sorted because the order between children is not fixed; ten distinct places 1 to 10 mean
        // no two entries were placed from the same reading of the list.
        std::sort(places.begin(), places.end());
        EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        const player_files::highscores::Stored stored = player_files::highscores::load();
        // Loading afterwards reports nothing, so the list both wrote is readable.
        EXPECT_TRUE(stored.told.isEmpty());
        std::set<QString> names;
        // Every name "Spel g-i" is distinct, so ten distinct names in the first list mean no entry
        // was lost or overwritten.
        for (const HighScore& e : stored.lists[0]) names.insert(e.name);
        EXPECT_EQ(names.size(), static_cast<std::size_t>(kGames * kEach));
    }
}

// ---- Set aside only what was read; never replaced ---------------------------------

TEST_F(PlayerFiles, ABrokenListIsSetAsideUnderANameNotTakenAndNothingElseIs)
{
    // Only the data folder is made; each round then puts a new unreadable list where the list is
    // read.
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    const QByteArray brokenBytes[] = {"first broken list", "second broken list", "third broken list"};
    const QString names[] = {QStringLiteral("topplista.trasig"), QStringLiteral("topplista.trasig.1"),
                             QStringLiteral("topplista.trasig.2")};
    // Each broken list is moved to the first free name: topplista.trasig, then .trasig.1, then
    // .trasig.2, and the list file is gone after each load.
    for (int i = 0; i < 3; ++i) {
        putFile(listFile(), brokenBytes[i]);
        const player_files::highscores::Stored stored = player_files::highscores::load();
        EXPECT_TRUE(stored.setAside);
        EXPECT_EQ(stored.setAsideAs, names[i]);
        EXPECT_FALSE(QFile::exists(listFile()));
    }
    // Each kept as it was.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fileBytes(dataFolder() + u'/' + names[i]), brokenBytes[i]);
    // A gap left by one the player removed is filled first.
    ASSERT_TRUE(QFile::remove(dataFolder() + QStringLiteral("/topplista.trasig")));
    // With topplista.trasig removed, the next broken list takes that freed name, not .trasig.3;
    // entering a game sets aside as loading does.
    putFile(listFile(), "fourth");
    EXPECT_EQ(player_files::highscores::enterGame(2, entry(QStringLiteral("Snok"), 5)).setAsideAs,
              QStringLiteral("topplista.trasig"));
    // The set-aside list already at .trasig.1 is untouched.
    EXPECT_EQ(fileBytes(dataFolder() + QStringLiteral("/topplista.trasig.1")), brokenBytes[1]);
}

TEST_F(PlayerFiles, AListThatCannotBeOpenedIsReportedAndLeftWhereItIs)
{
    // Bytes of a valid list, so a refusal of the link cannot come from its content.
    Lists good;
    player_files::highscores::enter(good, 1, entry(QStringLiteral("Snok"), 500));
    const QByteArray goodBytes = player_files::highscores::write(good);
    struct Case {
        const char* what;
        std::function<void(PlayerFiles&)> make;
    };
    // Three things that sit at the list's path but are not a plain file: a link, a folder and a
    // named pipe; the load must return without waiting on the pipe for a writer.
    const Case cases[] = {
        {"a link to a list elsewhere",
         [&](PlayerFiles& t) {
             putFile(t.scratch() + QStringLiteral("/annan lista"), goodBytes);
             QFile::link(t.scratch() + QStringLiteral("/annan lista"), t.listFile());
         }},
        {"a folder", [](PlayerFiles& t) { QDir().mkpath(t.listFile()); }},
        {"a pipe", [](PlayerFiles& t) { ::mkfifo(QFile::encodeName(t.listFile()).constData(), 0600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty data folder.
        QDir(dataLocation()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dataFolder()));
        c.make(*this);
        const QStringList before = entriesOf(dataFolder());

        // Nothing read and nothing set aside, yet the player is told, with the list's path in the
        // text.
        const player_files::highscores::Stored stored = player_files::highscores::load();
        EXPECT_FALSE(stored.setAside);
        EXPECT_EQ(stored.lists, Lists{});
        EXPECT_TRUE(stored.told.join(u' ').contains(listFile())) << stored.told.join(u'\n').toStdString();
        // Entering a game neither replaces nor moves the thing at the list's path, and says why.
        const player_files::highscores::Entered entered = player_files::highscores::enterGame(1, entry(QStringLiteral("Glappet"), 9));
        EXPECT_FALSE(entered.stored);
        EXPECT_FALSE(entered.setAside);
        EXPECT_EQ(entered.place, 0);
        EXPECT_FALSE(entered.told.isEmpty());
        // Left where it is; the lock file is the only thing added.
        QStringList after = entriesOf(dataFolder());
        after.removeAll(player_files::saves::kLockName);
        EXPECT_EQ(after, before);
    }
    // The link's target keeps its bytes: nothing was written through the link.
    EXPECT_EQ(fileBytes(scratch() + QStringLiteral("/annan lista")), goodBytes);
}

TEST_F(PlayerFiles, AListItsPlayerMayNotReadIsLeftWhereItIs)
{
    // Mode 000: root reads it all the same, so as root the player is played
    // by a child process running as uid 65534.
    Lists good;
    // A valid list is written, then made mode 000 inside a 0700 data folder.
    player_files::highscores::enter(good, 1, entry(QStringLiteral("Snok"), 500));
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    putFile(listFile(), player_files::highscores::write(good));
    ASSERT_TRUE(setMode(listFile(), 0));
    ASSERT_TRUE(setMode(dataFolder(), 0700));

    // Returns a bit mask that is 0 on success: 1 if the load read or set the list aside or said
    // nothing, 2 if the entry was stored or set aside or said nothing. As the child's exit status
    // it carries the result back.
    const auto play = [] {
        const player_files::highscores::Stored stored = player_files::highscores::load();
        const player_files::highscores::Entered entered = player_files::highscores::enterGame(1, entry(QStringLiteral("Ny"), 9));
        int faults = 0;
        if (stored.setAside || stored.told.isEmpty() || !(stored.lists == Lists{})) faults |= 1;
        if (entered.stored || entered.setAside || entered.told.isEmpty()) faults |= 2;
        return faults;
    };
    // As root the whole scratch area is handed over and the child drops to that user; the group
    // goes first, since after setuid the process may no longer change its group. Exit 100 marks a
    // failed drop, apart from masks 0 to 3.
    if (::geteuid() == 0) {
        ASSERT_TRUE(giveAllTo(scratch(), kOtherUser));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(100);
            ::_exit(play());
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the list was read or set aside; 2: the entry was stored";
    } else {
        EXPECT_EQ(play(), 0) << "1: the list was read or set aside; 2: the entry was stored";
    }
    // Where it was, as it was.
    EXPECT_EQ(modeOf(listFile()), 0u);
    ASSERT_TRUE(setMode(listFile(), 0600));
    EXPECT_EQ(player_files::highscores::read(fileBytes(listFile())), good);
    EXPECT_FALSE(QFile::exists(listFile() + QStringLiteral(".trasig")));
}

// ---- No stray working files -----------------------------------------------------------

TEST_F(PlayerFiles, AWriterKilledHalfWayLeavesNothingToListAndItsLeftoverGoesLater)
{
    // A real new game, so the save has full content.
    rules::Game game;
    rules::startUpDefaults(game);
    rules::newGame(game);
    game.playerName = QStringLiteral("Snok");
    {
        // A whole save named gammal is written first; the scope closes the folder before the fork.
        const player_files::files::Folder saves = player_files::saves::openSavesFolder(true);
        ASSERT_TRUE(player_files::writeSavedGame(game, saves, QStringLiteral("gammal")));
    }
    // The disk takes ten bytes: the kernel stops the writer in the middle of
    // its write, as a crash or a power cut would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // With SIGXFSZ at its default action, going past the 10-byte RLIMIT_FSIZE ends the process at
    // once instead of letting the write fail with EFBIG.
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit tiny{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        const player_files::files::Folder saves = player_files::saves::openSavesFolder(true);
        // This write over gammal is where the child dies; the write of ny is never reached.
        player_files::writeSavedGame(game, saves, QStringLiteral("gammal"));
        player_files::writeSavedGame(game, saves, QStringLiteral("ny"));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must have died of SIGXFSZ, proving the write was cut off part way.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);

    // The half-written file is there, and is no save: never listed, and
    // the earlier save of that name is whole.
    QStringList leftovers = entriesOf(savesFolder());
    leftovers.removeAll(QStringLiteral("gammal"));
    ASSERT_EQ(leftovers.size(), 1);
    EXPECT_TRUE(player_files::files::isWorkingFile(leftovers.first()));
    // Listing the saves shows only gammal, never the leftover.
    EXPECT_EQ(player_files::saves::openSavesFolder(false).plainFiles(), QStringList{QStringLiteral("gammal")});
    // gammal still reads as a save, so writing to that name did not touch it before the write
    // finished.
    EXPECT_TRUE(player_files::saves::readSavedGame(fileBytes(savesFolder() + QStringLiteral("/gammal"))));
    // It was written after this run began (it could be another game's, at
    // work now), so it stays until a later run.
    EXPECT_TRUE(QFile::exists(savesFolder() + u'/' + leftovers.first()));
    const QByteArray path = QFile::encodeName(savesFolder() + u'/' + leftovers.first());
    // The pair is access time then modification time, both set an hour back; AT_SYMLINK_NOFOLLOW
    // sets the entry itself.
    const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), anHourAgo, AT_SYMLINK_NOFOLLOW), 0);
    // After this open and listing, the backdated leftover is gone and the folder holds only
    // gammal.
    EXPECT_EQ(player_files::saves::openSavesFolder(false).plainFiles(), QStringList{QStringLiteral("gammal")});
    EXPECT_EQ(entriesOf(savesFolder()), QStringList{QStringLiteral("gammal")});
}

TEST_F(PlayerFiles, TheGamesWorkingFileNamesAreNoSaveNames)
{
    const player_files::files::Folder saves = player_files::saves::openSavesFolder(true);
    // A name shaped like the game's working files, which no save may take.
    const QString name = player_files::files::kWorkingPrefix + QStringLiteral("123-abcdefgh");
    EXPECT_FALSE(saves.write(name, "bytes"));
    EXPECT_FALSE(QFile::exists(savesFolder() + u'/' + name));
    // A name starting with a dot is refused by no rule: it is written and listed.
    EXPECT_TRUE(saves.write(QStringLiteral(".drankbaronen"), "bytes"));  // a dot file is a save like any
    EXPECT_EQ(saves.plainFiles(), QStringList{QStringLiteral(".drankbaronen")});
}

// ---- Writer and reader of Topplista agree ---------------------------------------------

TEST_F(PlayerFiles, WhatAnEndedGameEntersTheListReadsBack)
{
    // A name read from a save may be 100000 letters long; money and the
    // three balances may all be at their lowest.
    rules::Game game;
    // A 100000-letter name and all four amounts at INT32_MIN; the game's length, 2, picks the
    // second list.
    game.playerName = QString(100000, u'x');
    game.identity = 3;
    game.gameYears = 2;
    game.money = game.neutralBalance = game.smulleBalance = game.mafiaBalance = INT32_MIN;
    // On an empty list the first entry is place 1 and its name is cut.
    const player_files::highscores::Entered first = player_files::highscores::enterEndedGame(game, QDate(2026, 12, 13));
    EXPECT_TRUE(first.stored);
    EXPECT_TRUE(first.nameCut);
    EXPECT_EQ(first.place, 1);
    game.playerName = QStringLiteral("Snok");
    // All amounts at INT32_MAX; this game is worth more and so also lands at place 1, pushing the
    // first to the second row.
    game.money = game.neutralBalance = game.smulleBalance = game.mafiaBalance = INT32_MAX;
    const player_files::highscores::Entered second = player_files::highscores::enterEndedGame(game, QDate(2026, 12, 14));
    EXPECT_TRUE(second.stored);
    EXPECT_FALSE(second.nameCut);
    EXPECT_FALSE(second.setAside);
    EXPECT_EQ(second.place, 1);

    const player_files::highscores::Stored stored = player_files::highscores::load();
    EXPECT_FALSE(stored.setAside);
    EXPECT_TRUE(stored.told.isEmpty());
    // Worths are held to the bounds, the highest to kMostWorth and the lowest to kLeastWorth, and
    // the long name comes back cut to kMostNameLength letters.
    ASSERT_EQ(stored.lists[1].size(), 2u);
    EXPECT_EQ(stored.lists[1][0].worth, rules::kMostWorth);
    EXPECT_EQ(stored.lists[1][1].worth, rules::kLeastWorth);
    EXPECT_EQ(stored.lists[1][1].name, QString(player_files::highscores::kMostNameLength, u'x'));
}

TEST(HighScoresProperty, RandomListsAtTheBoundsReadBackAsTheyAreKept)
{
    // A fixed seed, so any failure repeats.
    std::mt19937_64 random(20261213);
    const auto pick = [&random](std::uint64_t n) { return random() % n; };
    // Pieces include the separators a line-based format may use (tab, newline, carriage return,
    // comma), NUL, lone surrogates, U+2028, U+0085, the replacement character and a character
    // outside the Basic Multilingual Plane.
    const QString pieces[] = {
        QStringLiteral("a"), QStringLiteral("Ö"), QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("\r"),
        QStringLiteral(" "), QStringLiteral("😀"), QString(QChar(0)), QString(QChar(0xD800)), QString(QChar(0xDC00)),
        QString(QChar(0x2028)), QString(QChar(0x85)), QString(QChar(0xFFFD)), QStringLiteral("存"), QStringLiteral(",")};
    // Worths at, just inside and just past each bound, plus the int64 extremes; the checks below
    // require what enter keeps to lie within bounds.
    const std::int64_t worths[] = {rules::kLeastWorth, rules::kLeastWorth + 1, rules::kMostWorth, rules::kMostWorth - 1,
                                   0, -1, rules::kLeastWorth - 1, rules::kMostWorth + 1, INT64_MIN, INT64_MAX};
    // Counts cut names, so the test fails if cutting was never exercised.
    int cut = 0;
    for (int round = 0; round < 400; ++round) {
        Lists lists;
        for (int years : player_files::highscores::kLengths) {
            const int count = static_cast<int>(pick(13));
            for (int i = 0; i < count; ++i) {
                HighScore e;
                // One name in twenty is 0 to 1999 pieces long, the rest 0 to 44, so some names
                // reach past the cut.
                const int length = pick(20) == 0 ? static_cast<int>(pick(2000)) : static_cast<int>(pick(45));
                for (int k = 0; k < length; ++k) e.name += pieces[pick(std::size(pieces))];
                // A third of the time the worth is uniform in [-2^33, 2^33): 17179869184 is 2^34,
                // less 2^33.
                e.worth = pick(3) == 0 ? static_cast<std::int64_t>(random() % 17179869184ULL) - 8589934592LL
                                       : worths[pick(std::size(worths))];
                // Dealers are INT16_MIN, INT16_MAX or any 16-bit value.
                e.dealers = static_cast<std::int16_t>(pick(3) == 0 ? INT16_MIN : pick(3) == 0 ? INT16_MAX : pick(65536));
                e.identity = static_cast<std::uint8_t>(pick(256));
                // Any date from 1 January of year 1 onward, up to 3652058 days later.
                e.date = QDate(1, 1, 1).addDays(static_cast<qint64>(pick(3652059)));
                cut += player_files::highscores::nameIsCut(e.name) ? 1 : 0;
                player_files::highscores::enter(lists, years, e);
            }
        }
        // The written list must fit in 65536 bytes and read back equal to the kept lists.
        const QByteArray bytes = player_files::highscores::write(lists);
        ASSERT_LE(bytes.size(), 1 << 16) << "the reader reads no more";
        const std::optional<Lists> back = player_files::highscores::read(bytes);
        ASSERT_TRUE(back) << bytes.toStdString();
        ASSERT_EQ(*back, lists);
        // After enter, every kept name and worth lies within bounds.
        for (const auto& list : lists)
            for (const HighScore& e : list) {
                EXPECT_LE(e.name.toUcs4().size(), player_files::highscores::kMostNameLength);
                EXPECT_GE(e.worth, rules::kLeastWorth);
                EXPECT_LE(e.worth, rules::kMostWorth);
            }
    }
    EXPECT_GT(cut, 0);
    // The largest list there can be: forty entries of forty characters of
    // four bytes each.
    Lists largest;
    // Every place of every length is filled with the widest entry: 50 four-byte characters, cut on
    // entry, and each other field at an extreme.
    for (int years : player_files::highscores::kLengths)
        for (std::size_t i = 0; i < player_files::highscores::kPlaces; ++i)
            player_files::highscores::enter(largest, years,
                                     HighScore{QStringLiteral("😀").repeated(50), 255, INT64_MIN, INT16_MIN, QDate(9999, 12, 31)});
    EXPECT_LE(player_files::highscores::write(largest).size(), 1 << 16);
    EXPECT_EQ(player_files::highscores::read(player_files::highscores::write(largest)), largest);
}

// ---- A saved game holds what play makes, and only that ----------------------------------

namespace {

// The saved game, written, read back and put into a fresh game: the saved
// game of that one is the same.
void expectLoadsBackTheSame(const rules::Game& game)
{
    // The game's save is written; an empty optional means the writer refused it.
    const player_files::saves::SavedGame saved = player_files::savedGameOf(game);
    const std::optional<QByteArray> bytes = player_files::saves::writeSaveFile(saved);
    ASSERT_TRUE(bytes);
    const std::optional<player_files::saves::SavedGame> read = player_files::saves::readSavedGame(*bytes);
    ASSERT_TRUE(read) << "a save of this game does not load: money " << game.money << ", balances "
                      << game.neutralBalance << " " << game.smulleBalance << " " << game.mafiaBalance << ", liquor "
                      << game.liquor << ", mash " << game.mash << ", dealers " << game.dealers;
    // Reading the bytes must give back exactly the save that was written.
    ASSERT_EQ(*read, saved);
    // Loaded into a game that has only start-up defaults, so nothing of the first game carries
    // over except through the save.
    rules::Game loaded;
    rules::startUpDefaults(loaded);
    player_files::loadSavedGame(loaded, *read);
    // The load itself is the newest line of the journal.
    player_files::saves::SavedGame back = player_files::savedGameOf(loaded);
    // Loading adds a Loaded journal entry; it is checked and removed, since the save did not hold
    // it, before comparing.
    ASSERT_TRUE(back.journal && !back.journal->entries.empty());
    EXPECT_EQ(back.journal->entries.back().event, rules::JournalEvent::Loaded);
    back.journal->entries.pop_back();
    EXPECT_EQ(back, saved);
}

}  // namespace

TEST(SavedGames, NegativeStocksOrDealersFailTheWholeLoad)
{
    // A base record with money and balances in debt must load, so each later refusal can only come
    // from the one field broken.
    player_files::saves::SaveRecord record;
    record.identity = 1;
    record.playerName = QStringLiteral("Snok");
    record.money = -25;  // money in debt is a game's own
    record.stillBrowse = 1;
    record.day = 1;
    record.year = 2000;
    record.savedWeekday = QStringLiteral("Måndag");
    player_files::saves::SaveExtension extension;
    extension.neutralBalance = -1;  // and so are balances in debt
    extension.smulleBalance = -2;
    extension.mafiaBalance = INT32_MIN;
    extension.gameYears = 1;
    ASSERT_TRUE(player_files::saves::readSavedGame(*player_files::saves::writeSaveFile(record, extension)));
    // A pointer to an int32 member, so one loop breaks each stock field in turn.
    struct Case {
        const char* what;
        std::int32_t player_files::saves::SaveRecord::*field;
    };
    const Case cases[] = {
        {"mash", &player_files::saves::SaveRecord::mash},       {"liquor", &player_files::saves::SaveRecord::liquor},
        {"cabbage", &player_files::saves::SaveRecord::cabbage}, {"sugar", &player_files::saves::SaveRecord::sugar},
        {"yeast", &player_files::saves::SaveRecord::yeast},
    };
    for (const Case& c : cases)
        for (std::int32_t value : {-5, -1, INT32_MIN}) {
            SCOPED_TRACE(testing::Message() << c.what << " " << value);
            player_files::saves::SaveRecord broken = record;
            broken.*c.field = value;
            EXPECT_FALSE(player_files::saves::readSavedGame(*player_files::saves::writeSaveFile(broken, extension)));
            EXPECT_FALSE(player_files::saves::readSavedGame(*player_files::saves::writeSaveFile(broken)));
        }
    // Negative dealers are refused too.
    for (std::int16_t dealers : {-1, INT16_MIN}) {
        player_files::saves::SaveRecord broken = record;
        broken.dealers = dealers;
        EXPECT_FALSE(player_files::saves::readSavedGame(*player_files::saves::writeSaveFile(broken, extension)));
    }
}

TEST(SavedGames, AGameAtTheEdgesOfItsFieldsPlaysOnAndItsSaveLoads)
{
    struct Case {
        const char* what;
        std::int32_t amount;  // money and the three balances
        std::int32_t stock;   // mash, liquor, cabbage, sugar, yeast
        std::int16_t dealers;
    };
    const Case cases[] = {
        {"all at their lowest", INT32_MIN, 0, 0},
        {"all at their highest", INT32_MAX, INT32_MAX, INT16_MAX},
        {"in debt with full stores", INT32_MIN, INT32_MAX, INT16_MAX},
    };
    for (const Case& c : cases)
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            // The watch is the game's display and says when the game is over; the script turns the
            // top 53 bits of each draw into a double in [0, 1): for 2^64-1 it gives
            // (2^53-1)*2^-53, just below 1.
            rules::Game game;
            play::Watch watch;
            game.setDisplay(&watch);
            std::mt19937_64 random(seed);
            game.random.setScript([&random] { return (random() >> 11) * 0x1.0p-53; });
            rules::startUpDefaults(game);
            rules::newGame(game);
            game.inProgress = true;
            game.gameYears = 5;
            game.weekday = QStringLiteral("Söndag");  // the first day played is a Monday
            // Every amount, stock and dealers set to the case's edge, with still uses at
            // INT16_MAX.
            game.money = game.neutralBalance = game.smulleBalance = game.mafiaBalance = c.amount;
            game.mash = game.liquor = game.cabbage = game.sugar = game.yeast = c.stock;
            game.dealers = c.dealers;
            game.stillModel = 4;
            game.stillUses = INT16_MAX;
            // One day is played before the first check.
            rules::nextDay(game);
            expectLoadsBackTheSame(game);
            // Up to 60 random actions, with a save round trip after each, stopping once the game
            // is over.
            for (int step = 0; step < 60 && !watch.over; ++step) {
                play::act(game, watch, random(), random());
                expectLoadsBackTheSame(game);
                // A failed ASSERT inside the helper returns only from the helper, so the test
                // stops here itself.
                if (HasFatalFailure()) return;
            }
        }
}

TEST(SavedGames, AnyGameTheRulesReachLoadsBackTheSame)
{
    // Games started new or from any save the reader takes, played at random
    // with every action there is; the game is saved and loaded back after
    // every few actions and at the end.
    std::mt19937_64 random(1213);
    const auto pick = [&random](std::uint64_t n) { return random() % n; };
    // One of four kinds: within 2 of INT32_MIN, within 2 of INT32_MAX, 0 to 99999, or any 32-bit
    // value.
    const auto anyAmount = [&]() -> std::int32_t {
        switch (pick(4)) {
        case 0: return INT32_MIN + static_cast<std::int32_t>(pick(3));
        case 1: return INT32_MAX - static_cast<std::int32_t>(pick(3));
        case 2: return static_cast<std::int32_t>(pick(100000));
        default: return static_cast<std::int32_t>(random());
        }
    };
    // A third of the time within 2 of INT32_MAX, else 0 to 4999.
    const auto anyStock = [&]() -> std::int32_t {
        return pick(3) == 0 ? INT32_MAX - static_cast<std::int32_t>(pick(3)) : static_cast<std::int32_t>(pick(5000));
    };
    // The last of the eight strings is not one of the seven before it.
    const char* const weekdays[] = {"Måndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag", "Söndag", "Fredagen"};
    int checks = 0;
    for (int walk = 0; walk < 150; ++walk) {
        SCOPED_TRACE(walk);
        rules::Game game;
        play::Watch watch;
        game.setDisplay(&watch);
        game.random.setScript([&random] { return (random() >> 11) * 0x1.0p-53; });
        rules::startUpDefaults(game);
        rules::newGame(game);
        game.inProgress = true;
        // The game's length is one of the list lengths.
        game.gameYears = static_cast<std::uint8_t>(player_files::highscores::kLengths[pick(4)]);
        // Odd walks start from fields as a save may bring them; even walks start as a new game.
        if (walk % 2 == 1) {
            // A game as a save may bring it.
            game.playerName = pick(10) == 0 ? QString(1000, u'å') : QStringLiteral("Snok");
            game.identity = static_cast<std::uint8_t>(pick(256));
            game.money = anyAmount();
            game.neutralBalance = anyAmount();
            game.smulleBalance = anyAmount();
            game.mafiaBalance = anyAmount();
            game.mash = anyStock();
            game.liquor = anyStock();
            game.cabbage = anyStock();
            game.sugar = anyStock();
            game.yeast = anyStock();
            game.dealers = static_cast<std::int16_t>(pick(3) == 0 ? INT16_MAX : pick(100));
            game.stillModel = static_cast<std::uint8_t>(pick(6));
            game.stillBrowse = static_cast<std::uint8_t>(pick(6));
            game.stillUses = static_cast<std::int16_t>(pick(3) == 0 ? INT16_MIN : pick(3) == 0 ? INT16_MAX : pick(300));
            // A third of the time day 360 to 367, else 0 to 399; year 1999 to 2004.
            game.day = static_cast<std::int16_t>(pick(3) == 0 ? 360 + pick(8) : pick(400));
            game.year = static_cast<std::int16_t>(1999 + pick(6));
            game.weekday = QString::fromUtf8(weekdays[pick(std::size(weekdays))]);
            // Zero to four queue entries, the first value of each from -5 to 24.
            for (std::uint64_t i = pick(5); i > 0; --i)
                game.queue.push_back({static_cast<long long>(pick(30)) - 5, static_cast<long long>(anyStock())});
        }
        for (int step = 0; step < 400 && !watch.over; ++step) {
            play::act(game, watch, random(), random());
            // Saved and loaded back at steps 0, 7, 14 and so on, and once more at the end.
            if (step % 7 == 0) {
                expectLoadsBackTheSame(game);
                ++checks;
                if (HasFatalFailure()) return;
            }
        }
        expectLoadsBackTheSame(game);
        if (HasFatalFailure()) return;
    }
    // Each walk makes at most 58 checks (steps 0 to 399 in sevens), 8700 over 150 walks; more than
    // 1000 means walks lasted about 43 steps or more on average.
    EXPECT_GT(checks, 1000);
}
