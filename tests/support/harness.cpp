/*
 * Runs the game's real screens inside a scratch game folder and drives them as a player would,
 * through the object names in support/controls.h. SetUp lays out the folder and points the
 * player's data and settings into it, then installs an automation whose message boxes, input
 * boxes, questions, file dialogs, clock and random draws all answer from the test's own queues and
 * handlers. A test queues draws, answers and replies before the code asks for them, and each is
 * taken from the front in order. TearDown then fails the test if any queued value was never taken.
 */
#include "support/harness.h"

#include "support/controls.h"
#include "support/files.h"

#include <QComboBox>

#include "ui/program.h"
#include "ui/kit/services.h"

#include <QApplication>
#include <QDir>
#include <QFile>

using namespace screen;

void GameTest::SetUp()
{
    ASSERT_TRUE(scratch_.isValid());
    QDir root(scratch_.path());
    // The program runs from bin, so the game folder is the scratch folder itself, one level up.
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("sparade spel")));
    // The game folder's own saves, as a build lays them out: the player's only.
    ASSERT_TRUE(QFile::setPermissions(root.filePath(QStringLiteral("sparade spel")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The player's own data folder, inside the scratch folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
    // And the player's settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
    ASSERT_TRUE(QDir::setCurrent(root.filePath(QStringLiteral("bin"))));
    // No par search beside a test unless it asks for one (searchPar()).
    ui::ParKeeper::setSearching(false);

    // Scripted draws from the start: a test that wants real randomness must call
    // useRealDraws(true) itself.
    useRealDraws(false);
}

void GameTest::TearDown()
{
    EXPECT_TRUE(scriptedDraws.empty()) << scriptedDraws.size() << " scripted draws left unused";
    EXPECT_TRUE(scriptedAnswers.empty()) << scriptedAnswers.size() << " input answers left unused";
    EXPECT_TRUE(scriptedReplies.empty()) << scriptedReplies.size() << " replies left unused";
    // Moves the working folder out of the scratch folder, which SetUp made current.
    QDir::setCurrent(QDir::tempPath());
}

QString GameTest::gameFolder() const { return scratch_.path(); }

void GameTest::putSave(const QString& name, const QByteArray& bytes) const
{
    test_files::putFile(gameSaves() + u'/' + name, bytes);
}

void GameTest::start()
{
    startProgram();
    processEvents();
}

void GameTest::startNewGame()
{
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityDone);
}

void GameTest::startGameOfCode(const QString& code)
{
    // Works both before the program has started and in the middle of a game: without a main menu
    // it starts the program, and from a visible game screen it goes back to the menu first.
    if (!form(kMainMenu))
        start();
    else if (form(kGameScreen) && form(kGameScreen)->isVisible())
        click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    type(kIdentityScreen, kCodeBox, code);
    click(kIdentityScreen, kIdentityDone);
}

QWidget* GameTest::form(const char* name)
{
    // The first top-level window with that object name, or null when none has it, so a window not
    // yet made reads as missing.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name)) return window;
    return nullptr;
}

void GameTest::click(const char* formName, const char* name)
{
    auto* button = control<QPushButton>(formName, name);
    ASSERT_NE(button, nullptr) << formName << "." << name << " does not exist";
    // isHidden, not isVisible: a button on a window that is not shown still counts as long as it
    // was not itself hidden, and likewise for enabled relative to its own window.
    ASSERT_FALSE(button->isHidden()) << formName << "." << name << " is hidden";
    ASSERT_TRUE(button->isEnabledTo(button->window())) << formName << "." << name << " is disabled";
    button->click();
    processEvents();
}

QString GameTest::caption(const char* formName, const char* name)
{
    QWidget* widget = control(formName, name);
    if (!widget) {
        ADD_FAILURE() << formName << "." << name << " does not exist";
        return QString();
    }
    // Only labels, push buttons and line boxes have a caption here; any other control fails the
    // test and gives an empty text.
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
    ADD_FAILURE() << formName << "." << name << " has no caption";
    return QString();
}

void GameTest::type(const char* formName, const char* name, const QString& text)
{
    auto* box = control<QLineEdit>(formName, name);
    ASSERT_NE(box, nullptr) << formName << "." << name << " does not exist";
    box->setText(text);
}

bool GameTest::visible(const char* formName, const char* name)
{
    QWidget* widget = control(formName, name);
    // True even for a control on a hidden window, as long as the control itself was not hidden.
    return widget && !widget->isHidden();
}

bool GameTest::enabled(const char* formName, const char* name)
{
    QWidget* widget = control(formName, name);
    return widget && widget->isEnabledTo(widget->window());
}

QStringList GameTest::items(const char* formName, const char* name)
{
    QStringList texts;
    // A list widget is tried before a combo box; a missing control, or one of neither kind, gives
    // an empty list.
    if (auto* list = control<QListWidget>(formName, name))
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    else if (auto* box = control<QComboBox>(formName, name))
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

void GameTest::processEvents()
{
    // A second pass delivers the events that the first pass posted, such as a window opened in
    // reply to a click.
    QApplication::processEvents();
    QApplication::processEvents();
}

void GameTest::draws(std::initializer_list<double> values)
{
    scriptedDraws.insert(scriptedDraws.end(), values.begin(), values.end());
}

void GameTest::answers(std::initializer_list<QString> values)
{
    scriptedAnswers.insert(scriptedAnswers.end(), values.begin(), values.end());
}

void GameTest::replies(std::initializer_list<bool> values)
{
    scriptedReplies.insert(scriptedReplies.end(), values.begin(), values.end());
}

void GameTest::useRealDraws(bool real)
{
    services::Automation automation;
    // Every message is kept in order, and onMessage, when set, sees it as it comes.
    automation.messageBox = [this](const QString& text) {
        messages << text;
        if (onMessage) onMessage(text);
    };
    automation.inputBox = [this](const QString& prompt) {
        prompts << prompt;
        if (scriptedAnswers.empty()) {
            ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
            return QString();
        }
        QString answer = scriptedAnswers.front();
        scriptedAnswers.pop_front();
        return answer;
    };
    // With real draws the draw entry is left unset, so the service keeps its own source of
    // randomness.
    if (!real) {
        automation.draw = [this]() {
            // drawsTaken counts every draw asked for, scripted or not; with the queue empty,
            // defaultDraw answers, and without one the test fails and gets 0.5.
            ++drawsTaken;
            if (!scriptedDraws.empty()) {
                const double value = scriptedDraws.front();
                scriptedDraws.pop_front();
                return value;
            }
            if (defaultDraw) return *defaultDraw;
            ADD_FAILURE() << "unexpected random draw";
            return 0.5;
        };
    }
    automation.endProgram = [this]() { programEnded = true; };
    // A test can fix the clock by setting now; otherwise it is the current UTC time.
    automation.now = [this]() { return now ? *now : QDateTime::currentDateTimeUtc(); };
    automation.question = [this](const QString& text) {
        questions << text;
        // An unexpected question fails the test and is answered no.
        if (scriptedReplies.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool reply = scriptedReplies.front();
        scriptedReplies.pop_front();
        return reply;
    };
    automation.saveFileName = [this](const QString& title, const QString& suggested) {
        if (!onSaveFile) {
            ADD_FAILURE() << "unexpected file dialog: " << title.toStdString();
            return QString();
        }
        return onSaveFile(title, suggested);
    };
    automation.openFileName = [this](const QString& title) {
        if (!onOpenFile) {
            ADD_FAILURE() << "unexpected file dialog: " << title.toStdString();
            return QString();
        }
        return onOpenFile(title);
    };
    services::setAutomation(automation);
}

void GameTest::pick(const QString& name)
{
    auto* list = control<QListWidget>(kLoadDialog, kSaveList);
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    // The name must match exactly one saved game; setting it as current is what picks it, and the
    // events then let the dialog show the name.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    list->setCurrentItem(found.first());
    processEvents();
}
