// Inställningar: the size, the language and the commands' keys, chosen in
// the settings window as a player does, applied at once, kept for the next
// start, and a settings file that cannot be trusted refused.
#include "support/controls.h"
#include "support/files.h"
#include "support/harness.h"

#include "ui/kit/units.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>

using namespace screen;

// Fixture with helpers that drive the settings window as a player would. Each helper asserts that
// the controls it needs exist, but a failed ASSERT inside one of these void helpers only returns
// from the helper, so the calling test goes on and may record further failures.
class Settings : public GameTest {
protected:
// Opens Inställningar from the main menu.
static void openSettings()
{
    auto* button = control<QPushButton>(kMainMenu, kMenuSettings);
    ASSERT_NE(button, nullptr);
    button->click();
    // Lets events posted by the click be handled before the window is looked up, so the window has
    // a chance to exist and be shown.
    processEvents();
    // The window must both exist and be visible; the null check comes first so isVisible is never
    // called on a missing window.
    ASSERT_NE(form(kSettings), nullptr);
    ASSERT_TRUE(form(kSettings)->isVisible());
}

// Clicks a radio button in the settings window by its object name, and names the option in the
// failure message. The tests check their effects right after this call, so a choice must take
// effect on the click itself, with no confirm step.
static void chooseOption(const char* option)
{
    auto* choice = control<QRadioButton>(kSettings, option);
    ASSERT_NE(choice, nullptr) << option;
    choice->click();
    processEvents();
}

// Presses a command's key button in the window, then the key, as a player does.
static void chooseKey(const char* chooser, int key, Qt::KeyboardModifiers modifiers)
{
    // Makes the settings window the active one before the key button is used, so the key arrives
    // as it would in a focused window.
    form(kSettings)->activateWindow();
    auto* button = control<QPushButton>(kSettings, chooser);
    ASSERT_NE(button, nullptr) << chooser;
    // The first click puts the key button in wait for a key. The button's caption names the
    // command's current key, as AKeyThatIsTakenOrNoCommandsIsRefused reads it.
    button->click();
    processEvents();
    // The key goes to that same button; the int is cast to the Qt::Key that keyClick takes.
    QTest::keyClick(button, Qt::Key(key), modifiers);
    processEvents();
}

// A key pressed on a window, as a player does.
static void pressOn(const char* formName, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Unlike chooseKey, the key goes to the window itself rather than to one control, so it
    // reaches whatever shortcut handling the window has, such as the commands' keys on the game
    // screen.
    QWidget* window = form(formName);
    ASSERT_NE(window, nullptr) << formName;
    window->activateWindow();
    // Activation is processed before the key, so the key reaches an active window.
    processEvents();
    QTest::keyClick(window, Qt::Key(key), modifiers);
    processEvents();
}
};

// ---- The settings kept for the next start ------------------------------------

// The second program of SettingsSurviveARestart: started by it, on a screen
// large enough for the game at 200 %.
TEST_F(Settings, SecondProgramReadsThem)
{
    // Runs only as the child process of SurviveARestart, which sets this variable to the folder it
    // wants read; in an ordinary run the test skips.
    if (qEnvironmentVariableIsEmpty("DRANKBARONEN_SETTINGS_RESTART")) GTEST_SKIP() << "started by SettingsSurviveARestart";
    // Pointing XDG_CONFIG_HOME at that folder before start() makes this program read the settings
    // that the parent program wrote.
    qputenv("XDG_CONFIG_HOME", qgetenv("DRANKBARONEN_SETTINGS_RESTART"));
    start();
    // The file written by the parent must read without any message.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    // English, from Option8 in the parent.
    EXPECT_EQ(caption(kMainMenu, kMenuNewGame), QStringLiteral("New game"));
    // Twice the size, and the pictures drawn from their sharp copies.
    EXPECT_EQ(form(kMainMenu)->size(), QSize(1598, 1122));
    // The main menu's background picture. A device pixel ratio of 2.0 means a double-resolution
    // pixmap is drawn at 200 %, not an enlarged one.
    auto* background = control<QLabel>(kMainMenu, "Image1");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->pixmap().devicePixelRatio(), 2.0);
    // The 1920 × 1500 screen described by the parent holds the whole 1598 × 1122 frame.
    EXPECT_TRUE(form(kMainMenu)->screen()->availableGeometry().contains(form(kMainMenu)->frameGeometry()));
    // The key chosen is the key.
    click(kMainMenu, kMenuNewGame);
    // A new game begins on day 1.
    click(kIdentityScreen, kIdentityDone);
    defaultDraw = 0.5;
    // Ctrl+N was the next-day key before the change; pressing it must leave the day at 1.
    pressOn(kGameScreen, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(currentGame().day, 1);
    // Ctrl+M, chosen in the parent, must move the day from 1 to 2.
    pressOn(kGameScreen, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(currentGame().day, 2);
}

TEST_F(Settings, SurviveARestart)
{
    start();
    openSettings();
    // The option names map to what the trailing comments say; the child checks both choices.
    chooseOption("Option5");  // 200 %
    chooseOption("Option8");  // English
    // Next day moves from the default Ctrl+N to Ctrl+M.
    chooseKey(kNextDayKey, Qt::Key_M, Qt::ControlModifier);
    // None of the three choices may raise a message.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    // A new program, reading the file this one wrote.
    const QString screen = gameFolder() + QStringLiteral("/screen.json");
    // A screen description for the offscreen platform: one 1920 × 1500 screen at 96 dpi and a
    // pixel ratio of 1. This is large enough for the main menu at 200 %, which is 1598 × 1122,
    // twice the design's width of 799.
    test_files::putFile(screen, QByteArrayLiteral(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 1920,
        "height": 1500, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"));
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child copies this folder into XDG_CONFIG_HOME, so it reads its settings from there.
    environment.insert(QStringLiteral("DRANKBARONEN_SETTINGS_RESTART"), gameFolder() + QStringLiteral("/config"));
    // The offscreen platform plugin's configfile option loads the screen description written
    // above.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screen);
    second.setProcessEnvironment(environment);
    // The same test binary is started again, filtered to the one test that checks the kept
    // settings.
    second.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=Settings.SecondProgramReadsThem"), QStringLiteral("--gtest_also_run_disabled_tests")});
    // A child that runs longer than 120000 ms (two minutes) fails here.
    ASSERT_TRUE(second.waitForFinished(120000));
    // Standard output and standard error are joined, so a failure shows the child's whole log.
    const QString output = QString::fromLocal8Bit(second.readAllStandardOutput() + second.readAllStandardError());
    EXPECT_EQ(second.exitCode(), 0) << output.toStdString();
    // An exit code of 0 is also returned when the child skips. Looking for the PASSED line for one
    // test makes sure the child ran its checks.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// ---- A settings file that cannot be trusted -------------------------------

TEST_F(Settings, ABrokenOrHostileFileIsRefusedWithAMessage)
{
    // The settings file that every case spoils in its own way.
    const QString file = settingsFolder() + QStringLiteral("/inställningar");
    // A case's "what" names it and is also passed to its child process. "make" builds the bad file
    // and returns false when the case cannot be set up, which skips it.
    struct Case {
        const char* what;
        std::function<bool()> make;
        const char* told;  // a piece of the message
    };
    const Case cases[] = {
        {"garbage", [&] { test_files::putFile(file, QByteArrayLiteral("storlek 200\nspråk en\n")); return true; }, "trasig"},
        {"too large",
         [&] {
             // A well-formed header and a language line followed by 64 × 1024 = 65536 newlines.
             // The case expects "trasig", so a file this large is refused even though its lines
             // are well formed.
             test_files::putFile(file, QByteArrayLiteral("Drankbaronen inst\xc3\xa4llningar 1\nspr\xc3\xa5k en\n") +
                                           QByteArray(64 * 1024, '\n'));
             return true;
         },
         "trasig"},
        {"a folder", [&] { return QDir().mkpath(file); }, "ingen vanlig fil"},
        {"a link",
         [&] {
             // A regular file elsewhere for the link to point at. The settings folder is made
             // first, so the link has a folder to be created in.
             test_files::putFile(gameFolder() + QStringLiteral("/elsewhere"), QByteArrayLiteral("x"));
             QDir().mkpath(settingsFolder());
             // QFile::link returns false when the link cannot be made, and the case then skips.
             return QFile::link(gameFolder() + QStringLiteral("/elsewhere"), file);
         },
         "ingen vanlig fil"},
        {"another user's",
         [&] {
             // Well-formed contents, so the owner alone is what gets refused.
             test_files::putFile(file, QByteArrayLiteral("Drankbaronen inst\xc3\xa4llningar 1\nspr\xc3\xa5k en\n"));
             // The && stops at the uid check, so giveTo is called only when running as root;
             // otherwise the case skips.
             return ::geteuid() == 0 && test_files::giveTo(file, test_files::kOtherUser);
         },
         "annan användare"},
        {"a key no command may have",
         [&] {
             // A valid header and language, plus a next-day key of plain N.
             // AKeyThatIsTakenOrNoCommandsIsRefused shows a plain letter is refused as a key.
             test_files::putFile(file, QByteArrayLiteral("Drankbaronen inst\xc3\xa4llningar 1\nspr\xc3\xa5k en\n"
                                                         "tangent nasta-dag N\n"));
             return true;
         },
         "Tangenterna i inställningarna"},
    };
    // Each case in a process of its own: the settings are read once a run.
    const char* only = std::getenv("DRANKBARONEN_SETTINGS_CASE");
    // With no case named in the environment, this run is the parent: it starts one child per case
    // and runs none of the cases itself.
    if (!only) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            QProcess run;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The child picks its case by exact match on this string, so the case names must stay
            // distinct.
            environment.insert(QStringLiteral("DRANKBARONEN_SETTINGS_CASE"), QString::fromUtf8(c.what));
            run.setProcessEnvironment(environment);
            run.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=Settings.ABrokenOrHostileFileIsRefusedWithAMessage")});
            ASSERT_TRUE(run.waitForFinished(120000));
            // Both output streams are joined, so the child's full log appears in a failure.
            const QString output = QString::fromLocal8Bit(run.readAllStandardOutput() + run.readAllStandardError());
            // A case that needs root skips without it.
            EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test")) ||
                        output.contains(QStringLiteral("[  SKIPPED ] 1 test")))
                << output.toStdString();
        }
        // The parent ends here; only children reach the loop below.
        return;
    }
    for (const Case& c : cases) {
        // Only the case named by the parent runs in this process.
        if (QString::fromUtf8(c.what) != QString::fromUtf8(only)) continue;
        // The bad file is made before start(), so it is in place when the settings are read.
        if (!c.make()) GTEST_SKIP() << "needs root, to give a file to another user (uid 65534)";
        start();
        // Exactly one message is allowed, for the one bad file.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().contains(QString::fromUtf8(c.told))) << messages.first().toStdString();
        // The defaults: Swedish, the design's size, the default keys.
        EXPECT_EQ(caption(kMainMenu, kMenuNewGame), QStringLiteral("Nytt spel"));
        // 799 is the main menu's width at the design's size.
        EXPECT_EQ(form(kMainMenu)->width(), 799);
        click(kMainMenu, kMenuNewGame);
        click(kIdentityScreen, kIdentityDone);
        defaultDraw = 0.5;
        // The default Ctrl+N still works, moving day 1 to day 2.
        pressOn(kGameScreen, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(currentGame().day, 2);
    }
}

// ---- The keys ------------------------------------------------------------

// Every command works by the key chosen for it, and no longer by its old one.
TEST_F(Settings, EveryCommandWorksByItsChangedKey)
{
    // A command's new key, its old key, a check that the new key worked, and an undo. The undo
    // closes what the key opened, so each case starts from the game screen as before.
    struct Case {
        const char* command;  // its key button in the window
        int key;
        Qt::KeyboardModifiers modifiers;
        int oldKey;
        Qt::KeyboardModifiers oldModifiers;
        std::function<bool()> done;
        std::function<void()> undo;
    };
    // Returns a check that the panel title reads the given title, with the letters spaced out as
    // the game screen shows it.
    const auto panel = [](const char* title) { return [title] { return caption(kGameScreen, kPanelTitle) == QString::fromUtf8(title); }; };
    // Returns an action that hides the named window if it has been built.
    const auto hides = [](const char* window) { return [window] { if (QWidget* w = form(window)) w->hide(); }; };
    // Returns a check that the named window exists and is shown.
    const auto shown = [](const char* window) { return [window] { return form(window) && form(window)->isVisible(); }; };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // The next-day check raises this counter before comparing. Starting from 1, Ctrl+M must bring
    // the game to day 2, since the old Ctrl+N, pressed first, must not move it.
    int day = 1;
    const Case cases[] = {
        {"Command3", Qt::Key_F1, Qt::ShiftModifier, Qt::Key_F1, none, shown(kHelp), hides(kHelp)},
        {kNextDayKey, Qt::Key_M, Qt::ControlModifier, Qt::Key_N, Qt::ControlModifier, [&] { return currentGame().day == ++day; }, [] {}},
        {"Command5", Qt::Key_1, Qt::ControlModifier, Qt::Key_F2, none, panel("R o s t p a n n a n"), [] {}},
        {"Command6", Qt::Key_2, Qt::ControlModifier, Qt::Key_F3, none, panel("B u f f e l n s  A f f är"), [] {}},
        {"Command7", Qt::Key_3, Qt::ControlModifier, Qt::Key_F4, none, panel("M ä s k  R u m m e t"), [] {}},
        {"Command8", Qt::Key_4, Qt::ControlModifier, Qt::Key_F5, none, panel("D u  h a r  i n g e n  b r ä n n a r e ! !"), [] {}},
        {"Command9", Qt::Key_5, Qt::ControlModifier, Qt::Key_F6, none, panel("S ä l j a  s p r i t"), [] {}},
        {"Command10", Qt::Key_6, Qt::ControlModifier, Qt::Key_F7, none, panel("B a n k e n"), [] {}},
        {kSaveKey, Qt::Key_K, Qt::ControlModifier, Qt::Key_S, Qt::ControlModifier, [this] { return prompts.size() == 1; }, [] {}},
        {"Command12", Qt::Key_F9, none, Qt::Key_F8, none, shown(kJournal), hides(kJournal)},
        {"Command13", Qt::Key_F10, none, Qt::Key_Comma, Qt::ControlModifier, shown(kSettings), hides(kSettings)},
    };
    // A game is started first, so that Spela vidare is enabled later.
    startNewGame();
    // Quiet days, so pressing next day brings no event that could open anything.
    defaultDraw = 0.5;
    click(kGameScreen, kToMainMenu);  // to the main menu, where Inställningar is
    openSettings();
    // All eleven keys are chosen in one visit to the window.
    for (const Case& c : cases) chooseKey(c.command, c.key, c.modifiers);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    // The settings window is hidden, so the keys pressed below go to the game screen.
    form(kSettings)->hide();
    click(kMainMenu, kMenuContinue);  // "Spela vidare"
    // The tooltips name the new keys.
    EXPECT_TRUE(control(kGameScreen, kNextDay)->toolTip().endsWith(QStringLiteral("(Ctrl+M)")));
    EXPECT_TRUE(control(kGameScreen, kStillShop)->toolTip().endsWith(QStringLiteral("(Ctrl+1)")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The old key does nothing now.
        const QString titleBefore = caption(kGameScreen, kPanelTitle);
        const int dayBefore = currentGame().day;
        pressOn(kGameScreen, c.oldKey, c.oldModifiers);
        EXPECT_EQ(currentGame().day, dayBefore);
        EXPECT_EQ(caption(kGameScreen, kPanelTitle), titleBefore);
        // One cancel is queued in case a key asks for a save name. The save case counts exactly
        // one prompt after its new key.
        answers({QString()});  // "Spara spel" asks for a name: Cancel
        pressOn(kGameScreen, c.key, c.modifiers);
        EXPECT_TRUE(c.done());
        // A cancel left unused is removed, so it does not answer a later case's prompt.
        if (!scriptedAnswers.empty()) scriptedAnswers.clear();
        c.undo();
    }
    // The help lists the keys as they are now.
    pressOn(kGameScreen, Qt::Key_F1, Qt::ShiftModifier);
    bool listed = false;
    // The help's text is spread over several labels; any one of them may hold the line.
    for (QLabel* text : form(kHelp)->findChildren<QLabel*>())
        listed = listed || text->text().contains(QStringLiteral("Ctrl+M: nästa dag"));
    EXPECT_TRUE(listed);
}

// Keys that clash with another command, or that no command may take, are refused with one message,
// and the key stays as it was.
TEST_F(Settings, AKeyThatIsTakenOrNoCommandsIsRefused)
{
    start();
    openSettings();
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* told;
    };
    const Case cases[] = {
        {"Spara spel's key", Qt::Key_S, Qt::ControlModifier, "Ctrl+S är redan tangenten för Spara spel"},
        {"the help's key", Qt::Key_F1, Qt::NoModifier, "F1 är redan tangenten för Hjälpen"},
        {"a letter", Qt::Key_M, Qt::NoModifier, "M kan inte bli"},
        {"Space", Qt::Key_Space, Qt::ControlModifier, "kan inte bli"},
        {"an underlined letter's", Qt::Key_I, Qt::AltModifier, "Alt+I kan inte bli"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the count of one message belongs to that key.
        messages.clear();
        chooseKey(kNextDayKey, c.key, c.modifiers);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().contains(QString::fromUtf8(c.told))) << messages.first().toStdString();
        // Ctrl+N, the default, is still the next-day key after each refusal.
        EXPECT_EQ(caption(kSettings, kNextDayKey), QStringLiteral("Ctrl+N"));
    }
    // Escape leaves the key as it was, and says nothing.
    messages.clear();
    // While the button waits for a key, Escape cancels the choice instead of closing the window,
    // which it does otherwise, as shown in CtrlCommaOpensThemWhereverThePlayerIs.
    chooseKey(kNextDayKey, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(caption(kSettings, kNextDayKey), QStringLiteral("Ctrl+N"));
    EXPECT_TRUE(form(kSettings)->isVisible());

    // Two keys changed, then back to the defaults, in the file too.
    chooseKey(kNextDayKey, Qt::Key_M, Qt::ControlModifier);
    // Ctrl+N, freed by moving next day to Ctrl+M, is accepted for Spara spel.
    chooseKey(kSaveKey, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(caption(kSettings, kSaveKey), QStringLiteral("Ctrl+N"));
    const QString file = settingsFolder() + QStringLiteral("/inställningar");
    // A changed key is written to the file at once as a "tangent" line.
    EXPECT_TRUE(test_files::fileBytes(file).contains("tangent spara Ctrl+N\n"));
    // The defaults button brings back both keys.
    click(kSettings, kDefaultKeys);
    EXPECT_EQ(caption(kSettings, kNextDayKey), QStringLiteral("Ctrl+N"));
    EXPECT_EQ(caption(kSettings, kSaveKey), QStringLiteral("Ctrl+S"));
    // At the defaults, no key line is left in the file at all.
    EXPECT_FALSE(test_files::fileBytes(file).contains("tangent"));
}

// ---- Size and language, at once -----------------------------------------

TEST_F(Settings, SizeAndLanguageApplyAtOnceAndStayOnTheScreen)
{
    // "Automatic" on a screen that holds the game at half its size only.
    ui::setDesignScale(0.5);
    // At a design scale of 0.5, the game screen is 400 × 300.
    startNewGame();
    click(kGameScreen, kToMainMenu);
    EXPECT_EQ(form(kGameScreen)->size(), QSize(400, 300));
    openSettings();
    // The available area of the screen that the main menu is on.
    const QRect area = form(kMainMenu)->screen()->availableGeometry();
    struct Case {
        const char* option;
        QSize gameScreen;
    };
    // This screen holds 800 × 600: 125 % and more are as large as it holds.
    const Case cases[] = {{"Option2", {800, 600}}, {"Option5", {800, 600}}, {"Option1", {400, 300}}, {"Option4", {800, 600}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        chooseOption(c.option);
        EXPECT_EQ(form(kGameScreen)->size(), c.gameScreen);
        // In each case, the button's geometry is compared with ui::place of the same design
        // rectangle.
        EXPECT_EQ(control(kGameScreen, kNextDay)->geometry(), ui::place(10200, 4920, 1695, 615));
        // The money line's font follows the size: 19 pixels at 800 wide, 10 at 400.
        EXPECT_EQ(control(kGameScreen, kMoney)->font().pixelSize(), c.gameScreen.width() == 800 ? 19 : 10);
        // Never with its title bar off the screen.
        for (const char* window : {kMainMenu, kSettings})
            EXPECT_TRUE(area.contains(form(window)->frameGeometry().topLeft())) << window;
    }
    // The language: the windows built already, and the game screen's lines.
    chooseOption("Option8");
    EXPECT_EQ(caption(kMainMenu, kMenuNewGame), QStringLiteral("New game"));
    EXPECT_EQ(caption(kMainMenu, kMenuSettings), QStringLiteral("Settings"));
    EXPECT_EQ(form(kSettings)->windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(caption(kGameScreen, kNextDay), QStringLiteral("next day"));
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("You are on day: 1"));
    // The tooltip keeps its key and loses its Swedish wording.
    EXPECT_TRUE(control(kGameScreen, kNextDay)->toolTip().endsWith(QStringLiteral("(Ctrl+N)")));
    EXPECT_FALSE(control(kGameScreen, kNextDay)->toolTip().startsWith(QStringLiteral("Gå vidare")));
    chooseOption("Option7");
    EXPECT_EQ(caption(kMainMenu, kMenuNewGame), QStringLiteral("Nytt spel"));
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 1"));
    EXPECT_EQ(caption(kGameScreen, kNextDay), QStringLiteral("nästa dag"));
    const QByteArray kept = test_files::fileBytes(settingsFolder() + QStringLiteral("/inställningar"));
    // The last size chosen in the loop was Option4, so the kept "storlek 150" shows that Option4
    // is 150 %.
    EXPECT_TRUE(kept.contains("storlek 150\n")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("spr\xc3\xa5k sv\n")) << kept.toStdString();
    // Puts back the design scale that this test changed at its start.
    ui::setDesignScale(1.0);
}

// Ctrl+, opens the settings from the game screen too, over it.
TEST_F(Settings, CtrlCommaOpensThemWhereverThePlayerIs)
{
    startNewGame();
    // Ctrl+, opens the settings over the game screen.
    pressOn(kGameScreen, Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_NE(form(kSettings), nullptr);
    EXPECT_TRUE(form(kSettings)->isVisible());
    // Escape closes the window, since no key button is waiting for a key.
    pressOn(kSettings, Qt::Key_Escape);
    EXPECT_FALSE(form(kSettings)->isVisible());
    click(kGameScreen, kToMainMenu);
    pressOn(kMainMenu, Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(form(kSettings)->isVisible());
}
