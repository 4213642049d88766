// Playing from the keyboard: Enter in a box presses its button, Escape
// closes the small windows, keys for the day, the panels and the help, Tab
// in reading order, and no focus handed to "nästa dag" by surprise.
#include "support/controls.h"
#include "support/harness.h"

#include "rules/game.h"
#include "player_files/save_file.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTest>

using namespace screen;

namespace {

// A saved game, as the game writes it.
QByteArray fridayGame()
{
    // Money 4444 is the value the load cases check afterwards, so a match proves that this file,
    // and not a fresh game, was loaded.
    player_files::saves::SaveRecord r;
    r.identity = 4;
    r.playerName = QStringLiteral("Slukaren");
    r.money = 4444;
    r.stillBrowse = 1;
    r.day = 100;
    r.year = 2001;
    r.savedWeekday = QStringLiteral("Fredag");
    return *player_files::saves::writeSaveFile(r);
}

}  // namespace

// Re-exports GameTest's protected helpers as public so that the table lambdas, which receive only
// a Keyboard&, can start games, queue answers and plant saves.
class Keyboard : public GameTest {
public:
    using GameTest::answers;
    using GameTest::putSave;
    using GameTest::start;
    using GameTest::startNewGame;
    // Presses the key where the focus is in the form, as a player would
    // with that window in front.
    static void press(const char* formName, const char* focus, int key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The window is activated and events are processed before focusing, because setFocus on a
        // widget in an inactive window does not give it keyboard focus, and the key would then go
        // elsewhere.
        QWidget* window = form(formName);
        ASSERT_NE(window, nullptr) << formName;
        window->activateWindow();
        processEvents();
        // A null focus name sends the key to the window itself, which is how window-wide shortcuts
        // such as F1 or Escape on About are tested.
        QWidget* target = focus ? control(formName, focus) : window;
        ASSERT_NE(target, nullptr) << formName << "." << focus;
        target->setFocus(Qt::OtherFocusReason);
        // The key is stored as int in the case table and cast back here; processEvents afterwards
        // lets queued slots and window changes finish before the caller checks the result.
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        processEvents();
    }
    // 0.5 is the draw the journal tests use for a day with no bank event and no customer, so days
    // pass without surprises.
    void quietDays() { defaultDraw = 0.5; }
};

TEST_F(Keyboard, KeysDoWhatTheirButtonsDo)
{
    // One row per key: before builds the state, the key is sent to form.focus with modifiers, and
    // happened is checked right after.
    struct Case {
        const char* what;
        std::function<void(Keyboard&)> before;
        const char* form;
        const char* focus;  // nullptr: the window itself
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> happened;
    };
    // Starts a game, opens the supply shop and types the amount into the named box; an empty
    // amount leaves the box empty for the letter case.
    auto shop = [](Keyboard& t, const char* box, const char* amount) {
        t.startNewGame();
        click(kGameScreen, kSupplyShop);
        type(kGameScreen, box, QString::fromLatin1(amount));
    };
    // Typing 100 before the key means Enter deposits it: from the starting 7000 kr this leaves
    // 6900 in hand and 100 in the bank.
    auto bank = [](Keyboard& t) {
        t.startNewGame();
        click(kGameScreen, kBankPanel);
        click(kGameScreen, kNeutralBank);
        type(kBankDialog, kBankAmount, QStringLiteral("100"));
    };
    // Row 0 is selected so Enter has a picked save to load and Escape has a real selection to
    // ignore.
    auto loadList = [](Keyboard& t) {
        t.putSave(QStringLiteral("fil"), fridayGame());
        t.start();
        click(kMainMenu, kMenuLoad);
        auto* list = control<QListWidget>(kLoadDialog, kSaveList);
        list->setCurrentRow(0);
    };
    // Returns a predicate, with the form name captured by value, that is checked only after the
    // key was pressed.
    auto hidden = [](const char* name) { return [name] { return !form(name)->isVisible(); }; };
    // The expected title is decoded from UTF-8 because the letter-spaced captions contain å, ä and
    // ö.
    auto title = [](const char* text) {
        return [text] { return caption(kGameScreen, kPanelTitle) == QString::fromUtf8(text); };
    };
    auto onGameScreen = [](Keyboard& t) { t.startNewGame(); };
    const Qt::KeyboardModifiers none = Qt::NoModifier;

    // In the first row 60 hg cost 120 kr (7000 − 6880), the same 2 kr per hg as the journal test's
    // 50 hg for 100 kr.
    const Case cases[] = {
        {"Enter in the sugar box buys sugar", [&](Keyboard& t) { shop(t, "Text1", "60"); }, kGameScreen, kSugarAmount,
         Qt::Key_Return, none, [] { return currentGame().sugar == 60 && currentGame().money == 6880; }},
        {"Enter in the yeast box buys yeast", [&](Keyboard& t) { shop(t, "Text2", "2"); }, kGameScreen, kYeastAmount,
         Qt::Key_Enter, none, [] { return currentGame().yeast == 2; }},
        {"Enter in the cabbage box buys cabbage", [&](Keyboard& t) { shop(t, "Text3", "3"); }, kGameScreen, kCabbageAmount,
         Qt::Key_Return, none, [] { return currentGame().cabbage == 3; }},
        {"Enter in the bank's box deposits", bank, kBankDialog, kBankAmount, Qt::Key_Return, none,
         [] { return currentGame().neutralBalance == 100 && currentGame().money == 6900; }},
        {"Escape in the bank is Avbryt", bank, kBankDialog, kBankAmount, Qt::Key_Escape, none,
         [] { return !form(kBankDialog)->isVisible() && currentGame().neutralBalance == 0; }},
        {"Enter on a saved game loads it", loadList, kLoadDialog, kSaveList, Qt::Key_Return, none,
         [] { return currentGame().money == 4444 && form(kGameScreen)->isVisible() && !form(kLoadDialog)->isVisible(); }},
        {"Escape closes the load dialog", loadList, kLoadDialog, kSaveList, Qt::Key_Escape, none, hidden(kLoadDialog)},
        {"Escape closes About",
         [](Keyboard& t) { t.start(); click(kMainMenu, kMenuAbout); }, kAbout, nullptr, Qt::Key_Escape, none,
         hidden(kAbout)},
        {"Escape closes Topplista",
         [](Keyboard& t) { t.start(); click(kMainMenu, kMenuTopplista); }, kTopplista, nullptr, Qt::Key_Escape, none,
         hidden(kTopplista)},
        {"F1 on the main menu opens the help", [](Keyboard& t) { t.start(); }, kMainMenu, nullptr, Qt::Key_F1, none,
         [] { return form(kHelp) && form(kHelp)->isVisible(); }},
        {"F1 in the bank opens the help", bank, kBankDialog, kBankAmount, Qt::Key_F1, none,
         [] { return form(kHelp) && form(kHelp)->isVisible(); }},
        {"Escape closes the help",
         [](Keyboard& t) { t.startNewGame(); click(kGameScreen, kGameHelp); }, kHelp, nullptr, Qt::Key_Escape, none,
         hidden(kHelp)},
        {"Ctrl+N is the next day, even from a box",
         [&](Keyboard& t) { shop(t, "Text1", "5"); t.quietDays(); }, kGameScreen, kSugarAmount, Qt::Key_N, Qt::ControlModifier,
         [] { return currentGame().day == 2 && caption(kGameScreen, kSugarAmount) == QStringLiteral("5"); }},
        {"N typed in a box is only a letter",
         [&](Keyboard& t) { shop(t, "Text1", ""); }, kGameScreen, kSugarAmount, Qt::Key_N, none,
         [] { return currentGame().day == 1 && caption(kGameScreen, kSugarAmount) == QStringLiteral("n"); }},
        {"Ctrl+S saves", [](Keyboard& t) { t.startNewGame(); t.answers({QStringLiteral("snabb")}); }, kGameScreen, nullptr,
         Qt::Key_S, Qt::ControlModifier, [this] { return QFile::exists(gameSaves() + QStringLiteral("/snabb")); }},
        {"F2 opens the still shop", onGameScreen, kGameScreen, nullptr, Qt::Key_F2, none, title("R o s t p a n n a n")},
        {"F3 opens the supply shop", onGameScreen, kGameScreen, nullptr, Qt::Key_F3, none, title("B u f f e l n s  A f f är")},
        {"F4 opens the mash room", onGameScreen, kGameScreen, nullptr, Qt::Key_F4, none, title("M ä s k  R u m m e t")},
        {"F5 opens the distilling panel", onGameScreen, kGameScreen, nullptr, Qt::Key_F5, none,
         title("D u  h a r  i n g e n  b r ä n n a r e ! !")},
        {"F6 opens the sales panel", onGameScreen, kGameScreen, nullptr, Qt::Key_F6, none, title("S ä l j a  s p r i t")},
        {"F7 opens the bank panel", onGameScreen, kGameScreen, nullptr, Qt::Key_F7, none, title("B a n k e n")},
    };
    // Every row shares one process, so state is reset by hand around each case rather than by a
    // new fixture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case in a fresh run of its own would need its own process:
        // a fresh game and closed windows are enough.
        for (const char* window : {kBankDialog, kLoadDialog, kAbout, kTopplista, kHelp})
            if (QWidget* w = form(window)) w->hide();
        // The setup runs after the small windows are hidden, so a window left open by the previous
        // row cannot take the key.
        c.before(*this);
        press(c.form, c.focus, c.key, c.modifiers);
        EXPECT_TRUE(c.happened());
        // Clears the quiet draw set by the Ctrl+N row so later rows use their own draws or none.
        defaultDraw.reset();
        // Hiding the game screen lets the next row's startNewGame bring it up fresh, without a
        // stale panel.
        if (form(kGameScreen)) form(kGameScreen)->hide();
    }
}

TEST_F(Keyboard, TheNextDayKeyWaitsWhileTheCustomerHoldsTheScreen)
{
    startNewGame();
    // The first two draws are quiet; the third brings a customer, which disables the game screen
    // until it is answered.
    draws({0.5, 0.5, drawFor(5, 250)});
    click(kGameScreen, kNextDay);
    ASSERT_FALSE(form(kGameScreen)->isEnabled());
    // Ctrl+N is sent while the screen is disabled, and the day must still be 2, the day the click
    // already moved to.
    press(kGameScreen, nullptr, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(currentGame().day, 2);
}

TEST_F(Keyboard, ADoubleClickOnASavedGameLoadsIt)
{
    putSave(QStringLiteral("fil"), fridayGame());
    start();
    click(kMainMenu, kMenuLoad);
    auto* list = control<QListWidget>(kLoadDialog, kSaveList);
    ASSERT_EQ(list->count(), 1);
    form(kLoadDialog)->activateWindow();
    processEvents();
    // The item's own rectangle, in viewport coordinates, is used so both clicks land on the saved
    // game and not on empty list space.
    const QRect where = list->visualItemRect(list->item(0));
    // A double click: a first click, then the second delivered as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, where.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, where.center());
    processEvents();
    EXPECT_EQ(currentGame().money, 4444);
    EXPECT_TRUE(form(kGameScreen)->isVisible());
}

TEST_F(Keyboard, ADisabledOrHiddenButtonNeverHandsItsFocusToTheNextDay)
{
    struct Case {
        const char* what;
        std::function<void(Keyboard&)> act;  // leaves the focused control disabled or hidden
    };
    const Case cases[] = {
        {"Starta jäsning after a start",
         [](Keyboard&) {
             // Enough sugar and yeast for one batch: starting it lists a 20-liter batch and
             // disables the button that held the focus.
             currentGame().sugar = 60;
             currentGame().yeast = 1;
             click(kGameScreen, kMashRoom);
             ASSERT_TRUE(enabled(kGameScreen, kStartFermentation));
             press(kGameScreen, kStartFermentation, Qt::Key_Space);
             ASSERT_EQ(items(kGameScreen, kBatchLiters), QStringList{QStringLiteral("20")});
             ASSERT_FALSE(enabled(kGameScreen, kStartFermentation));
         }},
        {"a box of the supply shop when another panel opens",
         [](Keyboard&) {
             click(kGameScreen, kSupplyShop);
             // F4 opens the mash room while the cabbage box has the focus, which hides that box
             // under the new panel.
             press(kGameScreen, kCabbageAmount, Qt::Key_F4);
             ASSERT_FALSE(visible(kGameScreen, kCabbageAmount));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startNewGame();
        c.act(*this);
        // The focus may have gone to nothing at all, which is allowed; it just must not be "nästa
        // dag".
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, control(kGameScreen, kNextDay));
        // Space where the focus now is costs no day.
        if (focus) QTest::keyClick(focus, Qt::Key_Space);
        processEvents();
        EXPECT_EQ(currentGame().day, 1);
    }
}

TEST_F(Keyboard, TabFollowsReadingOrder)
{
    struct Case {
        const char* what;
        std::function<void(Keyboard&)> open;
        const char* form;
        QStringList order;  // from the first, one Tab each
    };
    const Case cases[] = {
        {"the main menu's two rows", [](Keyboard& t) { t.start(); }, kMainMenu,
         {"Command3", "Command4", "Command7", "Command1", "Command2", "Command6", "Command3"}},
        {"the supply shop, box then button, row by row",
         [](Keyboard& t) { t.startNewGame(); click(kGameScreen, kSupplyShop); }, kGameScreen,
         {"Text2", "Command14", "Text1", "Command13", "Text3", "Command15", "Command27", "Command10", "Command5"}},
        {"the bank dialog, money in hand and in the bank",
         [](Keyboard& t) {
             t.startNewGame();
             currentGame().smulleBalance = 500;
             click(kGameScreen, kBankPanel);
             click(kGameScreen, kSmulleBank);
         },
         kBankDialog, {"Text1", "Command1", "Command4", "Command5", "Command3", "Command2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open(*this);
        QWidget* window = form(c.form);
        window->activateWindow();
        processEvents();
        // Focus is given with TabFocusReason, as if Tab had arrived there, and each later Tab goes
        // to whatever holds the focus then.
        control(c.form, c.order.first().toLatin1().constData())->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 1; i < c.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.order[i]) << "after " << i << " Tab";
        }
    }
}

// The button Tab reaches shows its focus frame on screen (a button given
// the focus otherwise is not painted again: it looks as it did).
TEST_F(Keyboard, TheButtonTabReachesShowsItsFocusOnScreen)
{
    start();
    QWidget* menu = form(kMainMenu);
    menu->activateWindow();
    processEvents();
    // Grabs the window's real pixels and crops them to the button, so the check sees what was
    // painted rather than the widget's state.
    const auto onScreen = [menu](const char* name) {
        QWidget* button = control(kMainMenu, name);
        return menu->screen()->grabWindow(menu->winId()).copy(button->geometry()).toImage();
    };
    // Load's look is captured before it has the focus; the focus is then put on "Nytt spel" by
    // mouse reason, so only Tab moves it to Load.
    const QImage before = onScreen("Command4");
    control(kMainMenu, kMenuNewGame)->setFocus(Qt::MouseFocusReason);
    processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), control(kMainMenu, kMenuLoad));
    // The pixels must differ once Tab has reached the button; if no repaint happened they would be
    // identical.
    EXPECT_FALSE(onScreen("Command4") == before);
}

TEST_F(Keyboard, NoCaptionGainsAnAmpersand)
{
    startNewGame();
    click(kGameScreen, kBankPanel);
    click(kGameScreen, kNeutralBank);
    click(kGameScreen, kGameHelp);
    // The bank dialog and the help are opened first so their buttons are among the top-level
    // windows checked.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QPushButton* button : window->findChildren<QPushButton*>())
            EXPECT_FALSE(button->text().contains(u'&')) << button->text().toStdString();
}

// A sale takes a day: afterwards the keyboard is on the screen itself, so
// a second Space (the key that closed the sale's message) sells nothing and
// costs no second day. Tab goes on from there to the panel's buttons.
TEST_F(Keyboard, NoStrayKeyAfterASaleCostsASecondDay)
{
    startNewGame();
    quietDays();
    click(kGameScreen, kSales);  // the sales panel
    for (const char* sale : {"Command18", "Command19"}) {
        SCOPED_TRACE(sale);
        // Liquor and dealers are set again before each sale, so the second sale has goods and
        // dealers too.
        currentGame().liquor = 40;
        currentGame().dealers = 2;
        const int day = currentGame().day;
        press(kGameScreen, sale, Qt::Key_Space);
        EXPECT_EQ(currentGame().day, day + 1);
        QWidget* focused = form(kGameScreen)->focusWidget();
        // After the sale the focus may be nowhere or on the screen itself, but not on any sale
        // button, so stray keys have nothing to press.
        EXPECT_TRUE(focused == nullptr || focused == form(kGameScreen)) << focused->objectName().toStdString();
        // Space and Return are sent to the screen itself; the day count must not move past the one
        // day the sale cost.
        QTest::keyClick(form(kGameScreen), Qt::Key_Space);
        QTest::keyClick(form(kGameScreen), Qt::Key_Return);
        processEvents();
        EXPECT_EQ(currentGame().day, day + 1);
    }
}

// "Nästa" in the still shop: what a screen reader reads of the title is
// the model now on show.
TEST_F(Keyboard, TheStillShopsTitleIsReadAsTheModelOnShow)
{
    startNewGame();
    click(kGameScreen, kStillShop);
    const QString before = control<QLabel>(kGameScreen, kPanelTitle)->accessibleName();
    click(kGameScreen, kNextStill);  // "Nästa"
    const QLabel* title = control<QLabel>(kGameScreen, kPanelTitle);
    EXPECT_NE(title->accessibleName(), before);
    // The title is letter-spaced, so spaces are removed from both strings and case is ignored
    // before the screen-reader name is looked for in the shown text.
    EXPECT_TRUE(title->text().remove(u' ').contains(title->accessibleName().remove(u' '), Qt::CaseInsensitive))
        << title->text().toStdString() << " / " << title->accessibleName().toStdString();
}

// The end screen takes the keyboard on "Topplista", whatever the game; its
// "Huvudmeny" leaves the keyboard on "Nytt spel".
TEST_F(Keyboard, TheEndScreenAndTheMainMenuAfterItHaveOneSafeFocus)
{
    startNewGame();
    quietDays();
    // Day 365 of 2004 is the last day of a five-year game begun in 2000, so one more day opens the
    // end screen.
    currentGame().day = 365;
    currentGame().year = 2004;
    click(kGameScreen, kNextDay);
    ASSERT_TRUE(form(kEndScreen)->isVisible());
    form(kEndScreen)->activateWindow();
    processEvents();
    ASSERT_NE(form(kEndScreen)->focusWidget(), nullptr);
    EXPECT_EQ(form(kEndScreen)->focusWidget()->objectName(), QStringLiteral("Command2"));
    // The window's foot leaves room for the focus frame under the buttons.
    const QWidget* topplista = control(kEndScreen, kEndTopplista);
    // At least 6 pixels must lie between the bottom of the Topplista button and the window's lower
    // edge, room for its focus frame.
    EXPECT_GE(form(kEndScreen)->height() - topplista->geometry().bottom(), 6);

    // Pressing Space on "Huvudmeny" leaves the end screen for the main menu, where the focus must
    // land on Command3, "Nytt spel".
    press(kEndScreen, kEndMainMenu, Qt::Key_Space);  // "Huvudmeny"
    ASSERT_TRUE(form(kMainMenu)->isVisible());
    ASSERT_NE(form(kMainMenu)->focusWidget(), nullptr);
    EXPECT_EQ(form(kMainMenu)->focusWidget()->objectName(), QStringLiteral("Command3"));
}

// The load dialog's "Valt spel" shows the game picked in the list and takes
// no typing, which "Ladda Spel" would ignore.
TEST_F(Keyboard, TheLoadDialogsPickedGameBoxTakesNoTyping)
{
    putSave(QStringLiteral("ett"), fridayGame());
    start();
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("ett"));
    EXPECT_EQ(caption(kLoadDialog, kPickedSave), QStringLiteral("ett"));
    QWidget* box = control(kLoadDialog, kPickedSave);
    box->setFocus(Qt::OtherFocusReason);
    // The typing goes straight into the box, and the caption must still read the picked name
    // afterwards.
    QTest::keyClicks(box, QStringLiteral("annat"));
    processEvents();
    EXPECT_EQ(caption(kLoadDialog, kPickedSave), QStringLiteral("ett"));
}
