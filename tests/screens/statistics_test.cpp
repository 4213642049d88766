// Statistik: every game played, counted per game length in the player's own
// folder, written whole and read safely like Topplista, and shown from
// Topplista's "Statistik" as a table with a column per length.
#include "support/controls.h"
#include "support/files.h"
#include "support/harness.h"
#include "support/records.h"

#include "player_files/highscores.h"
#include "player_files/statistics.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <sys/stat.h>

using player_files::statistics::GameSummary;
using player_files::statistics::Table;

using namespace test_files;
using namespace test_records;
using namespace screen;

// ---- In the player's folder, from Topplista ----------------------------------------

class Statistics : public GameTest {
public:
    using GameTest::playerFolder;
    QString statsFile() const { return playerFolder() + QStringLiteral("/statistik"); }

    // Topplista from the main menu, and "Statistik" in it.
    void open()
    {
        click(kMainMenu, kMenuTopplista);
        ASSERT_TRUE(form(kTopplista)->isVisible());
        click(kTopplista, kTopplistaStatistik);
        ASSERT_NE(form(kStatistik), nullptr);
        ASSERT_TRUE(form(kStatistik)->isVisible());
    }
    static QTableWidget* table() { return control<QTableWidget>(kStatistik, "Table1"); }
    // The figures in the column of the length, top to bottom.
    static QStringList column(int years)
    {
        const int at = static_cast<int>(player_files::highscores::listOf(years));
        QStringList texts;
        for (int row = 0; row < table()->rowCount(); ++row) texts << table()->item(row, at)->text();
        return texts;
    }
    static QStringList nothingCounted()
    {
        return {"0", "0", "0", "–", "–", "0", "0", "0", "0", "0"};
    }
};

TEST_F(Statistics, TwoEndedGamesAndADeathAreCountedAndShown)
{
    for (const GameSummary& g : {game(1, kEnded, 10082, 120, 100, 1, 2), game(1, kDied, -300, 10, 0, 2, 0),
                                 game(1, kEnded, 4001, 30, 20, 0, 1), game(5, kEnded, 7, 5, 4, 3, 2)}) {
        const player_files::statistics::Counted counted = player_files::statistics::count(g);
        EXPECT_TRUE(counted.stored);
        EXPECT_FALSE(counted.setAside);
        EXPECT_TRUE(counted.told.isEmpty()) << counted.told.join(u'\n').toStdString();
    }
    // The player's own file, the player's only.
    EXPECT_EQ(modeOf(statsFile()), 0600u);
    EXPECT_EQ(modeOf(playerFolder()), 0700u);
    const std::optional<Table> stored = player_files::statistics::read(fileBytes(statsFile()));
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[0].size(), 3u);
    EXPECT_EQ((*stored)[3].size(), 1u);

    start();
    open();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(form(kStatistik)->windowTitle(), QStringLiteral("Statistik"));
    QStringList headings;
    for (int c = 0; c < table()->columnCount(); ++c) headings << table()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headings, (QStringList{"1 år", "2 år", "3 år", "5 år"}));
    QStringList rows;
    for (int r = 0; r < table()->rowCount(); ++r) rows << table()->verticalHeaderItem(r)->text();
    EXPECT_EQ(rows, (QStringList{"Spelade", "Avslutade", "Döda", "Bästa förmögenhet", "Median", "Total förmögenhet",
                                 "Liter bränt", "Liter sålt", "Polisräder", "Bankhändelser"}));
    EXPECT_EQ(column(1), (QStringList{"3", "2", "1", "10082", "4001", "13783", "160", "120", "3", "3"}));
    EXPECT_EQ(column(2), nothingCounted());
    EXPECT_EQ(column(3), nothingCounted());
    EXPECT_EQ(column(5), (QStringList{"1", "1", "0", "7", "7", "7", "5", "4", "3", "2"}));

    // Read again each time it opens.
    click(kStatistik, kStatistikClose);
    EXPECT_FALSE(form(kStatistik)->isVisible());
    player_files::statistics::count(game(2, kEnded, 600));
    click(kTopplista, kTopplistaStatistik);
    EXPECT_EQ(column(2), (QStringList{"1", "1", "0", "600", "600", "600", "0", "0", "0", "0"}));
}

TEST_F(Statistics, TheTableIsReadOnlyAndTheKeyboardFindsItsWay)
{
    start();
    open();
    QTableWidget* t = table();
    EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(t->item(0, 0)->flags() & Qt::ItemIsEditable);
    for (QWidget* c : {static_cast<QWidget*>(t), control(kStatistik, kStatistikReset), control(kStatistik, kStatistikClose)}) {
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_FALSE(c->accessibleName().isEmpty());
        EXPECT_TRUE(c->focusPolicy() & Qt::TabFocus);
    }
    // The arrows go from figure to figure; Tab leaves the table.
    form(kStatistik)->activateWindow();
    t->setFocus();
    t->setCurrentCell(0, 0);
    QTest::keyClick(t, Qt::Key_Down);
    QTest::keyClick(t, Qt::Key_Right);
    EXPECT_EQ(t->currentRow(), 1);
    EXPECT_EQ(t->currentColumn(), 1);
    EXPECT_FALSE(t->tabKeyNavigation());
    // Escape closes it, and it goes with Topplista.
    QTest::keyClick(t, Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(form(kStatistik)->isVisible());
    EXPECT_TRUE(form(kTopplista)->isVisible());
    click(kTopplista, kTopplistaStatistik);
    ASSERT_TRUE(form(kStatistik)->isVisible());
    click(kTopplista, kTopplistaClose);
    EXPECT_FALSE(form(kStatistik)->isVisible());
}

TEST_F(Statistics, NollstallAsksAndOnlyJaClears)
{
    player_files::statistics::count(game(3, kDied, 250, 8, 7, 6, 5));
    const QByteArray before = fileBytes(statsFile());
    const QStringList counted{"1", "0", "1", "250", "250", "250", "8", "7", "6", "5"};
    start();
    open();
    ASSERT_EQ(column(3), counted);

    replies({false});
    click(kStatistik, kStatistikReset);
    EXPECT_EQ(questions, QStringList{QStringLiteral("Vill du nollställa statistiken?")});
    EXPECT_EQ(column(3), counted);
    EXPECT_EQ(fileBytes(statsFile()), before);

    replies({true});
    click(kStatistik, kStatistikReset);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(column(3), nothingCounted());
    EXPECT_EQ(player_files::statistics::read(fileBytes(statsFile())), Table{});
    EXPECT_EQ(modeOf(statsFile()), 0600u);
    click(kStatistik, kStatistikClose);
    click(kTopplista, kTopplistaStatistik);
    EXPECT_EQ(column(3), nothingCounted());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Statistics, ABrokenFileIsSetAsideNeverOverAnEarlierOneAndNewFiguresBegin)
{
    const QByteArray broken[] = {QByteArray("Drankbaronen statistik 1\n1\tslut\n") + QByteArray("\0\xFF", 2),
                                 QByteArray("Drankbaronen statistik 1\nandra\n")};
    const auto told = [](const char* aside) {
        return QStringList{QStringLiteral("Statistiken gick inte att läsa. Den har lagts undan som ") +
                           QString::fromLatin1(aside) + QStringLiteral(" och en ny statistik börjar.")};
    };
    start();

    // Opened from Topplista: the player is told, the table begins anew.
    putFile(statsFile(), broken[0]);
    open();
    EXPECT_EQ(messages, told("statistik.trasig"));
    EXPECT_EQ(column(1), nothingCounted());
    EXPECT_FALSE(QFile::exists(statsFile()));
    click(kStatistik, kStatistikClose);
    click(kTopplista, kTopplistaStatistik);  // read again: nothing more to tell
    EXPECT_EQ(messages.size(), 1);
    click(kTopplista, kTopplistaClose);

    // Counted into: the game goes into the new table, the caller told where
    // the broken one went; the first one set aside stays as it was.
    putFile(statsFile(), broken[1]);
    const player_files::statistics::Counted counted = player_files::statistics::count(game(2, kEnded, 99));
    EXPECT_TRUE(counted.setAside);
    EXPECT_EQ(counted.setAsideAs, QStringLiteral("statistik.trasig.1"));
    EXPECT_TRUE(counted.stored);
    EXPECT_EQ(fileBytes(statsFile() + QStringLiteral(".trasig")), broken[0]);
    EXPECT_EQ(fileBytes(statsFile() + QStringLiteral(".trasig.1")), broken[1]);
    messages.clear();
    open();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(column(2), (QStringList{"1", "1", "0", "99", "99", "99", "0", "0", "0", "0"}));
}

TEST_F(Statistics, AFileThatCannotBeOpenedIsLeftWhereItIsAndNothingIsWrittenInIt)
{
    Table good;
    player_files::statistics::add(good, game(1, kEnded, 500));
    const QByteArray goodBytes = player_files::statistics::write(good);
    const QString elsewhere = gameFolder() + QStringLiteral("/andras statistik");
    struct Case {
        const char* what;
        std::function<void(Statistics&)> make;
    };
    const Case cases[] = {
        {"a link to statistics elsewhere",
         [&](Statistics& t) {
             putFile(elsewhere, goodBytes);
             ASSERT_TRUE(QDir().mkpath(t.playerFolder()));
             ASSERT_TRUE(QFile::link(elsewhere, t.statsFile()));
         }},
        {"a folder", [](Statistics& t) { ASSERT_TRUE(QDir().mkpath(t.statsFile())); }},
    };
    const QString told = QStringLiteral("Statistiken ") + statsFile() +
                         QStringLiteral(" gick inte att öppna. Den har lämnats som den är, och inget skrivs i den.");
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(playerFolder()).removeRecursively();
        c.make(*this);
        messages.clear();

        open();
        EXPECT_EQ(messages, QStringList{told});
        EXPECT_EQ(column(1), nothingCounted());
        // Nollställ cannot write over it either.
        replies({true});
        click(kStatistik, kStatistikReset);
        EXPECT_EQ(messages.last(), QStringLiteral("Statistiken gick inte att nollställa."));
        click(kTopplista, kTopplistaClose);

        const player_files::statistics::Counted counted = player_files::statistics::count(game(1, kEnded, 9));
        EXPECT_FALSE(counted.stored);
        EXPECT_FALSE(counted.setAside);
        EXPECT_EQ(counted.told, QStringList{told});
        EXPECT_FALSE(QFile::exists(statsFile() + QStringLiteral(".trasig")));
        EXPECT_TRUE(QFileInfo(statsFile()).isSymLink() || QFileInfo(statsFile()).isDir());
    }
    EXPECT_EQ(fileBytes(elsewhere), goodBytes);
}

// Played through the screens: two one-year games that reach their end (one
// with a police raid and a Monday bank event on the way) and a death; a
// game loaded again after its end counts no second time.
TEST_F(Statistics, PlayedGamesAreCountedAtTheirEndAndAtADeath)
{
    defaultDraw = 0.5;  // no bank event, no customer
    auto newOneYearGame = [this] {
        click(kMainMenu, kMenuNewGame);
        click(kIdentityScreen, kOneYear);  // 1 år
        click(kIdentityScreen, kIdentityDone);
    };
    start();
    newOneYearGame();
    currentGame().liquor = 30;
    currentGame().smulleBalance = 1000;
    currentGame().weekday = QStringLiteral("Söndag");
    click(kGameScreen, kSales);
    draws({drawFor(7, 15), 0.5, 0.5});  // the police take the 30 liters
    click(kGameScreen, kStreetSale);
    draws({(68 - 0.5) / 100.0});        // Monday: Smul doubles the balance
    click(kGameScreen, kNextDay);
    currentGame().day = 365;
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    const std::int64_t firstWorth = rules::worthOf(currentGame());
    click(kEndScreen, kEndMainMenu);  // Huvudmeny

    newOneYearGame();
    currentGame().money = 50000;
    currentGame().day = 365;
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    click(kEndScreen, kEndMainMenu);

    newOneYearGame();
    draws({0.5, 0.5, drawFor(5, 250)});  // the customer after the day
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kCustomer) && form(kCustomer)->isVisible());
    draws({drawFor(5, 10)});              // running for it, and dying
    click(kCustomer, kCustomerRun);
    ASSERT_TRUE(form(kMainMenu)->isVisible());

    open();
    // Worth 7000 at the death, the doubled balance's game in the middle.
    ASSERT_GT(firstWorth, 7000);
    EXPECT_EQ(column(1), (QStringList{"3", "2", "1", "50000", QString::number(firstWorth),
                                      QString::number(firstWorth + 50000 + 7000), "0", "0", "1", "1"}));
    EXPECT_TRUE(messages.filter(QStringLiteral("Statistik")).isEmpty()) << messages.join(u'\n').toStdString();
}
