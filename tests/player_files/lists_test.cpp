// The player's lists through their one shared way of reading, entering and
// writing: what another copy of the game running at the same time does to
// them, broken and unreadable files, the lock, and whose files they are.
//
// The tests that need a second user run as root and give a file to uid
// 65534 (nobody); run as anybody else they skip and say why.
#include "player_files/files_fixture.h"

#include "player_files/checked_folder.h"
#include "player_files/ended_games.h"
#include "player_files/highscores.h"
#include "player_files/save_folder.h"
#include "player_files/saved_game.h"
#include "player_files/statistics.h"
#include "player_files/stored_list.h"
#include "rules/game.h"
#include "rules/game_code.h"

#include <QDate>
#include <QDir>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

using namespace test_files;
namespace files = player_files::files;
namespace highscores = player_files::highscores;
namespace statistics = player_files::statistics;

namespace {

// Starts the driver (a second copy of the game's file code) with the
// arguments; its process number.
pid_t startDriver(const std::vector<std::string>& arguments)
{
    std::vector<std::string> all{DRANKBARONEN_FILES_DRIVER};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

int waitFor(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int runDriver(const std::vector<std::string>& arguments) { return waitFor(startDriver(arguments)); }

rules::Game endedGame(std::int64_t id, std::int32_t money, const QString& code = QString())
{
    rules::Game game;
    game.gameId = id;
    game.gameYears = 1;
    game.playerName = QStringLiteral("Spelare %1").arg(id);
    game.money = money;
    if (!code.isEmpty()) game.random.setCode(*rules::readCode(code).code);
    return game;
}

QByteArray statisticsLine(int years, std::int64_t worth)
{
    return QByteArray::number(years) + "\tslut\t" + QByteArray::number(worth) + "\t0\t0\t0\t0\n";
}

// The identities in "avslutade spel".
QList<std::int64_t> endedIds(const QString& dataFolder)
{
    return player_files::endings::read(fileBytes(dataFolder + QStringLiteral("/avslutade spel"))).value_or(QList<std::int64_t>{});
}

}  // namespace

class Lists : public PlayerFiles {
protected:
    void TearDown() override
    {
        files::testing::beforeRename = nullptr;
        PlayerFiles::TearDown();
    }
    QString data(const QString& name) const { return dataFolder() + u'/' + name; }
};

// ---- Two copies of the game at once ------------------------------------------------

// A game starting up clears the working files a stopped game left behind;
// one that another game is writing at that moment is not left behind.
TEST_F(Lists, ASecondGameStartedWhileTheFirstWritesTakesNothingFromIt)
{
    ASSERT_TRUE(player_files::saves::openPlayerData(true).isOpen());
    const std::string gameFolder = QFile::encodeName(scratch() + QStringLiteral("/game")).toStdString();
    int started = 0;
    files::testing::beforeRename = [&](const QString&, const QString&) {
        // The working file is older than the program started now.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(runDriver({"open", gameFolder}), 0);
        ++started;
    };
    const struct Case {
        const char* what;
        std::function<bool()> write;
    } cases[] = {
        {"a save",
         [&] {
             const files::Folder saves = player_files::saves::openSavesFolder(true);
             return player_files::writeSavedGame(endedGame(7, 100), saves, QStringLiteral("mitt spel"));
         }},
        {"Statistik's first line", [] { return statistics::count({1, {}, 500, 1, 2, 3, 4}).stored; }},
        {"an ending",
         [] {
             const auto entered = highscores::enterEndedGame(endedGame(41, 900), QDate(2026, 12, 13));
             return entered.stored && entered.markedEnded;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        started = 0;
        EXPECT_TRUE(c.write());
        EXPECT_GT(started, 0);
    }
    EXPECT_EQ(endedIds(dataFolder()), QList<std::int64_t>{41});
    EXPECT_EQ(highscores::load().lists[0].size(), 1u);
    EXPECT_EQ(statistics::load().table[0].size(), 1u);
    const files::Folder saves = player_files::saves::openSavesFolder(false);
    EXPECT_TRUE(saves.read(QStringLiteral("mitt spel"), 1 << 20).bytes);
}

// Working files nobody writes any more are cleared; one being written (its
// lock held) is not, however old.
TEST_F(Lists, OnlyAWorkingFileNobodyWritesIsCleared)
{
    const files::Folder data = player_files::saves::openPlayerData(true);
    ASSERT_TRUE(data.isOpen());
    const QString left = data.path() + QStringLiteral("/.drankbaronen~1-left");
    const QString busy = data.path() + QStringLiteral("/.drankbaronen~2-busy");
    putFile(left, "half");
    putFile(busy, "half");
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    for (const QString& path : {left, busy})
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0), 0);
    const int writer = ::open(QFile::encodeName(busy).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    EXPECT_EQ(runDriver({"open", "."}), 0);
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(busy));
    ::close(writer);
    EXPECT_EQ(runDriver({"open", "."}), 0);
    EXPECT_FALSE(QFile::exists(busy));
}

// Four games ending a hundred games each, all at once: every game lands in
// the ended games and in Statistik, and Topplista holds the best ten.
TEST_F(Lists, FourGamesEndingAHundredEachLoseNothing)
{
    constexpr int kGames = 100;
    std::vector<pid_t> drivers;
    for (int copy = 0; copy < 4; ++copy)
        drivers.push_back(startDriver({"end", std::to_string(1 + copy * kGames), std::to_string(kGames)}));
    for (pid_t pid : drivers) EXPECT_EQ(waitFor(pid), 0);

    QList<std::int64_t> ids = endedIds(dataFolder());
    std::sort(ids.begin(), ids.end());
    QList<std::int64_t> all;
    for (int id = 1; id <= 4 * kGames; ++id) all << id;
    EXPECT_EQ(ids, all);
    EXPECT_EQ(statistics::load().table[0].size(), std::size_t(4 * kGames));
    const std::vector<player_files::HighScore> best = highscores::load().lists[0];
    ASSERT_EQ(best.size(), highscores::kPlaces);
    EXPECT_EQ(best.front().worth, 1000 + 4 * kGames);
    EXPECT_EQ(entriesOf(dataFolder()).filter(files::kWorkingPrefix), QStringList{});
}

// ---- Broken, unreadable and foreign lists ------------------------------------------

// Every list a game cannot read is kept as it is and told, never taken for
// an empty list and written over; one whose bytes are no list is set aside
// under a name never used before, and told under that name.
TEST_F(Lists, AListThatCannotBeReadIsToldAndKeptOrSetAsideUnderItsNewName)
{
    const QString weekCode = rules::codeText(rules::weekCode(rules::IsoWeek{2026, 50}));
    const struct Case {
        const char* file;
        const char* list;  // the list's name in the sentence
    } cases[] = {
        {"topplista", "Topplistan"},
        {"veckans spel", "Listan över veckans spel"},
        {"avslutade spel", "Listan över avslutade spel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QDir(dataFolder()).removeRecursively();
        ASSERT_TRUE(player_files::saves::openPlayerData(true).isOpen());
        const QString file = data(QString::fromUtf8(c.file));

        // A folder in its place cannot be read: it stays, told, and the
        // ended game enters nothing it cannot tell about.
        ASSERT_TRUE(QDir().mkdir(file));
        const auto blocked = highscores::enterEndedGame(endedGame(5, 100, weekCode), QDate(2026, 12, 13));
        EXPECT_TRUE(QFileInfo(file).isDir());
        ASSERT_FALSE(blocked.told.isEmpty());
        EXPECT_TRUE(blocked.told.join(u' ').startsWith(QString::fromUtf8(c.list) + u' '))
            << blocked.told.join(u'\n').toStdString();
        EXPECT_TRUE(blocked.told.join(u' ').contains(file)) << blocked.told.join(u'\n').toStdString();
        ASSERT_TRUE(QDir().rmdir(file));

        // Garbage where a list was, with an earlier broken file beside it.
        putFile(file, "skräp\n");
        putFile(file + QStringLiteral(".trasig"), "äldre\n");
        const auto entered = highscores::enterEndedGame(endedGame(6, 200, weekCode), QDate(2026, 12, 13));
        EXPECT_EQ(fileBytes(file + QStringLiteral(".trasig.1")), "skräp\n");
        EXPECT_EQ(fileBytes(file + QStringLiteral(".trasig")), "äldre\n");
        EXPECT_TRUE(entered.told.contains(QString::fromUtf8(c.list) +
                                          QStringLiteral(" gick inte att läsa. Den har lagts undan som ") +
                                          QString::fromUtf8(c.file) + QStringLiteral(".trasig.1 och en ny lista börjar.")))
            << entered.told.join(u'\n').toStdString();
        EXPECT_TRUE(entered.stored);
        EXPECT_EQ(entered.weekPlace, 1);
        EXPECT_TRUE(entered.markedEnded);
    }
}

// A file another user put in the player's folder (while it was open to
// others) is never read as the player's: told and left as it is.
TEST_F(Lists, AListAnotherUserPutThereIsNotThePlayers)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give a file to another user (uid 65534)";
    ASSERT_TRUE(player_files::saves::openPlayerData(true).isOpen());
    const QByteArray planted = "Drankbaronen topplista 1\n1\t99999999\t0\t1\t2026-12-01\tInbrytaren\n";
    putFile(listFile(), planted);
    ASSERT_TRUE(giveTo(listFile(), kOtherUser));
    putFile(data(QStringLiteral("statistik")), "Drankbaronen statistik 1\n" + statisticsLine(1, 5));
    ASSERT_TRUE(giveTo(data(QStringLiteral("statistik")), kOtherUser));
    putFile(savesFolder() + QStringLiteral("/Senast spelat"), "planted");
    ASSERT_TRUE(giveTo(savesFolder() + QStringLiteral("/Senast spelat"), kOtherUser));

    const highscores::Stored shown = highscores::load();
    EXPECT_EQ(shown.lists, highscores::Lists{});
    EXPECT_EQ(shown.told, QStringList{QStringLiteral("Topplistan ") + listFile() +
                                      QStringLiteral(" ägs av en annan användare och läses inte. Den har lämnats som "
                                                     "den är, och inget skrivs i den.")});
    const auto entered = highscores::enterEndedGame(endedGame(8, 300), QDate(2026, 12, 13));
    EXPECT_FALSE(entered.stored);
    EXPECT_EQ(fileBytes(listFile()), planted);
    const auto counted = statistics::count({1, {}, 10, 0, 0, 0, 0});
    EXPECT_FALSE(counted.stored);
    EXPECT_FALSE(counted.told.isEmpty());
    EXPECT_EQ(statistics::load().table, statistics::Table{});
    EXPECT_FALSE(player_files::readLastPlayed(player_files::saves::openSavesFolder(false)));
}

// The week's list holds its entries to the bounds Topplista holds: a name
// of 70 000 letters from a saved game goes in cut, and the file reads back.
TEST_F(Lists, TheWeeksListIsWrittenWithinWhatItsReaderTakes)
{
    const QString weekCode = rules::codeText(rules::weekCode(rules::IsoWeek{2026, 50}));
    for (int id = 1; id <= 12; ++id) {
        rules::Game game = endedGame(id, 1000 + id, weekCode);
        game.playerName = QString(70000, u'Å');
        const auto entered = highscores::enterEndedGame(game, QDate(2026, 12, 13));
        ASSERT_TRUE(entered.weekStored);
        ASSERT_EQ(entered.told, QStringList{});
    }
    const highscores::StoredWeeks weeks = highscores::loadWeeks();
    EXPECT_EQ(weeks.told, QStringList{});
    ASSERT_EQ(weeks.lists.size(), 1u);
    ASSERT_EQ(weeks.lists[0].entries.size(), highscores::kPlaces);
    EXPECT_EQ(weeks.lists[0].entries[0].name, QString(highscores::kMostNameLength, u'Å'));
}

// ---- The lock ----------------------------------------------------------------------

// A lock another game holds is told as such, after a wait that does not
// hold up a window; a lock file that cannot be used is told as what it is,
// and the lists still show.
TEST_F(Lists, TheLockIsToldAsWhatItIsAndReadingNeedsNone)
{
    ASSERT_TRUE(highscores::enterGame(1, {QStringLiteral("Först"), 1, 500, 0, QDate(2026, 12, 13)}).stored);
    {
        const files::Folder data = player_files::saves::openPlayerData(false);
        const files::Lock held = data.lock(player_files::saves::kLockName);
        ASSERT_TRUE(held.held());
        // Another game: another open file, so the lock is not this one's.
        const player_files::lists::Session busy = player_files::lists::Session::forChange(std::chrono::milliseconds(50));
        EXPECT_FALSE(busy.ready());
        EXPECT_EQ(busy.told(), QStringList{QStringLiteral("Listorna hölls upptagna av ett annat spel för länge, så de "
                                                          "lämnades orörda. Nästa spel som slutar försöker igen.")});
        EXPECT_EQ(highscores::load().lists[0].size(), 1u);
    }
    // A folder where the lock file should be: no lock, said so; the list
    // shows all the same.
    QFile::remove(data(QStringLiteral("lås")));
    ASSERT_TRUE(QDir().mkdir(data(QStringLiteral("lås"))));
    const auto entered = highscores::enterGame(1, {QStringLiteral("Sen"), 1, 900, 0, QDate(2026, 12, 13)});
    EXPECT_FALSE(entered.stored);
    EXPECT_EQ(entered.told, QStringList{QStringLiteral("Låsfilen ") + data(QStringLiteral("lås")) +
                                        QStringLiteral(" gick inte att använda, så listorna lämnades orörda.")});
    EXPECT_EQ(highscores::load().lists[0].size(), 1u);
}

// A lock file another user made (while the folder was open to others) is
// set aside, told, and the player's games go on entering the lists.
TEST_F(Lists, ALockFileOfAnotherUsersIsSetAsideAndEndingsGoOn)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give a file to another user (uid 65534)";
    ASSERT_TRUE(player_files::saves::openPlayerData(true).isOpen());
    putFile(data(QStringLiteral("lås")), QByteArray());
    ASSERT_TRUE(giveTo(data(QStringLiteral("lås")), kOtherUser));
    const auto first = highscores::enterEndedGame(endedGame(1, 100), QDate(2026, 12, 13));
    EXPECT_TRUE(first.stored);
    EXPECT_EQ(first.told, QStringList{QStringLiteral("Låsfilen ") + data(QStringLiteral("lås")) +
                                      QStringLiteral(" ägdes av en annan användare och har lagts undan som lås.främmande.")});
    const auto second = highscores::enterEndedGame(endedGame(2, 200), QDate(2026, 12, 13));
    EXPECT_TRUE(second.stored);
    EXPECT_EQ(second.told, QStringList{});
}

// ---- Statistik at scale ------------------------------------------------------------

// An ending adds its line at the end of the file; a line cut short by a
// game that stopped while adding it goes first; the window reads only what
// was added since it last looked.
TEST_F(Lists, StatistikAddsAGameAtTheEndAndTheWindowReadsOnlyWhatIsNew)
{
    ASSERT_TRUE(statistics::count({1, {}, 100, 0, 0, 0, 0}).stored);
    const QString file = data(QStringLiteral("statistik"));
    QFile cut(file);
    ASSERT_TRUE(cut.open(QIODevice::Append));
    cut.write("1\tslut\t12");  // stopped half-way
    cut.close();
    ASSERT_TRUE(statistics::count({2, {}, 200, 0, 0, 0, 0}).stored);
    EXPECT_EQ(fileBytes(file), "Drankbaronen statistik 1\n" + statisticsLine(1, 100) + statisticsLine(2, 200));

    statistics::Reader reader;
    EXPECT_EQ(reader.refresh().table[1].size(), 1u);
    const statistics::Stored again = reader.refresh();
    EXPECT_TRUE(again.unchanged);
    ASSERT_TRUE(statistics::count({2, {}, 300, 0, 0, 0, 0}).stored);
    const statistics::Stored grown = reader.refresh();
    EXPECT_FALSE(grown.unchanged);
    ASSERT_EQ(grown.table[1].size(), 2u);
    EXPECT_EQ(grown.table[1][1].worth, 300);
    // Written anew (Nollställ): read whole again.
    ASSERT_TRUE(statistics::clear());
    EXPECT_EQ(reader.refresh().table, statistics::Table{});
}

// ---- Senast spelat -----------------------------------------------------------------

// The silent save tells the player when it could not be written.
TEST_F(Lists, ASilentSaveThatFailsIsTold)
{
    ASSERT_TRUE(QDir().mkpath(savesFolder() + QStringLiteral("/Senast spelat")));
    rules::Game game = endedGame(3, 100);
    game.inProgress = true;
    EXPECT_EQ(player_files::saveLastPlayed(game),
              QStringLiteral("Filen ") + savesFolder() + QStringLiteral("/Senast spelat gick inte att skriva."));
}
