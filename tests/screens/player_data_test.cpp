// The player's data as the player meets it: a data folder or saves folder
// that is a link or another user's is never listed, loaded, saved to or
// entered, and the player is told which folder and why; a loose folder of
// the player's is tightened; what an ended game enters Topplista reads back;
// a list set aside is never replaced and one that cannot be opened is left
// where it is; a file with stocks below nothing does not load; a game at
// the edges of its fields saves a game that loads; a leftover working file
// is never listed.
//
// The cases with a folder of another user's run as root (the folder is
// given to uid 65534, nobody) and skip otherwise, saying so.
#include "support/controls.h"
#include "support/files.h"
#include "support/harness.h"
#include "support/records.h"

#include "player_files/checked_folder.h"
#include "rules/game.h"
#include "player_files/highscores.h"
#include "player_files/save_file.h"
#include "player_files/saved_game.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using player_files::saves::SaveExtension;
using player_files::saves::SaveRecord;

using namespace test_files;
using namespace test_records;
using namespace screen;

namespace {


// Every entry below the folder (links not followed) and its bytes.
std::map<QString, QByteArray> snapshot(const QString& folder)
{
    std::map<QString, QByteArray> seen;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        seen[path] = it.fileInfo().isFile() && !it.fileInfo().isSymLink() ? fileBytes(path) : QByteArray("<entry>");
    }
    return seen;
}

SaveExtension oneYear(std::int32_t balances)
{
    SaveExtension x;
    x.neutralBalance = balances;
    x.smulleBalance = balances;
    x.mafiaBalance = balances;
    x.gameYears = 1;
    return x;
}

const QString kForgedList = QStringLiteral("Drankbaronen topplista 1\n1\t8589934588\t0\t1\t2026-12-13\tBob\n");

}  // namespace

class PlayerData : public GameTest {
public:
    QString dataFolder() const { return playerFolder(); }
    using GameTest::playerSaves;
    QString listFile() const { return playerFolder() + QStringLiteral("/topplista"); }
    // Another user's data folder, somewhere the player can reach.
    QString othersFolder() const { return gameFolder() + QStringLiteral("/bob"); }

    // An installed game: no saves folder of the game folder's own.
    void installed() { ASSERT_TRUE(QDir(gameSaves()).removeRecursively()); }

    // The other user's folder with their saves and their list in it.
    void othersData(const QString& folder)
    {
        putFile(folder + QStringLiteral("/sparade spel/FromBob"),
                *player_files::saves::writeSaveFile(lastDay(QStringLiteral("FromBob"), 1), oneYear(0)));
        putFile(folder + QStringLiteral("/sparade spel/Senast spelat"),
                *player_files::saves::writeSaveFile(lastDay(QStringLiteral("FromBob"), 2), oneYear(0)));
        putFile(folder + QStringLiteral("/topplista"), kForgedList.toUtf8());
    }
    // Given to the other user, open to everybody, when the test runs as root.
    void giveAway(const QString& folder)
    {
        if (::geteuid() != 0) return;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) (void)::lchown(QFile::encodeName(it.next()).constData(), kOtherUser, kOtherUser);
        (void)::lchown(QFile::encodeName(folder).constData(), kOtherUser, kOtherUser);
        setMode(folder, 0777);
        setMode(folder + QStringLiteral("/sparade spel"), 0777);
    }

    void load(const QString& name)
    {
        click(kMainMenu, kMenuLoad);
        pick(name);
        click(kLoadDialog, kLoadPicked);
    }
};

// ---- Another user's folder, or a link, is never used ------------------------------------

struct HostileFolder {
    const char* what;  // the case's name
    bool needsRoot;
    void (*arrange)(PlayerData&);
    QString (*refused)(const PlayerData&);  // the folder the player is told of
    const char* why;
    bool listToo;  // Topplista's folder is refused as well
};

// Named by what the case is, in a test's name and in a failure.
void PrintTo(const HostileFolder& c, std::ostream* out) { *out << c.what; }

class HostileFolders : public PlayerData, public ::testing::WithParamInterface<HostileFolder> {};

TEST_P(HostileFolders, AreNeverListedLoadedSavedToOrEnteredAndThePlayerIsTold)
{
    const HostileFolder& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "needs root, to give a folder to another user (uid 65534)";
    installed();
    c.arrange(*this);
    const std::map<QString, QByteArray> before = snapshot(othersFolder());
    const std::map<QString, QByteArray> beforeInPlace = snapshot(playerFolder());
    const std::map<QString, QByteArray> savesBefore = snapshot(playerSaves());
    const QString told = QStringLiteral("Mappen ") + c.refused(*this) + QStringLiteral(" används inte: ") +
                         QString::fromUtf8(c.why);

    // The load dialog lists nothing of theirs.
    start();
    click(kMainMenu, kMenuLoad);
    EXPECT_TRUE(items(kLoadDialog, kSaveList).isEmpty()) << items(kLoadDialog, kSaveList).join(u',').toStdString();
    EXPECT_EQ(messages, QStringList{told});
    click(kLoadDialog, kLoadClose);

    // Topplista shows nothing of theirs.
    messages.clear();
    click(kMainMenu, kMenuTopplista);
    for (const char* list : {"List1", "List2", "List3", "List4"})
        EXPECT_EQ(items(kTopplista, list), QStringList{QStringLiteral("Inga spel ännu.")});
    EXPECT_EQ(messages, c.listToo ? QStringList{told} : QStringList());
    click(kTopplista, kTopplistaClose);

    // Saving says so, before a name is asked for.
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kOneYear);  // one year
    click(kIdentityScreen, kIdentityDone);
    messages.clear();
    click(kGameScreen, kSave);
    EXPECT_EQ(messages, (QStringList{QStringLiteral("fel i data"), told}));
    EXPECT_TRUE(prompts.isEmpty());

    // The silent save says so once.
    messages.clear();
    for (int game = 0; game < 2; ++game) {
        click(kGameScreen, kToMainMenu);
        click(kMainMenu, kMenuNewGame);
        click(kIdentityScreen, kOneYear);
        click(kIdentityScreen, kIdentityDone);
    }
    EXPECT_EQ(messages, QStringList{QStringLiteral("Spelet kunde inte sparas som \"Senast spelat\". ") + told});

    // A game that ends enters nothing of theirs.
    messages.clear();
    currentGame().day = 365;
    currentGame().year = 2000;
    defaultDraw = 0.5;
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    if (c.listToo) {
        EXPECT_EQ(caption(kEndScreen, kEndPlace), QStringLiteral("Spelet kom inte med i Topplista."));
        EXPECT_EQ(messages, QStringList{told});
    } else {
        EXPECT_EQ(caption(kEndScreen, kEndPlace), QStringLiteral("Du kom på plats 1 i Topplista för 1 år."));
        EXPECT_TRUE(messages.isEmpty());
    }

    // Nothing of theirs was changed, removed or added to.
    EXPECT_EQ(snapshot(othersFolder()), before);
    EXPECT_EQ(snapshot(playerSaves()), savesBefore);
    if (c.listToo) {
        EXPECT_EQ(snapshot(playerFolder()), beforeInPlace);
    }
}

const HostileFolder kHostileFolders[] = {
    {"DataFolderIsALink", false,
     [](PlayerData& t) {
         t.othersData(t.othersFolder());
         t.giveAway(t.othersFolder());
         QDir().mkpath(QFileInfo(t.dataFolder()).path());
         ASSERT_TRUE(QFile::link(t.othersFolder(), t.dataFolder()));
     },
     [](const PlayerData& t) { return t.dataFolder(); }, "den är en länk och inte en riktig mapp.", true},
    {"SavesFolderIsALink", false,
     [](PlayerData& t) {
         t.othersData(t.othersFolder());
         t.giveAway(t.othersFolder());
         ASSERT_TRUE(QDir().mkpath(t.dataFolder()));
         ASSERT_TRUE(QFile::link(t.othersFolder() + QStringLiteral("/sparade spel"), t.playerSaves()));
     },
     [](const PlayerData& t) { return t.playerSaves(); }, "den är en länk och inte en riktig mapp.", false},
    {"DataFolderMadeByAnotherUser", true,
     [](PlayerData& t) {
         t.othersData(t.dataFolder());
         t.giveAway(t.dataFolder());
     },
     [](const PlayerData& t) { return t.dataFolder(); }, "den ägs av en annan användare.", true},
    {"SavesFolderMadeByAnotherUser", true,
     [](PlayerData& t) {
         t.othersData(t.othersFolder());
         ASSERT_TRUE(QDir().mkpath(t.dataFolder()));
         ASSERT_TRUE(QDir().rename(t.othersFolder() + QStringLiteral("/sparade spel"), t.playerSaves()));
         t.giveAway(t.playerSaves());
     },
     [](const PlayerData& t) { return t.playerSaves(); }, "den ägs av en annan användare.", false},
};

std::string hostileName(const ::testing::TestParamInfo<HostileFolder>& info) { return info.param.what; }

INSTANTIATE_TEST_SUITE_P(PlayerData, HostileFolders, ::testing::ValuesIn(kHostileFolders), hostileName);

TEST_F(PlayerData, ALooseFolderOfThePlayersIsTightenedAndUsed)
{
    installed();
    ASSERT_TRUE(QDir().mkpath(playerSaves()));
    const QString dataLocation = QFileInfo(playerFolder()).path();
    for (const QString& folder : {dataLocation, playerFolder(), playerSaves()}) ASSERT_TRUE(setMode(folder, 0777));
    startNewGame();
    answers({QStringLiteral("spel")});
    click(kGameScreen, kSave);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(player_files::saves::readSavedGame(fileBytes(playerSaves() + QStringLiteral("/spel"))));
    EXPECT_EQ(modeOf(playerFolder()), 0700u);
    EXPECT_EQ(modeOf(playerSaves()), 0700u);
    EXPECT_EQ(modeOf(dataLocation), 0777u);  // the user's own, not the game's
}

// ---- Topplista: what is written reads back; nothing is lost -----------------------------

TEST_F(PlayerData, ALongNameAndTheLowestWorthEnterTopplistaAndTheListStaysReadable)
{
    // A two-year game's entry from before, and a one-year game whose name,
    // read from its save, is 100000 letters long, with money and balances
    // at their lowest.
    player_files::highscores::Lists earlier;
    player_files::highscores::enter(earlier, 2, player_files::HighScore{QStringLiteral("Glappet"), 4, 51133, 3, QDate(2026, 1, 2)});
    putFile(listFile(), player_files::highscores::write(earlier));
    putSave(QStringLiteral("lång"),
            *player_files::saves::writeSaveFile(lastDay(QString(100000, u'S'), INT32_MIN), oneYear(INT32_MIN)));
    start();
    defaultDraw = 0.5;
    load(QStringLiteral("lång"));
    ASSERT_TRUE(messages.isEmpty());
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    EXPECT_EQ(caption(kEndScreen, kEndPlace), QStringLiteral("Du kom på plats 1 i Topplista för 1 år."));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Namnet är för långt för Topplista och står där kortat till 40 tecken: ") +
                                    QString(40, u'S')});

    messages.clear();
    click(kEndScreen, kEndTopplista);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(items(kTopplista, kOneYearList).size(), 1);
    EXPECT_TRUE(items(kTopplista, kOneYearList).value(0).startsWith(QStringLiteral("1. ") + QString(40, u'S') +
                                                                 QStringLiteral("  -8589934592 kr")));
    EXPECT_EQ(items(kTopplista, kTwoYearList).size(), 1);
    EXPECT_TRUE(items(kTopplista, kTwoYearList).value(0).startsWith(QStringLiteral("1. Glappet  51133 kr")));
    EXPECT_FALSE(QFile::exists(listFile() + QStringLiteral(".trasig")));
}

TEST_F(PlayerData, EveryListSetAsideIsKept)
{
    const QByteArray broken[] = {QByteArray("Drankbaronen topplista 1\nförsta\n"),
                                 QByteArray("Drankbaronen topplista 1\nandra\n")};
    start();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        messages.clear();
        putFile(listFile(), broken[i]);
        click(kMainMenu, kMenuTopplista);
        const QString aside = i == 0 ? QStringLiteral("topplista.trasig") : QStringLiteral("topplista.trasig.1");
        EXPECT_EQ(messages, QStringList{QStringLiteral("Topplistan gick inte att läsa. Den har lagts undan som ") + aside +
                                        QStringLiteral(" och en ny lista börjar.")});
        click(kTopplista, kTopplistaClose);
    }
    EXPECT_EQ(fileBytes(playerFolder() + QStringLiteral("/topplista.trasig")), broken[0]);
    EXPECT_EQ(fileBytes(playerFolder() + QStringLiteral("/topplista.trasig.1")), broken[1]);
}

TEST_F(PlayerData, AListThatCannotBeOpenedIsLeftWhereItIsAndTheEndSaysSo)
{
    // A folder where the list should be: nothing can open it as a list,
    // and nothing moves it.
    ASSERT_TRUE(QDir().mkpath(listFile()));
    putFile(listFile() + QStringLiteral("/inuti"), "mitt");
    putSave(QStringLiteral("Snok"), *player_files::saves::writeSaveFile(lastDay(QStringLiteral("Snok"), 9000), oneYear(0)));
    const QString told = QStringLiteral("Topplistan ") + listFile() +
                         QStringLiteral(" gick inte att öppna. Den har lämnats som den är, och inget skrivs i den.");
    start();
    click(kMainMenu, kMenuTopplista);
    EXPECT_EQ(messages, QStringList{told});
    click(kTopplista, kTopplistaClose);

    messages.clear();
    defaultDraw = 0.5;
    load(QStringLiteral("Snok"));
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    EXPECT_EQ(caption(kEndScreen, kEndPlace), QStringLiteral("Spelet kom inte med i Topplista."));
    EXPECT_EQ(messages, QStringList{told});
    EXPECT_EQ(fileBytes(listFile() + QStringLiteral("/inuti")), QByteArray("mitt"));
    EXPECT_FALSE(QFile::exists(listFile() + QStringLiteral(".trasig")));
}

// ---- A saved game holds what play makes ---------------------------------------------

TEST_F(PlayerData, StocksBelowNothingFailTheLoadAndChangeNothing)
{
    struct Case {
        const char* what;
        std::int32_t SaveRecord::*field;
    };
    const Case cases[] = {
        {"mash", &SaveRecord::mash},   {"liquor", &SaveRecord::liquor}, {"cabbage", &SaveRecord::cabbage},
        {"sugar", &SaveRecord::sugar}, {"yeast", &SaveRecord::yeast},
    };
    for (const Case& c : cases) {
        SaveRecord record = lastDay(QStringLiteral("Snok"), 7000);
        record.*c.field = -5;
        putSave(QString::fromUtf8(c.what), *player_files::saves::writeSaveFile(record, oneYear(0)));
    }
    SaveRecord owing = lastDay(QStringLiteral("Snok"), 7000);
    owing.dealers = -1;
    putSave(QStringLiteral("dealers"), *player_files::saves::writeSaveFile(owing));

    startNewGame();
    currentGame().liquor = 3;
    click(kGameScreen, kToMainMenu);
    const SaveRecord before = player_files::saveRecordOf(currentGame());
    for (const char* name : {"mash", "liquor", "cabbage", "sugar", "yeast", "dealers"}) {
        SCOPED_TRACE(name);
        messages.clear();
        load(QString::fromUtf8(name));
        EXPECT_EQ(messages, QStringList{QStringLiteral("Något är fel!!!!!!!!!")});
        EXPECT_EQ(player_files::saveRecordOf(currentGame()), before);
        EXPECT_EQ(currentGame().gameYears, 5);
        EXPECT_TRUE(form(kLoadDialog)->isVisible());
        click(kLoadDialog, kLoadClose);
    }
}

TEST_F(PlayerData, AGameWithEverythingAtItsLowestPlaysOnAndItsSaveLoads)
{
    SaveRecord record = lastDay(QStringLiteral("Snok"), INT32_MIN);
    record.day = 100;
    record.savedWeekday = QStringLiteral("Söndag");  // the next day is a Monday, with interest
    SaveExtension x = oneYear(INT32_MIN);
    x.gameYears = 5;
    putSave(QStringLiteral("botten"), *player_files::saves::writeSaveFile(record, x));
    start();
    defaultDraw = 0.5;
    load(QStringLiteral("botten"));
    ASSERT_TRUE(messages.isEmpty());
    for (int day = 0; day < 3; ++day) click(kGameScreen, kNextDay);
    messages.clear();  // the Monday's interest
    answers({QStringLiteral("efter")});
    click(kGameScreen, kSave);
    ASSERT_TRUE(messages.isEmpty());
    const SaveRecord played = player_files::saveRecordOf(currentGame());
    click(kGameScreen, kToMainMenu);
    load(QStringLiteral("efter"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(player_files::saveRecordOf(currentGame()), played);
    EXPECT_EQ(currentGame().money, INT32_MIN);
}

// ---- No stray working files ------------------------------------------------------------

TEST_F(PlayerData, ALeftoverWorkingFileIsNeverListedAndAnOldOneGoes)
{
    putSave(QStringLiteral("spel"), *player_files::saves::writeSaveFile(lastDay(QStringLiteral("Snok"), 1)));
    const QString fresh = player_files::files::kWorkingPrefix + QStringLiteral("4711-abcdefgh");
    const QString old = player_files::files::kWorkingPrefix + QStringLiteral("42-ABCDEFGH");
    putSave(fresh, *player_files::saves::writeSaveFile(lastDay(QStringLiteral("Snok"), 2)));
    putSave(old, *player_files::saves::writeSaveFile(lastDay(QStringLiteral("Snok"), 3)));
    const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(gameSaves() + u'/' + old).constData(), anHourAgo, 0), 0);

    start();
    click(kMainMenu, kMenuLoad);
    EXPECT_EQ(items(kLoadDialog, kSaveList), QStringList{QStringLiteral("spel")});
    // The old one was left by a run that has stopped; the fresh one may be
    // another game's, at work now.
    EXPECT_FALSE(QFile::exists(gameSaves() + u'/' + old));
    EXPECT_TRUE(QFile::exists(gameSaves() + u'/' + fresh));

    // Nor can a save take such a name.
    click(kLoadDialog, kLoadClose);
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityDone);
    answers({player_files::files::kWorkingPrefix + QStringLiteral("mitt")});
    click(kGameScreen, kSave);
    EXPECT_EQ(messages, QStringList{QStringLiteral("fel i data")});
}
