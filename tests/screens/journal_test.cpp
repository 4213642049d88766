// The Dagbok on the screens: opened from the game screen (its button and
// F8) and from the end screen, its rows oldest first with the newest in
// sight, its filter, its rows in the language shown, and the report saved
// from it; the days left on the game screen.
#include "support/controls.h"
#include "support/harness.h"
#include <QListView>

#include "rules/game.h"
#include "rules/journal.h"
#include "ui/journal_window.h"
#include "ui/kit/worth_chart.h"
#include "ui/language.h"

#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QImage>
#include <QTest>

using namespace screen;

namespace {

class Dagbok : public GameTest {
protected:
    // A street sale of 10 liters on the first day, then a police raid.
    void sellAndLoseToThePolice()
    {
        currentGame().liquor = 40;
        currentGame().weekday = QStringLiteral("Måndag");
        defaultDraw = 0.5;  // no bank event, no customer
        click(kGameScreen, kSales);
        draws({drawFor(1, 15), drawFor(50, 100), drawFor(10, 20)});
        click(kGameScreen, kStreetSale);
        draws({drawFor(7, 15), drawFor(50, 100), drawFor(10, 20)});
        click(kGameScreen, kStreetSale);
    }
    ui::JournalWindow* window() { return qobject_cast<ui::JournalWindow*>(form(kJournal)); }
};

}  // namespace

TEST_F(Dagbok, OpensOnTheNewestRowFromItsButtonAndF8AndClosesOnEscape)
{
    startNewGame();
    sellAndLoseToThePolice();
    EXPECT_EQ(caption(kGameScreen, kGameJournal), QStringLiteral("Dagbok"));
    click(kGameScreen, kGameJournal);
    ASSERT_TRUE(window() && window()->isVisible());
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Dagbok"));
    const QStringList rows = window()->shownRows();
    ASSERT_EQ(rows.size(), 3);  // the game's start, the sale, the raid
    EXPECT_EQ(rows[1], QStringLiteral("År: 2000  Du är på dag: 1  Måndag:  Grattis!! Du har sålt 10 Liter."));
    EXPECT_EQ(rows[2], QStringLiteral("År: 2000  Du är på dag: 2  Tisdag:  Oj!!! Polisen tar all din sprit."));
    EXPECT_EQ(window()->findChild<QListView*>(QStringLiteral("List1"))->currentIndex().row(), 2);
    // The chart of the days so far.
    EXPECT_EQ(window()->findChild<ui::WorthChart*>(QStringLiteral("Chart"))->days().size(), 1u);
    // The game screen waits while the Dagbok is open.
    EXPECT_EQ(window()->windowModality(), Qt::WindowModal);

    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_FALSE(window()->isVisible());
    form(kGameScreen)->activateWindow();
    processEvents();
    QTest::keyClick(form(kGameScreen), Qt::Key_F8);
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(Dagbok, FiltersByKindAndByAWord)
{
    startNewGame();
    sellAndLoseToThePolice();
    click(kGameScreen, kSupplyShop);
    type(kGameScreen, kSugarAmount, QStringLiteral("50"));
    click(kGameScreen, kBuySugar);
    click(kGameScreen, kGameJournal);
    ui::JournalWindow& dagbok = *window();
    struct Case {
        int kind;
        const char* word;
        QStringList endings;
    };
    const Case cases[] = {
        {0, "", {"år börjar.", "Liter.", "sprit.", "kr."}},
        {1, "", {"Det kostade 100 kr."}},        // money
        {2, "", {}},                             // production
        {3, "", {"Grattis!! Du har sålt 10 Liter."}},
        {4, "", {}},                             // banks
        {5, "", {"Oj!!! Polisen tar all din sprit."}},
        {0, "polisen", {"Oj!!! Polisen tar all din sprit."}},
        {3, "polisen", {}},
        {0, "SÅLT", {"Grattis!! Du har sålt 10 Liter."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.word);
        dagbok.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(c.kind);
        dagbok.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromUtf8(c.word));
        const QStringList rows = dagbok.shownRows();
        ASSERT_EQ(rows.size(), c.endings.size()) << rows.join(u'\n').toStdString();
        for (qsizetype i = 0; i < rows.size(); ++i) EXPECT_TRUE(rows[i].endsWith(c.endings[i])) << rows[i].toStdString();
    }
    // A filter that lets nothing through says so in the list's place.
    dagbok.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(0);
    dagbok.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("inget sådant"));
    EXPECT_TRUE(dagbok.shownRows().isEmpty());
    EXPECT_FALSE(dagbok.findChild<QLabel*>(QStringLiteral("Label3"))->isHidden());
    dagbok.findChild<QLineEdit*>(QStringLiteral("Text1"))->clear();
    EXPECT_TRUE(dagbok.findChild<QLabel*>(QStringLiteral("Label3"))->isHidden());
    EXPECT_EQ(dagbok.findChild<QComboBox*>(QStringLiteral("Combo1"))->accessibleName(), QStringLiteral("Visa"));
    EXPECT_EQ(dagbok.findChild<QLineEdit*>(QStringLiteral("Text1"))->accessibleName(), QStringLiteral("Sök i dagboken"));
    EXPECT_EQ(dagbok.findChild<QListView*>(QStringLiteral("List1"))->accessibleName(), QStringLiteral("Dagboken"));
}

// The journal travels in the saved game, and its rows are told in the
// language shown, whatever language the game was played in.
TEST_F(Dagbok, TravelsInTheSaveAndReadsInTheLanguageShown)
{
    startNewGame();
    sellAndLoseToThePolice();
    answers({QStringLiteral("dagbok")});
    click(kGameScreen, kSave);
    click(kGameScreen, kToMainMenu);  // to the main menu
    click(kMainMenu, kMenuNewGame);  // a new game empties the journal
    click(kIdentityScreen, kIdentityDone);
    click(kGameScreen, kGameJournal);
    EXPECT_EQ(window()->shownRows().size(), 1);
    QTest::keyClick(window(), Qt::Key_Escape);

    ASSERT_TRUE(ui::installLanguage(QStringLiteral("en")));
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("dagbok"));
    click(kLoadDialog, kLoadPicked);
    click(kGameScreen, kGameJournal);
    const QStringList rows = window()->shownRows();
    ui::installLanguage(QStringLiteral("sv"));
    ASSERT_EQ(rows.size(), 5);  // start, sale, raid, the save, the load
    EXPECT_EQ(rows[1], QStringLiteral("Year: 2000  You are on day: 1  Monday:  Congrats!! You have sold 10 Liters."));
    EXPECT_TRUE(rows[3].endsWith(QStringLiteral("The game was saved."))) << rows[3].toStdString();
    EXPECT_TRUE(rows[4].endsWith(QStringLiteral("The game was loaded."))) << rows[4].toStdString();
}

// The days left of a one-year game on the game screen: from the first day
// to the last, bold and marked in the last 30.
TEST_F(Dagbok, DaysLeftLineOfAOneYearGame)
{
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kOneYear);  // 1 år
    click(kIdentityScreen, kIdentityDone);
    defaultDraw = 0.5;
    auto* line = control<QLabel>(kGameScreen, kDaysLeft);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("Dagar kvar: 365"));
    EXPECT_FALSE(line->font().bold());
    for (int day = 1; day < 365; ++day) {
        click(kGameScreen, kNextDay);
        const int left = 365 - day;
        ASSERT_EQ(line->text(), (left <= 30 ? QStringLiteral("! ") : QString()) + QStringLiteral("Dagar kvar: ") +
                                    QString::number(left))
            << "after day " << day;
        ASSERT_EQ(line->font().bold(), left <= 30);
    }
    EXPECT_EQ(line->text(), QStringLiteral("! Dagar kvar: 1"));
    // A screen reader reads the line without its "!", the warning with it.
    EXPECT_EQ(line->accessibleName(), QStringLiteral("Dagar kvar: 1"));
    EXPECT_EQ(line->accessibleDescription(), QStringLiteral("Spelet närmar sig slutet."));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();  // no new message box
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen) && form(kEndScreen)->isVisible());
    // The end screen opens the Dagbok too, with F8 as with its button.
    click(kEndScreen, kEndJournal);
    ASSERT_TRUE(window() && window()->isVisible());
    EXPECT_TRUE(window()->shownRows().last().endsWith(QStringLiteral("Spelet är slut. Förmögenhet: 7000 kr.")));
}

// The report as files: the days as a CSV table with its columns, read as a
// Swedish spreadsheet reads it (a byte-order mark, semicolons, since the
// comma is the decimal separator), the chart as a PNG picture with a title,
// each where the player picks, and a status line that says it worked.
TEST_F(Dagbok, SavesTheDaysAsATableAndTheChartAsAPicture)
{
    QStringList suggested;
    QString target;
    startNewGame();
    sellAndLoseToThePolice();
    click(kGameScreen, kNextDay);
    click(kGameScreen, kGameJournal);
    messages.clear();
    target = gameFolder() + QStringLiteral("/dagar.csv");
    onSaveFile = [&](const QString&, const QString& offered) {
        suggested << offered;
        return target;
    };
    click(kJournal, "Command3");
    QFile csv(target);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);  // the header and two days
    EXPECT_EQ(lines[0], QStringLiteral("År;Dag;Veckodag;Förmögenhet;Pengar;Sprit;Mäsk;Langare;NeutralBanken;"
                                       "SmulleBanken;Buffelns Maffia Bank;Händelser"));
    // The first day's events begin with the game's start.
    EXPECT_EQ(lines[1], QStringLiteral("2000;1;Måndag;8500;8500;30;0;0;0;0;0;Ett nytt spel på 5 år börjar. | "
                                       "Grattis!! Du har sålt 10 Liter."));
    EXPECT_EQ(lines[2], QStringLiteral("2000;2;Tisdag;8500;8500;0;0;0;0;0;0;Oj!!! Polisen tar all din sprit."));
    ASSERT_EQ(suggested.size(), 1);
    EXPECT_TRUE(suggested[0].endsWith(QStringLiteral(".csv")));
    EXPECT_TRUE(visible(kJournal, "Status"));
    EXPECT_EQ(caption(kJournal, "Status"), QStringLiteral("Tabellen är sparad: ") + target);
    EXPECT_NE(QApplication::focusWidget(), control<QWidget>(kJournal, "Status"));
    EXPECT_EQ(control<QWidget>(kJournal, "Status")->focusPolicy(), Qt::NoFocus);

    target = gameFolder() + QStringLiteral("/diagram.png");
    click(kJournal, "Command2");
    QImage picture(target);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 1200);
    // The title band over the chart has ink in it.
    bool inked = false;
    for (int x = 16; x < 600 && !inked; ++x)
        for (int y = 8; y < 48 && !inked; ++y) inked = qGray(picture.pixel(x, y)) < 100;
    EXPECT_TRUE(inked);
    EXPECT_TRUE(suggested[1].endsWith(QStringLiteral(".png")));
    EXPECT_EQ(caption(kJournal, "Status"), QStringLiteral("Bilden är sparad: ") + target);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}
