#pragma once
// Drives the game as a player does: starts the program in a scratch game
// folder, clicks buttons, reads captions, and scripts the message boxes,
// input boxes and random draws through the automation services.

#include "support/draws.h"

#include "rules/game.h"
#include "ui/par_keeper.h"
#include "ui/program.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

// The running game, as every test reaches it.
using ui::currentGame;

// A text as the test's source spells it (the sources are UTF-8).
inline QString text(const char* utf8) { return QString::fromUtf8(utf8); }

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The game folder of this test: bin/ (the current folder at start),
    // beside it "sparade spel/". Pictures are absent unless a test adds them.
    QString gameFolder() const;

    // Creates and shows the main menu, as the program does at start.
    void start();
    // start(), "Nytt spel", "Klar": the game screen of a fresh currentGame().
    void startNewGame();
    // The same with the code typed in the identity screen's "Spelkod" box;
    // from a running game, through "Gå till Huvudmeny" first.
    void startGameOfCode(const QString& code);

    // A form by its name, or nullptr while it has not been created.
    static QWidget* form(const char* name);
    template <typename Control = QWidget>
    static Control* control(const char* formName, const char* name)
    {
        QWidget* window = form(formName);
        if (!window) return nullptr;
        return window->findChild<Control*>(QString::fromLatin1(name));
    }
    // Clicks a button (it must exist, be visible and enabled) and lets
    // pending events run.
    static void click(const char* formName, const char* name);
    static QString caption(const char* formName, const char* name);
    static void type(const char* formName, const char* name, const QString& text);
    static bool visible(const char* formName, const char* name);
    static bool enabled(const char* formName, const char* name);
    // The rows of a list box, or the items of a combo box.
    static QStringList items(const char* formName, const char* name);
    static void processEvents();

    // Scripted draws; an unscripted draw fails the test unless a default
    // is set, which is then used whenever the script is empty.
    void draws(std::initializer_list<double> values);
    // Switches the draws between the real generator and the script; message
    // and input boxes stay scripted either way.
    void useRealDraws(bool real);
    std::optional<double> defaultDraw;
    int drawsTaken = 0;

    // Par searched for in the background when a game begins, as in the game.
    static void searchPar() { ui::ParKeeper::setSearching(true); }

    // Answers for the input box, in order; "" is Cancel.
    void answers(std::initializer_list<QString> values);

    // Replies to the Ja/Nej questions, in order; true is "Ja".
    void replies(std::initializer_list<bool> values);

    // The game folder's own saves, "sparade spel" beside bin/.
    QString gameSaves() const { return gameFolder() + QStringLiteral("/sparade spel"); }
    // Writes the bytes there as the saved game of that name.
    void putSave(const QString& name, const QByteArray& bytes) const;

    // The player's own data folder of this test (inside the scratch folder).
    QString playerFolder() const { return gameFolder() + QStringLiteral("/data/drankbaronen"); }
    // The player's own saves.
    QString playerSaves() const { return playerFolder() + QStringLiteral("/sparade spel"); }
    // The player's settings folder of this test (inside the scratch folder).
    QString settingsFolder() const { return gameFolder() + QStringLiteral("/config/drankbaronen"); }

    // Picks a file in the load dialog's list as a click on it does.
    static void pick(const QString& name);

    // Texts of every message box shown, in order; onMessage, when set, runs
    // as each box is shown.
    QStringList messages;
    std::function<void(const QString&)> onMessage;
    std::deque<double> scriptedDraws;
    std::deque<QString> scriptedAnswers;
    QStringList prompts;
    std::deque<bool> scriptedReplies;
    QStringList questions;
    // Answers the file dialog that asks where to save (title, suggested
    // path); "" is Cancel. Unset, a file dialog fails the test.
    std::function<QString(const QString& title, const QString& suggested)> onSaveFile;
    // Answers the file dialog that asks for a file to open; unset, such a
    // dialog fails the test.
    std::function<QString(const QString& title)> onOpenFile;
    bool programEnded = false;
    // The moment the game's clock reads; unset, the system's clock.
    std::optional<QDateTime> now;

private:
    QTemporaryDir scratch_;
};
