// Topplista: ten places per game length, ranked by total worth, kept in the
// player's own folder, written whole and read safely.
#include "support/files.h"
#include "support/harness.h"

#include "rules/game.h"
#include "player_files/highscores.h"
#include "player_files/save_file.h"
#include "ui/highscore_window.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

using player_files::highscores::Lists;

using namespace test_files;

namespace {

player_files::HighScore scored(std::int64_t worth, const char* name = "Snok")
{
    player_files::HighScore entry;
    entry.name = QString::fromUtf8(name);
    entry.identity = 1;
    entry.worth = worth;
    entry.dealers = 2;
    entry.date = QDate(2026, 12, 13);
    return entry;
}

std::vector<std::int64_t> worths(const Lists& lists, int years)
{
    std::vector<std::int64_t> values;
    for (const player_files::HighScore& entry : lists[player_files::highscores::listOf(years)]) values.push_back(entry.worth);
    return values;
}

}  // namespace

// ---- The list on its own ---------------------------------------------------------

TEST(HighScores, RanksCapsAtTenAndKeepsLengthsApart)
{
    struct Step {
        int years;
        std::int64_t worth;
        int place;
    };
    // In order: each entry and the place it gets.
    const Step steps[] = {
        {1, 5000, 1},  {1, 9000, 1},  {1, 7000, 2},  {1, 7000, 3},  // equal worth goes after
        {2, 100, 1},   {5, 100, 1},   {3, -50, 1},   {4, 200, 1},   // 4 years counts as five
        {1, 1, 5},     {1, 2, 5},     {1, 3, 5},     {1, 4, 5},     {1, 6, 5},
        {1, 8000, 2},  {1, 0, 0},     // ten places full: the lowest is out
        {1, 1, 0},     {1, 2, 10},    {1, 99999, 1},
    };
    Lists lists;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.years << " years, " << step.worth << " kr");
        EXPECT_EQ(player_files::highscores::enter(lists, step.years, scored(step.worth)), step.place);
    }
    EXPECT_EQ(worths(lists, 1), (std::vector<std::int64_t>{99999, 9000, 8000, 7000, 7000, 5000, 6, 4, 3, 2}));
    EXPECT_EQ(worths(lists, 2), std::vector<std::int64_t>{100});
    EXPECT_EQ(worths(lists, 3), std::vector<std::int64_t>{-50});
    EXPECT_EQ(worths(lists, 5), (std::vector<std::int64_t>{200, 100}));
    // What the tenth place takes: one krona more than it has.
    EXPECT_EQ(player_files::highscores::shortOfTenth(lists, 1, 0), 3);
    EXPECT_EQ(player_files::highscores::shortOfTenth(lists, 2, 0), 0);
}

TEST(HighScores, TheFileReadsBackAndNothingButAWholeListReads)
{
    Lists lists;
    player_files::highscores::enter(lists, 1, scored(51133, "Tokhjärnan"));
    player_files::highscores::enter(lists, 5, scored(-7, "Glappet"));
    const QByteArray bytes = player_files::highscores::write(lists);
    EXPECT_EQ(player_files::highscores::read(bytes), lists);

    const QByteArray header = "Drankbaronen topplista 1\n";
    const QByteArray line = "1\t500\t2\t1\t2026-12-13\tSnok\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        bool reads;
    };
    const Case cases[] = {
        {"an empty list", header, true},
        {"one line", header + line, true},
        {"ten in a length", header + line.repeated(10), true},
        {"eleven in a length", header + line.repeated(11), false},
        {"nothing at all", "", false},
        {"another header", "Drankbaronen topplista 2\n" + line, false},
        {"cut in the last line", header + line.chopped(3), false},
        {"a length no game has", header + "4\t500\t2\t1\t2026-12-13\tSnok\n", false},
        {"a worth beyond four balances", header + "1\t8589934592\t2\t1\t2026-12-13\tSnok\n", false},
        {"a word for a worth", header + "1\tmycket\t2\t1\t2026-12-13\tSnok\n", false},
        {"dealers beyond 16 bits", header + "1\t500\t40000\t1\t2026-12-13\tSnok\n", false},
        {"no date", header + "1\t500\t2\t1\t\tSnok\n", false},
        {"a field too many", header + "1\t500\t2\t1\t2026-12-13\tSnok\tx\n", false},
        {"a name that is no text", header + "1\t500\t2\t1\t2026-12-13\t\xFF\xFE\n", false},
        {"an empty line", header + "\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(player_files::highscores::read(c.bytes).has_value(), c.reads);
    }
}

TEST(HighScores, ANameWithATabOrALineEndStaysOnItsLine)
{
    Lists lists;
    player_files::highscores::enter(lists, 2, scored(10, "Snok\tSlukaren\nigen"));
    const std::optional<Lists> back = player_files::highscores::read(player_files::highscores::write(lists));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[1].front().name, QStringLiteral("Snok Slukaren igen"));
}

// ---- Games that end ----------------------------------------------------------------

class Topplist : public GameTest {
public:
    void quietDays() { defaultDraw = 0.5; }
    QString listFile() const { return playerFolder() + QStringLiteral("/topplista"); }

    // A one-year game saved on its last day, with the money given.
    void putLastDay(const QString& name, std::int32_t money)
    {
        player_files::saves::SaveRecord r;
        r.identity = 2;
        r.playerName = name;
        r.money = money;
        r.stillBrowse = 1;
        r.dealers = 4;
        r.day = 365;
        r.year = 2000;
        r.savedWeekday = QStringLiteral("Tisdag");
        player_files::saves::SaveExtension x;
        x.gameYears = 1;
        x.smulleBalance = 1000;
        putFile(gameFolder() + QStringLiteral("/sparade spel/") + name, *player_files::saves::writeSaveFile(r, x));
    }

    void loadAndFinish(const QString& name)
    {
        click("Form1", "Command4");
        pick(name);
        click("Ladda", "Command1");
        click("Form2", "Command10");
    }

    // The entries a list shows; an empty list's note is none.
    QStringList shown(const char* list)
    {
        QStringList entries;
        if (auto* box = control<QListWidget>("Topplista", list))
            for (int row = 0; row < box->count(); ++row)
                if (box->item(row)->flags() != Qt::NoItemFlags) entries << box->item(row)->text();
        return entries;
    }
};

TEST_F(Topplist, AnEndedGameEntersAndTheListShowsItMarked)
{
    putLastDay(QStringLiteral("Snok"), 9082);
    start();
    defaultDraw = 0.5;
    loadAndFinish(QStringLiteral("Snok"));
    ASSERT_TRUE(form("slutet")->isVisible());
    EXPECT_EQ(caption("slutet", "Label7"), QStringLiteral("10082 kr"));
    EXPECT_EQ(caption("slutet", "Label12"), QStringLiteral("Du kom på plats 1 i Topplista för 1 år."));

    // The player's own file, the player's only.
    EXPECT_EQ(modeOf(listFile()), 0600u);
    EXPECT_EQ(modeOf(playerFolder()), 0700u);
    const std::optional<Lists> stored = player_files::highscores::read(fileBytes(listFile()));
    ASSERT_TRUE(stored);
    ASSERT_EQ((*stored)[0].size(), 1u);
    const player_files::HighScore& entry = (*stored)[0].front();
    EXPECT_EQ(entry.name, QStringLiteral("Snok"));
    EXPECT_EQ(entry.identity, 2);
    EXPECT_EQ(entry.worth, 10082);
    EXPECT_EQ(entry.dealers, 4);
    EXPECT_EQ(entry.date, QDate::currentDate());

    click("slutet", "Command2");
    ASSERT_TRUE(form("Topplista")->isVisible());
    EXPECT_EQ(shown("List1").size(), 1);
    EXPECT_TRUE(shown("List1").first().startsWith(QStringLiteral("1. Snok  10082 kr  4 langare")));
    EXPECT_TRUE(shown("List2").isEmpty());
    auto& window = static_cast<ui::HighscoreWindow&>(*form("Topplista"));
    EXPECT_EQ(window.markedList(), 0);
    EXPECT_EQ(window.markedRow(), 0);
}

TEST_F(Topplist, TwoGamesEndingInOneRunBothEnter)
{
    putLastDay(QStringLiteral("Snok"), 100);
    putLastDay(QStringLiteral("Slukaren"), 5000);
    start();
    // The first game ends; the customer turns up on the same day and the
    // player dies running, back to the main menu.
    draws({0.5, 0.5, drawFor(5, 250)});
    click("Form1", "Command4");
    pick(QStringLiteral("Snok"));
    click("Ladda", "Command1");
    click("Form2", "Command10");
    ASSERT_TRUE(form("slutet")->isVisible());
    draws({drawFor(5, 10)});
    click("fara11", "Command2");
    ASSERT_TRUE(form("Form1")->isVisible());
    defaultDraw = 0.5;
    loadAndFinish(QStringLiteral("Slukaren"));
    EXPECT_EQ(caption("slutet", "Label12"), QStringLiteral("Du kom på plats 1 i Topplista för 1 år."));
    const std::optional<Lists> stored = player_files::highscores::read(fileBytes(listFile()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(worths(*stored, 1), (std::vector<std::int64_t>{6000, 1100}));
}

TEST_F(Topplist, AFullListSaysHowFarTheGameWasFromTheTenth)
{
    Lists lists;
    for (int i = 0; i < 10; ++i) player_files::highscores::enter(lists, 1, scored(20000 + i));
    putFile(listFile(), player_files::highscores::write(lists));
    putLastDay(QStringLiteral("Snok"), 9000);
    start();
    defaultDraw = 0.5;
    loadAndFinish(QStringLiteral("Snok"));
    EXPECT_EQ(caption("slutet", "Label12"),
              QStringLiteral("Det fattades 10001 kr till tionde platsen i Topplista för 1 år."));
    EXPECT_EQ(player_files::highscores::read(fileBytes(listFile())), lists);
}

TEST_F(Topplist, ABrokenListIsSetAsideAndANewOneBegins)
{
    const QString told = QStringLiteral(
        "Topplistan gick inte att läsa. Den har lagts undan som topplista.trasig och en ny lista börjar.");
    struct Case {
        const char* what;
        std::function<void(Topplist&)> open;
    };
    const Case cases[] = {
        {"a game ends", [](Topplist& t) {
             t.putLastDay(QStringLiteral("Snok"), 9000);
             t.quietDays();
             t.loadAndFinish(QStringLiteral("Snok"));
         }},
        {"the main menu opens it", [](Topplist&) { click("Form1", "Command6"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile(listFile(), QByteArray("Drankbaronen topplista 1\n1\t500\t2\n\0\xFF", 30));
        QFile::remove(listFile() + QStringLiteral(".trasig"));
        messages.clear();
        start();
        c.open(*this);
        EXPECT_EQ(messages, QStringList{told});
        EXPECT_TRUE(fileBytes(listFile() + QStringLiteral(".trasig")).startsWith("Drankbaronen topplista 1\n1\t500"));
        click("Form1", "Command6");  // read again: no second message
        EXPECT_EQ(messages.size(), 1);
    }
}

TEST_F(Topplist, DeathEntersNothing)
{
    startNewGame();
    draws({0.5, 0.5, drawFor(5, 250)});
    click("Form2", "Command10");
    draws({drawFor(5, 10)});
    click("fara11", "Command2");
    ASSERT_TRUE(form("Form1")->isVisible());
    EXPECT_FALSE(QFile::exists(listFile()));
    click("Form1", "Command6");
    // Each list is empty and says so, in a row that cannot be chosen.
    for (const char* list : {"List1", "List2", "List3", "List4"}) {
        EXPECT_TRUE(shown(list).isEmpty());
        EXPECT_EQ(items("Topplista", list), QStringList{QStringLiteral("Inga spel ännu.")});
    }
    EXPECT_FALSE(enabled("Topplista", "Command3"));
}
