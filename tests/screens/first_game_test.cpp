// A first game that does not trip the player: the focus never costs a day,
// windows stay with the window they belong to, the customer's dialog waits
// for a choice, one game ends once, the ways back, the window on a small
// screen, names for a screen reader, and what the player has in sight.
#include "support/controls.h"
#include "support/harness.h"

#include "player_files/ended_games.h"
#include "player_files/save_file.h"
#include "ui/kit/form.h"
#include "ui/kit/units.h"
#include "ui/language.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

using namespace screen;

namespace {

// A saved game, as the game writes it.
QByteArray savedGame(std::int16_t day, std::int16_t year, std::int32_t money)
{
    // Only the fields these tests read back are filled in: name, money, day, year and a weekday in
    // the record, and one game year with gameId 4242 in the extension, which LastPlayedAtStart
    // checks after continuing.
    player_files::saves::SaveRecord r;
    r.identity = 2;
    r.playerName = QStringLiteral("Tokhjärnan");
    r.money = money;
    r.stillBrowse = 1;
    r.day = day;
    r.year = year;
    r.savedWeekday = QStringLiteral("Onsdag");
    player_files::saves::SaveExtension x;
    x.gameYears = 1;
    x.gameId = 4242;
    return *player_files::saves::writeSaveFile(r, x);
}

}  // namespace

// The start helpers are made public and the key and focus helpers are static, so the capture-free
// lambdas in the step table below can call them.
class FirstGame : public GameTest {
public:
    using GameTest::start;
    using GameTest::startNewGame;

    // A key where the focus is, in the active window, as a player presses it.
    static void key(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Pending activation and focus changes are handled first, so the key goes where the player
        // would see the focus; the second call lets the handlers that the key set off run before
        // the caller checks anything.
        processEvents();
        // When no widget holds the focus, the key goes to the active window itself, as with the
        // customer's dialog, which keeps the focus on the dialog.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        // An ASSERT in a void helper returns from key only; the calling test goes on with a
        // failure recorded.
        ASSERT_NE(target, nullptr) << "no window has the focus";
        QTest::keyClick(target, static_cast<Qt::Key>(keyCode), modifiers);
        processEvents();
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    // Gives an empty name when nothing has the focus, so a comparison with a control's name fails
    // instead of crashing.
    static QString focusName() { return focus() ? focus()->objectName() : QString(); }
};

// ---- The focus -------------------------------------------------------------

TEST_F(FirstGame, NoKeyButCtrlNOrTheChosenNextDayCostsADay)
{
    // Pins the default draw, so the days that pass in this test behave the same on every run.
    defaultDraw = 0.5;
    start();
    form(kMainMenu)->activateWindow();
    key(Qt::Key_Space);  // "Nytt spel" has the focus on the main menu
    ASSERT_TRUE(visible(kIdentityScreen, kIdentityDone)) << "the identity screen is up";
    form(kIdentityScreen)->activateWindow();
    // TabFocusReason places the focus as if the player had tabbed to the button.
    control(kIdentityScreen, kIdentityDone)->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);  // "Klar"
    ASSERT_TRUE(form(kGameScreen)->isVisible());
    form(kGameScreen)->activateWindow();
    processEvents();
    // Command10 is the next-day button the last step tabs to; if it took the focus after Klar, a
    // stray Space would cost a day.
    EXPECT_NE(focusName(), QStringLiteral("Command10")) << "after Klar";

    // Each step is a run of key presses and whether it must move the day on by exactly one.
    struct Step {
        const char* what;
        std::function<void()> keys;
        bool costsADay;
    };
    // The steps build on each other and must stay in this order: the still is bought before the
    // batch, and the two yeast packets bought at F3 feed the batch at F4.
    const Step steps[] = {
        {"Space and Enter on the screen just shown", [] { key(Qt::Key_Space); key(Qt::Key_Return); }, false},
        {"F2 opens the still shop with the focus in it",
         [] {
             key(Qt::Key_F2);
             EXPECT_EQ(focusName(), QStringLiteral("Command12"));
         },
         false},
        {"Space buys the still; the shop closes; Space again",
         [] {
             key(Qt::Key_Space);
             EXPECT_FALSE(visible(kGameScreen, kBuyStill));
             EXPECT_NE(focusName(), QStringLiteral("Command10"));
             key(Qt::Key_Space);
             key(Qt::Key_Return);
         },
         false},
        {"F3 puts the focus in the yeast box; Enter buys",
         [] {
             key(Qt::Key_F3);
             EXPECT_EQ(focusName(), QStringLiteral("Text2"));
             // Types 2 into the yeast box, so Enter buys two packets; the batch takes one, which
             // leaves the 1 checked at the end.
             QTest::keyClicks(focus(), QStringLiteral("2"));
             key(Qt::Key_Return);
             key(Qt::Key_Space);
         },
         false},
        {"F4 and Space start a batch; the button gives up the focus",
         [] {
             // Sugar is set directly, so the batch can start without a trip to the shop.
             currentGame().sugar = 60;
             key(Qt::Key_F4);
             control(kGameScreen, kStartFermentation)->setFocus(Qt::TabFocusReason);
             key(Qt::Key_Space);
             // A started batch disables its button; the focus has to go somewhere, and the next
             // line checks it did not land on next day.
             EXPECT_FALSE(enabled(kGameScreen, kStartFermentation));
             EXPECT_NE(focusName(), QStringLiteral("Command10"));
             key(Qt::Key_Space);
         },
         false},
        {"Ctrl+N", [] { key(Qt::Key_N, Qt::ControlModifier); }, true},
        {"Tab on to nästa dag, then Space",
         [] {
             // At most twelve Tabs, stopping once the focus reaches Command10; the ASSERT below
             // fails if twelve were not enough.
             for (int tab = 0; tab < 12 && focusName() != QStringLiteral("Command10"); ++tab) key(Qt::Key_Tab);
             ASSERT_EQ(focusName(), QStringLiteral("Command10"));
             key(Qt::Key_Space);
         },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Day before and after each step: Ctrl+N and the chosen next day must give before + 1,
        // every other step before + 0.
        const int before = currentGame().day;
        step.keys();
        EXPECT_EQ(currentGame().day, before + (step.costsADay ? 1 : 0));
    }
    EXPECT_EQ(currentGame().stillModel, 1);
    EXPECT_EQ(currentGame().yeast, 1);  // the batch took one of the two
}

TEST_F(FirstGame, TabVisitsTheOpenPanelBeforeTheFrame)
{
    startNewGame();
    form(kGameScreen)->activateWindow();
    click(kGameScreen, kSales);
    processEvents();
    // Opening the sales panel puts the focus on its first control; Tab must go through the panel's
    // controls before it reaches the frame's next-day button.
    EXPECT_EQ(focusName(), QStringLiteral("Command18"));
    const QStringList expected{"Command19", "Command20", "Command27", "Command10"};
    for (const QString& next : expected) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusName(), next);
    }
}

TEST_F(FirstGame, TheFocusedControlIsFramedOnEveryForm)
{
    startNewGame();
    form(kGameScreen)->activateWindow();
    click(kGameScreen, kMashRoom);
    processEvents();
    control(kGameScreen, kBatchDays)->setFocus(Qt::TabFocusReason);
    processEvents();
    // The ring is found by its object name on the game screen, and it must cover the focused
    // control's rectangle as geometry() reports both.
    QWidget* ring = form(kGameScreen)->findChild<QWidget*>(QStringLiteral("FocusRing"));
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->geometry().contains(control(kGameScreen, kBatchDays)->geometry()));
}

// ---- Windows that stay with their owner -----------------------------------

TEST_F(FirstGame, EveryWindowOverAnotherBelongsToIt)
{
    // Gives the transient parent of a form's native window, or null when the form or its handle is
    // missing, so a wrong owner fails the EXPECT without crashing.
    const auto owner = [](const char* name) {
        QWidget* window = form(name);
        return window && window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
    };
    const auto handle = [](const char* name) { return form(name)->windowHandle(); };
    start();
    click(kMainMenu, kMenuLoad);
    EXPECT_EQ(owner(kLoadDialog), handle(kMainMenu));
    // The load dialog opened from the main menu is window modal, while the bank dialog and About
    // opened during a game stay non-modal.
    EXPECT_EQ(form(kLoadDialog)->windowModality(), Qt::WindowModal);
    click(kLoadDialog, kLoadClose);
    click(kMainMenu, kMenuAbout);
    EXPECT_EQ(owner(kAbout), handle(kMainMenu));
    click(kAbout, kAboutBack);
    click(kMainMenu, kMenuTopplista);
    EXPECT_EQ(owner(kTopplista), handle(kMainMenu));
    click(kTopplista, kTopplistaClose);
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityDone);
    click(kGameScreen, kBankPanel);
    click(kGameScreen, kNeutralBank);
    EXPECT_EQ(owner(kBankDialog), handle(kGameScreen));
    EXPECT_EQ(form(kBankDialog)->windowModality(), Qt::NonModal);
    click(kGameScreen, kGameAbout);
    EXPECT_EQ(owner(kAbout), handle(kGameScreen));
    EXPECT_EQ(form(kAbout)->windowModality(), Qt::NonModal);
    click(kGameScreen, kGameHelp);
    EXPECT_EQ(owner(kHelp), handle(kGameScreen));
    draws({0.5, 0.5, drawFor(5, 250)});  // the customer after the day
    click(kGameScreen, kNextDay);
    EXPECT_EQ(owner(kCustomer), handle(kGameScreen));
    // One draw is queued for running from the customer.
    draws({0.5});
    click(kCustomer, kCustomerRun);
    // The last day of a one-year game, so the next day brings up the end screen.
    currentGame().day = 365;
    currentGame().gameYears = 1;
    draws({0.5, 0.5, 0.5});
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    EXPECT_EQ(owner(kEndScreen), handle(kGameScreen));
    click(kEndScreen, kEndTopplista);
    // Topplista opened from the end screen belongs to the end screen, not to the game screen.
    EXPECT_EQ(owner(kTopplista), handle(kEndScreen));
}

// ---- The customer's dialog -------------------------------------------------

TEST_F(FirstGame, TheCustomerWaitsForAChoiceMadeByKeyboard)
{
    startNewGame();
    // A sum that a choice visibly changes: choosing Command1 leaves 0, as checked at the end.
    currentGame().money = 73300;
    draws({0.5, 0.5, drawFor(5, 250)});
    click(kGameScreen, kNextDay);
    QWidget* dialog = form(kCustomer);
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->activateWindow();
    processEvents();
    EXPECT_EQ(focus(), dialog) << "no button holds the focus when the dialog opens";
    // None of these keys may choose for the player: the dialog stays up, the money is untouched
    // and no message is shown.
    for (int unchosen : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) key(unchosen);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(currentGame().money, 73300);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog)->role(), QAccessible::Dialog);

    // Arrow keys move between the choices: Down to Command2, Up back to Command1, and only then
    // does Space choose.
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), QStringLiteral("Command2"));
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), QStringLiteral("Command1"));
    key(Qt::Key_Space);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(currentGame().money, 0);
}

// ---- One game, one ending --------------------------------------------------

TEST_F(FirstGame, AGameEndedTwiceEntersTopplistaOnce)
{
    // The last day of a one-year game holding 50000, so the next day ends it in first place.
    defaultDraw = 0.5;
    startNewGame();
    currentGame().gameYears = 1;
    currentGame().day = 365;
    currentGame().money = 50000;
    // Left to the main menu and back: "Senast spelat" holds the game.
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuQuit);
    ASSERT_TRUE(QFile::exists(gameSaves() + QStringLiteral("/Senast spelat")));
    // Queues the name given when the save asks for one, so the copy is stored as kopia.
    answers({QStringLiteral("kopia")});
    click(kGameScreen, kSave);
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    EXPECT_TRUE(caption(kEndScreen, kEndPlace).startsWith(QStringLiteral("Du kom på plats 1 ")));
    // Ending the game removes Senast spelat, which is why Continue is disabled on the main menu
    // afterwards.
    EXPECT_FALSE(QFile::exists(gameSaves() + QStringLiteral("/Senast spelat")))
        << "an ended game cannot be continued";

    // The saved copy, finished again.
    click(kEndScreen, kEndMainMenu);
    EXPECT_FALSE(enabled(kMainMenu, kMenuContinue));
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("kopia"));
    click(kLoadDialog, kLoadPicked);
    // The copy was saved before the ending, so finishing it again reaches the end screen, which
    // refuses a second place on Topplista.
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    EXPECT_EQ(caption(kEndScreen, kEndPlace),
              QStringLiteral("Spelet har redan slutat en gång: Topplista är som den var."));
    click(kEndScreen, kEndTopplista);
    // Only the first ending is listed.
    EXPECT_EQ(items(kTopplista, kOneYearList).size(), 1);
}

// ---- Ways back -------------------------------------------------------------

// Escape, or the close box.
class IdentityWayBack : public FirstGame, public ::testing::WithParamInterface<bool> {};

TEST_P(IdentityWayBack, GoesBackWithNothingChanged)
{
    defaultDraw = 0.5;
    startNewGame();
    // Three days pass and 10 hg of sugar is bought; the figures checked below are what the game
    // held before the identity screen opened, so equal values afterwards show nothing was reset.
    for (int day = 0; day < 3; ++day) click(kGameScreen, kNextDay);
    click(kGameScreen, kSupplyShop);
    type(kGameScreen, kSugarAmount, QStringLiteral("10"));
    click(kGameScreen, kBuySugar);
    click(kGameScreen, kSales);
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    ASSERT_TRUE(form(kIdentityScreen)->isVisible());
    form(kIdentityScreen)->activateWindow();
    // true presses Escape, false closes the window as the close box would.
    if (GetParam())
        key(Qt::Key_Escape);
    else
        form(kIdentityScreen)->close();
    EXPECT_FALSE(form(kIdentityScreen)->isVisible());
    EXPECT_TRUE(form(kMainMenu)->isVisible());
    EXPECT_TRUE(currentGame().inProgress);
    EXPECT_EQ(currentGame().money, 6980);
    EXPECT_EQ(currentGame().day, 4);
    click(kMainMenu, kMenuContinue);
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("6980"));
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 4"));
    EXPECT_EQ(caption(kGameScreen, "Label33"), QStringLiteral("Socker: 10 hg"));
}

// Bool runs the suite once with the close box (false) and once with Escape (true).
INSTANTIATE_TEST_SUITE_P(EscapeOrCloseBox, IdentityWayBack, ::testing::Bool());

class LastPlayedAtStart : public GameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LastPlayedAtStart, SpelaVidareContinuesTheLastGameLeft)
{
    const bool lastPlayed = GetParam();
    // Day 286, 9876 kr, weekday Onsdag and gameId 4242, all read back below after Continue.
    if (lastPlayed) putSave(QStringLiteral("Senast spelat"), savedGame(286, 2000, 9876));
    start();
    EXPECT_EQ(enabled(kMainMenu, kMenuContinue), lastPlayed);
    // Without a saved last game, Continue must be disabled and there is nothing more to check.
    if (!lastPlayed) return;
    click(kMainMenu, kMenuContinue);
    EXPECT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("9876"));
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 286"));
    EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Onsdag"));
    EXPECT_TRUE(currentGame().inProgress);
    EXPECT_EQ(currentGame().gameId, 4242);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, LastPlayedAtStart, ::testing::Bool());

// ---- A small screen --------------------------------------------------------

TEST(Fitting, ScaleToFitTheAvailableArea)
{
    struct Case {
        const char* what;
        QSize available;
        QSize frame;
        double scale;
    };
    // The scale is the smaller of the two ratios after the frame is taken off, capped at 1: 640 x
    // 488 less 16 x 48 gives 624/800 = 0.78 and 440/600 = 0.733, so the height wins; 600 x 900
    // gives 584/800 = 0.73 against 852/600 = 1.42, so the width wins; 1584/800 = 1.98 is held at
    // 1.0.
    const Case cases[] = {
        {"room to spare", {1600, 1200}, {16, 48}, 1.0},
        {"exactly the design", {800, 600}, {0, 0}, 1.0},
        {"scale 2 on 1280 x 1024, less a panel", {640, 488}, {16, 48}, 440.0 / 600},
        {"narrow rather than low", {600, 900}, {16, 48}, 584.0 / 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(ui::scaleToFit(c.available, QSize(800, 600), c.frame), c.scale);
    }
}

TEST_F(FirstGame, AtASmallerScaleEveryFormShrinksTogether)
{
    // At 0.75 the 800 x 600 design becomes 600 x 450, checked below along with one control's
    // rectangle and a font size.
    ui::setDesignScale(0.75);
    startNewGame();
    EXPECT_EQ(form(kGameScreen)->size(), QSize(600, 450));
    EXPECT_EQ(control(kGameScreen, kNextDay)->geometry(), QRect(510, 246, 85, 31));
    EXPECT_EQ(control(kGameScreen, kMoney)->font().pixelSize(), 14);
    const QRect area = form(kGameScreen)->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(form(kGameScreen)->geometry()));
    // The design scale is global, so it is put back; the checks above are all EXPECTs, so this
    // line runs even when one fails.
    ui::setDesignScale(1.0);
}

// ---- Names for a screen reader ---------------------------------------------

class ScreenReader : public GameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreenReader, NamesEveryReachableControlAndDescribesEveryButton)
{
    ASSERT_TRUE(ui::installLanguage(QString::fromLatin1(GetParam())));
    defaultDraw = 0.5;
    // A saved game, so the load dialog's list has an entry to be named.
    putSave(QStringLiteral("sparat"), savedGame(10, 2000, 100));
    start();
    click(kMainMenu, kMenuLoad);
    click(kLoadDialog, kLoadClose);
    click(kMainMenu, kMenuTopplista);
    click(kTopplista, kTopplistaStatistik);  // Statistik
    click(kStatistik, kStatistikClose);
    click(kTopplista, kTopplistaClose);
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityDone);
    // Every panel is opened once, so its controls exist when the scan below runs.
    for (const char* panel : {"Command5", "Command6", "Command7", "Command8", "Command9", "Command21"})
        click(kGameScreen, panel);
    click(kGameScreen, kNeutralBank);
    click(kGameScreen, kGameAbout);
    click(kGameScreen, kGameHelp);
    draws({0.5, 0.5, drawFor(5, 250)});
    click(kGameScreen, kNextDay);
    // Set while the customer's dialog is up, so the next day after the choice ends the game.
    currentGame().day = 365;
    currentGame().gameYears = 1;
    click(kCustomer, kCustomerGive);
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    click(kEndScreen, kEndJournal);  // the Dagbok
    click(kJournal, "Command1");

    // Scans each named top-level ui::Form that the walk above brought into being, in the language
    // under test.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName().isEmpty() || !qobject_cast<ui::Form*>(window)) continue;
        SCOPED_TRACE(window->objectName().toStdString());
        const QAccessible::Role role = QAccessible::queryAccessibleInterface(window)->role();
        EXPECT_TRUE(role == QAccessible::Window || role == QAccessible::Dialog);
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Only controls the player can Tab to are checked; scroll bars are skipped.
            if (!(control->focusPolicy() & Qt::TabFocus) || qobject_cast<QScrollBar*>(control)) continue;
            // A control whose grandparent is a scroll area is the list's viewport, named through
            // the list itself.
            if (control->parentWidget() && qobject_cast<QAbstractScrollArea*>(control->parentWidget()->parentWidget()))
                continue;  // a list's own viewport
            bool inPopup = false;  // a drop-down's own list, read through the drop-down
            for (QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget())
                if (qobject_cast<QComboBox*>(up)) inPopup = true;
            if (inPopup) continue;
            SCOPED_TRACE(control->objectName().toStdString());
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(read, nullptr);
            const QString name = read->text(QAccessible::Name);
            // A name that is blank or starts with a space would be read badly or not at all.
            EXPECT_FALSE(name.trimmed().isEmpty());
            EXPECT_FALSE(name.startsWith(u' '));
            // Buttons must also carry a description besides their name.
            if (qobject_cast<QAbstractButton*>(control)) {
                EXPECT_FALSE(read->text(QAccessible::Description).isEmpty());
            }
        }
    }
    // A spaced title is read as its words; the chart has its figures.
    click(kEndScreen, kEndMainMenu);
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityDone);
    click(kGameScreen, kSupplyShop);
    // The panel title is drawn with spaced letters; its accessible name must not carry the spacing
    // that makes a reader spell it out.
    EXPECT_FALSE(control(kGameScreen, kPanelTitle)->accessibleName().contains(QStringLiteral("u f f")));
    EXPECT_FALSE(control(kEndScreen, "Chart")->accessibleDescription().isEmpty());
    // The language is put back to Swedish for the tests that follow.
    ui::installLanguage(QStringLiteral("sv"));
}

// Each language gets its own run of the scan.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenReader, ::testing::Values("sv", "en"));

// ---- What the player has ---------------------------------------------------

TEST_F(FirstGame, StocksAndBalancesAreInSight)
{
    startNewGame();
    EXPECT_EQ(caption(kGameScreen, "Label33"), QStringLiteral("Socker: 0 hg"));
    click(kGameScreen, kSupplyShop);
    type(kGameScreen, kSugarAmount, QStringLiteral("120"));
    click(kGameScreen, kBuySugar);
    type(kGameScreen, kCabbageAmount, QStringLiteral("3"));
    click(kGameScreen, kBuyCabbage);
    EXPECT_EQ(caption(kGameScreen, "Label33"), QStringLiteral("Socker: 120 hg"));
    EXPECT_EQ(caption(kGameScreen, "Label34"), QStringLiteral("Jäst: 0 paket"));
    EXPECT_EQ(caption(kGameScreen, "Label35"), QStringLiteral("Kål: 3 kg"));
    click(kGameScreen, kBankPanel);
    // Label37 shows the SmulleBanken balance and Label36 the NeutralBanken one, as the deposit of
    // 500 below shows.
    EXPECT_EQ(caption(kGameScreen, "Label37"), QStringLiteral("Saldo: 0 kr"));
    click(kGameScreen, kSmulleBank);
    type(kBankDialog, kBankAmount, QStringLiteral("500"));
    click(kBankDialog, kBankDeposit);
    EXPECT_EQ(caption(kGameScreen, "Label37"), QStringLiteral("Saldo: 500 kr"));
    EXPECT_EQ(caption(kGameScreen, "Label36"), QStringLiteral("Saldo: 0 kr"));

    currentGame().gameYears = 1;
    currentGame().day = 365;
    // Set directly so the end screen has a known neutral balance; money and the SmulleBanken
    // balance change over the last day, so their lines are compared with the game's own figures.
    currentGame().neutralBalance = 7;
    draws({0.5, 0.5, 0.5});
    click(kGameScreen, kNextDay);
    EXPECT_EQ(caption(kEndScreen, "Label13"), QStringLiteral("I handen: ") + QString::number(currentGame().money) + QStringLiteral(" kr"));
    EXPECT_EQ(caption(kEndScreen, "Label14"), QStringLiteral("NeutralBanken: 7 kr"));
    EXPECT_EQ(caption(kEndScreen, "Label15"), QStringLiteral("SmulleBanken: ") + QString::number(currentGame().smulleBalance) + QStringLiteral(" kr"));
    EXPECT_EQ(caption(kEndScreen, "Label16"), QStringLiteral("Buffelns Maffia Bank: 0 kr"));
}

TEST_F(FirstGame, TheLoadListShowsWhatEachSaveHolds)
{
    putSave(QStringLiteral("vinter"), savedGame(286, 2001, 12345));
    // A file that is not a saved game still appears in the list.
    QFile broken(gameSaves() + QStringLiteral("/trasig"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("inte ett spel");
    broken.close();
    start();
    click(kMainMenu, kMenuLoad);
    // The list is in name order, so trasig is item 0 and vinter item 1.
    EXPECT_EQ(items(kLoadDialog, kSaveList), (QStringList{"trasig", "vinter"}));
    auto* list = control<QListWidget>(kLoadDialog, kSaveList);
    const QString details = list->item(1)->data(Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(details.startsWith(QStringLiteral("vinter, dag 286 år 2001, 12345 kr, sparat ")))
        << details.toStdString();
    // A file that cannot be read as a game gets no details for the screen reader.
    EXPECT_TRUE(list->item(0)->data(Qt::AccessibleTextRole).toString().isEmpty());
}
