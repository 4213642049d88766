#pragma once
// The owner of the windows and of the running game. It creates every window
// at the moment the game first needs it, shows, hides, enables and locks
// them, and acts on what the player chose on each screen; no screen knows
// another. The rules reach the windows through the game display
// (ui/game_display.h), which asks the navigator for them.

#include "rules/game.h"
#include "player_files/runs.h"
#include "player_files/statistics.h"
#include "ui/game_display.h"
#include "ui/par_keeper.h"

#include <QHash>
#include <QObject>
#include <optional>

class QLabel;

namespace ui {

class AboutBox;
class CoachWindow;
class BankDialog;
class CustomerDialog;
class DayNews;
class EndScreen;
class FirstWeek;
class GameScreen;
class HelpWindow;
class HighscoreWindow;
class IdentityScreen;
class JournalWindow;
class LoadDialog;
class MainMenu;
class FriendsWindow;
class OpenRunDialog;
class SettingsWindow;
class StatisticsWindow;
class WatchWindow;

class Navigator : public QObject, public WindowOwner {
    Q_OBJECT
public:
    Navigator();

    rules::Game& game() override { return game_; }

    // Creates and shows the main menu, as the program does at start.
    void start();

    // The windows, each created on first reference.
    MainMenu& mainMenu();
    GameScreen& gameScreen() override;
    bool hasGameScreen() const override { return gameScreen_ != nullptr; }
    IdentityScreen& identityScreen();
    EndScreen& endScreen();
    LoadDialog& loadDialog();
    HighscoreWindow& highscoreWindow();
    // Statistik, over Topplista, which asks for it.
    StatisticsWindow& statisticsWindow();
    HelpWindow& helpWindow();
    JournalWindow& journalWindow();
    AboutBox& aboutBox();
    SettingsWindow& settingsWindow();
    BankDialog& bankDialog() override;
    CustomerDialog& customerDialog();
    // The run files' windows: a run watched, a friend's opened, the friends' kept.
    WatchWindow& watchWindow();
    OpenRunDialog& openRunDialog();
    FriendsWindow& friendsWindow();
    CoachWindow& coachWindow();

    // What the rules ask for beyond a line of text.
    void showNewIdentityScreen() override;
    void showEndScreen() override;
    void openCustomer() override;
    void closeCustomer() override;
    void customerKilled() override;

    // What the player chose.
    void newGame();
    void continueGame();
    void quit();
    void quitGame();
    void openLoadDialog();
    // Topplista; from the end screen with the game's places marked.
    void showHighscores(int gameYears = 0, int place = 0, int weekPlace = 0);
    // The help, in front of the window it was asked for from.
    void showHelp(QWidget* from);
    void showAbout();
    // Inställningar, in front of the window it was asked for from, which
    // waits until it is closed.
    void showSettings(QWidget* from);
    // The size of the game in per cent (0 follows the desktop) and its
    // language ("" the system's), applied to every window at once and kept.
    void chooseSize(int percent);
    void chooseLanguage(const QString& language);
    // The Dagbok of the running game, in front of the window it was asked
    // for from, which waits until it is closed.
    void showJournal(QWidget* from);
    void beginPlaying();
    void cancelNewGame();
    void toMainMenu();
    void endToMainMenu();
    void gameLoaded();
    // "Spela samma år igen": a new game at once from the code, with the
    // length it carries, the identity and the name.
    // Taken by value: they are often the running game's own, which a new
    // game resets.
    void playAgain(rules::GameCode code, int identity, QString name);
    // A code given on the command line: "Nytt spel" with the code typed in.
    void offerCode(const QString& code);
    // "Titta på året": the run played again in the watch window, in front of
    // the window it was asked for from, from its start or the day given.
    void watchRun(const rules::Run& run, QWidget* from, int day = 0);
    // The ghost the running game races, if any.
    const player_files::runs::Ghost* ghost() const { return ghost_ ? &*ghost_ : nullptr; }
    // Races the run (verified first), or nothing; par's is named so.
    void race(const std::optional<rules::Run>& run, bool isPar = false);

private:
    // The design scale for the size chosen, as large as the screen holds.
    double scaleFor(int percent) const;
    // Loads "Senast spelat" into play; false when it cannot be read.
    bool continueLastPlayed();
    // Each sentence told in a message box of its own.
    void tellAll(const QStringList& sentences);
    // The silent save of a game that is left; a refused folder is told
    // once a run.
    void keepLastPlayed();

    rules::Game game_;
    GameDisplay display_;
    // The game as it was when "Nytt spel" was pressed, and the game screen's
    // lines then: the identity screen's way back puts them back.
    std::optional<rules::Game> beforeNewGame_;
    QHash<QLabel*, QString> linesBeforeNewGame_;
    QString portraitBeforeNewGame_;
    MainMenu* mainMenu_ = nullptr;
    GameScreen* gameScreen_ = nullptr;
    IdentityScreen* identityScreen_ = nullptr;
    EndScreen* endScreen_ = nullptr;
    LoadDialog* loadDialog_ = nullptr;
    HighscoreWindow* highscoreWindow_ = nullptr;
    StatisticsWindow* statisticsWindow_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    JournalWindow* journalWindow_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    SettingsWindow* settingsWindow_ = nullptr;
    // The largest scale "automatic" gives: the design's, or smaller when
    // set so before the start.
    double automaticScale_ = 1.0;
    BankDialog* bankDialog_ = nullptr;
    CustomerDialog* customerDialog_ = nullptr;
    WatchWindow* watchWindow_ = nullptr;
    OpenRunDialog* openRunDialog_ = nullptr;
    FriendsWindow* friendsWindow_ = nullptr;
    CoachWindow* coachWindow_ = nullptr;
    std::optional<player_files::runs::Ghost> ghost_;
    ParKeeper parKeeper_;
    // Par for the game being played is wanted: on the end screen, once known.
    void wantPar();
    // The player's best run of the code on file, to race by default.
    static std::optional<rules::Run> bestOwnRun(const rules::GameCode& code);
    // On the game screen: the first week's tips, and the day told to a
    // screen reader.
    FirstWeek* firstWeek_ = nullptr;
    DayNews* dayNews_ = nullptr;
    bool toldLastPlayedRefused_ = false;
};

// The program's one navigator.
Navigator& navigator();

}  // namespace ui
