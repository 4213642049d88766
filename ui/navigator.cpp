#include "ui/navigator.h"

#include "rules/game_code.h"
#include "rules/game_rules.h"
#include "player_files/game_end.h"
#include "player_files/highscores.h"
#include "player_files/progress.h"
#include "rules/identities.h"
#include "player_files/save_folder.h"
#include "player_files/saved_game.h"
#include "player_files/statistics.h"
#include "ui/about_box.h"
#include "ui/day_news.h"
#include "ui/end_screen.h"
#include "ui/first_week.h"
#include "ui/game_screen/bank_dialog.h"
#include "ui/game_screen/customer_dialog.h"
#include "ui/game_screen/game_screen.h"
#include "ui/help_window.h"
#include "ui/highscore_window.h"
#include "ui/identity_screen.h"
#include "ui/journal_window.h"
#include "ui/keyboard.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/off_thread.h"
#include "ui/kit/services.h"
#include "ui/kit/warm_up.h"
#include "ui/load_dialog.h"
#include "ui/language.h"
#include "ui/main_menu.h"
#include "ui/coach_window.h"
#include "ui/run_windows.h"
#include "ui/preferences.h"
#include "ui/settings_window.h"
#include "ui/statistics_window.h"
#include "ui/watch_window.h"

#include <QApplication>
#include <QDate>
#include <algorithm>
#include <QScreen>
#include <QScrollArea>

namespace ui {
Navigator::Navigator() : display_(*this)
{
    // Par found while the end screen shows: it says so at once.
    connect(&parKeeper_, &ParKeeper::found, this, [this](const rules::GameCode& code, int identity) {
        if (endScreen_ && endScreen_->isVisible() && code == game_.code() && identity == game_.identity)
            endScreen_->showPar(parKeeper_.known(code, identity), false);
    });
    game_.setDisplay(&display_);
    // A scripted draw, when a test or a tool sets one, decides every roll.
    game_.random.setScript([]() -> std::optional<double> {
        if (const std::function<double()>& scripted = services::scriptedDraw()) return scripted();
        return std::nullopt;
    });
    Form::whenFirstShown([this](Form& form) {
        std::function<void()> openSettings;
        if (&form != settingsWindow_) openSettings = [this, &form] { showSettings(&form); };
        attachKeys(form, [this, &form] { showHelp(&form); }, std::move(openSettings));
    });
}

Navigator& navigator()
{
    static Navigator* one = new Navigator;
    return *one;
}

void Navigator::start()
{
    drawFocusRings();
    // The size the player chose, or the design's; a smaller scale set before
    // the start stays for "automatic".
    automaticScale_ = designScale();
    preferences().load();
    setDesignScale(scaleFor(preferences().settings().size));
    MainMenu& menu = mainMenu();
    // A game left in progress waits in "Senast spelat": "Spela vidare"
    // continues it.
    if (player_files::readLastPlayed(player_files::saves::openSavesFolder(false, services::gameFolderPath())))
        menu.setContinueEnabled(true);
    menu.showActive();
    // A new game and a loaded one open the screens with the most to prepare.
    prepareWhenPointedAt(menu.buttonsThatPrepareMost());
    // A settings file that could not be used, once the menu is up.
    const QStringList told = preferences().takeTold();
    if (!told.isEmpty())
        QMetaObject::invokeMethod(this, [this, told] { tellAll(told); }, Qt::QueuedConnection);
}

double Navigator::scaleFor(int percent) const
{
    // A screen too small for the design draws every form smaller; a window
    // manager's frame needs room of its own. The game screen, the largest
    // form, is 800 × 600 at the design's size.
    const double most = percent > 0 ? percent / 100.0 : automaticScale_;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return most;
    const bool framed = QGuiApplication::platformName() != QLatin1String("offscreen");
    return scaleToFit(screen->availableGeometry().size(), QSize(800, 600), framed ? QSize(16, 48) : QSize(0, 0), most);
}

SettingsWindow& Navigator::settingsWindow()
{
    if (!settingsWindow_) {
        settingsWindow_ = new SettingsWindow;
        connect(settingsWindow_, &SettingsWindow::sizeChosen, this, &Navigator::chooseSize);
        connect(settingsWindow_, &SettingsWindow::languageChosen, this, &Navigator::chooseLanguage);
        connect(settingsWindow_, &SettingsWindow::keysChanged, this, [] { preferences().keepKeys(); });
    }
    return *settingsWindow_;
}

void Navigator::showSettings(QWidget* from)
{
    SettingsWindow& window = settingsWindow();
    if (window.isVisible()) return;
    window.belongTo(from);
    window.setWindowModality(Qt::WindowModal);
    window.showSettings(preferences().settings().size, preferences().settings().language);
    window.showActive();
}

void Navigator::chooseSize(int percent)
{
    preferences().setSize(percent);
    rescaleForms(scaleFor(percent));
}

void Navigator::chooseLanguage(const QString& language)
{
    preferences().setLanguage(language);
    installLanguage(languageFor(QProcessEnvironment::systemEnvironment(), language));
    retranslateWindows();
}

MainMenu& Navigator::mainMenu()
{
    if (!mainMenu_) {
        mainMenu_ = new MainMenu;
        // The start-up defaults are set when the main menu is made.
        rules::startUpDefaults(game_);
        connect(mainMenu_, &MainMenu::newGameChosen, this, &Navigator::newGame);
        connect(mainMenu_, &MainMenu::continueChosen, this, &Navigator::continueGame);
        connect(mainMenu_, &MainMenu::aboutChosen, this, &Navigator::showAbout);
        connect(mainMenu_, &MainMenu::quitChosen, this, &Navigator::quit);
        connect(mainMenu_, &MainMenu::loadChosen, this, &Navigator::openLoadDialog);
        connect(mainMenu_, &MainMenu::highscoresChosen, this, [this] { showHighscores(); });
        connect(mainMenu_, &MainMenu::settingsChosen, this, [this] { showSettings(mainMenu_); });
    }
    return *mainMenu_;
}

GameScreen& Navigator::gameScreen()
{
    if (!gameScreen_) {
        gameScreen_ = new GameScreen(game_);
        connect(gameScreen_, &GameScreen::mainMenuChosen, this, &Navigator::toMainMenu);
        connect(gameScreen_, &GameScreen::quitChosen, this, &Navigator::quitGame);
        connect(gameScreen_, &GameScreen::aboutChosen, this, &Navigator::showAbout);
        connect(gameScreen_, &GameScreen::helpChosen, this, [this] { showHelp(gameScreen_); });
        connect(gameScreen_, &GameScreen::journalChosen, this, [this] { showJournal(gameScreen_); });
        connect(gameScreen_, &GameScreen::bankPanelOpened, this, [this] { bankDialog().bankPanelOpened(); });
        connect(gameScreen_, &GameScreen::bankChosen, this, [this](int bank) { bankDialog().openOn(bank); });
        firstWeek_ = new FirstWeek(*gameScreen_, game_);
        dayNews_ = new DayNews(*gameScreen_, game_);
        // The first showing of a run: the bonus name and the game screen's
        // own lines, for whatever game made it.
        rules::firstGameScreen(game_);
        gameScreen_->showFirstLines();
    }
    return *gameScreen_;
}

IdentityScreen& Navigator::identityScreen()
{
    if (!identityScreen_) {
        // From bin/ into the game folder, where the pictures and saves lie.
        services::enterGameFolderOnce();
        identityScreen_ = new IdentityScreen(game_);
        offerTips(*identityScreen_);
        connect(identityScreen_, &IdentityScreen::gameBegun, this, &Navigator::beginPlaying);
        connect(identityScreen_, &IdentityScreen::cancelled, this, &Navigator::cancelNewGame);
    }
    return *identityScreen_;
}

EndScreen& Navigator::endScreen()
{
    if (!endScreen_) {
        endScreen_ = new EndScreen;
        connect(endScreen_, &EndScreen::quitChosen, this, [] { services::endProgram(); });
        connect(endScreen_, &EndScreen::highscoresChosen, this, &Navigator::showHighscores);
        connect(endScreen_, &EndScreen::mainMenuChosen, this, &Navigator::endToMainMenu);
        connect(endScreen_, &EndScreen::journalChosen, this, [this] { showJournal(endScreen_); });
        connect(endScreen_, &EndScreen::coachChosen, this, [this] {
            const std::optional<rules::Run> par = parKeeper_.known(game_.code(), game_.identity);
            if (!par) return;
            CoachWindow& window = coachWindow();
            window.belongTo(endScreen_);
            window.coach(rules::runOf(game_), *par);
            window.showActive();
        });
        connect(endScreen_, &EndScreen::watchChosen, this, [this](const rules::Run& run) { watchRun(run, endScreen_); });
        connect(endScreen_, &EndScreen::playAgainChosen, this,
                [this] { playAgain(game_.code(), game_.identity, game_.playerName); });
    }
    return *endScreen_;
}

LoadDialog& Navigator::loadDialog()
{
    if (!loadDialog_) {
        // A game loaded before any new game needs the game folder's saves
        // and pictures: make the one move from bin/ if nothing has made it.
        services::enterGameFolderOnce();
        loadDialog_ = new LoadDialog(game_);
        // While it is open the main menu takes no other command.
        loadDialog_->belongTo(&mainMenu());
        loadDialog_->setWindowModality(Qt::WindowModal);
        connect(loadDialog_, &LoadDialog::gameLoaded, this, &Navigator::gameLoaded);
    }
    return *loadDialog_;
}

HighscoreWindow& Navigator::highscoreWindow()
{
    if (!highscoreWindow_) {
        highscoreWindow_ = new HighscoreWindow;
        connect(highscoreWindow_, &HighscoreWindow::playAgainChosen, this, [this](const player_files::HighScore& entry) {
            const rules::CodeReading reading = rules::readCode(entry.code);
            if (reading.problem != rules::CodeProblem::None) {
                services::messageBox(rules::codeProblemText(reading));
                return;
            }
            playAgain(*reading.code, entry.identity, entry.name);
        });
        connect(highscoreWindow_, &HighscoreWindow::watchChosen, this,
                [this](const rules::Run& run) { watchRun(run, highscoreWindow_); });
        connect(highscoreWindow_, &HighscoreWindow::openRunChosen, this, [this] {
            OpenRunDialog& dialog = openRunDialog();
            dialog.belongTo(highscoreWindow_);
            dialog.clear();
            dialog.showActive();
        });
        connect(highscoreWindow_, &HighscoreWindow::friendsChosen, this, [this] {
            FriendsWindow& window = friendsWindow();
            window.showRuns();
            window.showActive();
        });
        connect(highscoreWindow_, &HighscoreWindow::statisticsChosen, this, [this] {
            StatisticsWindow& window = statisticsWindow();
            window.showStatistics();
            window.showActive();
        });
    }
    return *highscoreWindow_;
}

StatisticsWindow& Navigator::statisticsWindow()
{
    if (!statisticsWindow_) {
        statisticsWindow_ = new StatisticsWindow;
        // It stands over Topplista and goes with it.
        statisticsWindow_->belongTo(&highscoreWindow());
        statisticsWindow_->hideWith(&highscoreWindow());
    }
    return *statisticsWindow_;
}

WatchWindow& Navigator::watchWindow()
{
    if (!watchWindow_) watchWindow_ = new WatchWindow;
    return *watchWindow_;
}

OpenRunDialog& Navigator::openRunDialog()
{
    if (!openRunDialog_) {
        openRunDialog_ = new OpenRunDialog;
        connect(openRunDialog_, &OpenRunDialog::watchChosen, this,
                [this](const rules::Run& run) { watchRun(run, openRunDialog_); });
        connect(openRunDialog_, &OpenRunDialog::friendKept, this, [this] {
            if (friendsWindow_ && friendsWindow_->isVisible()) friendsWindow_->showRuns();
        });
    }
    return *openRunDialog_;
}

FriendsWindow& Navigator::friendsWindow()
{
    if (!friendsWindow_) {
        friendsWindow_ = new FriendsWindow;
        // It stands beside Topplista and goes with it.
        friendsWindow_->belongTo(&highscoreWindow());
        friendsWindow_->hideWith(&highscoreWindow());
        connect(friendsWindow_, &FriendsWindow::watchChosen, this,
                [this](const rules::Run& run) { watchRun(run, friendsWindow_); });
        connect(friendsWindow_, &FriendsWindow::openChosen, this, [this] {
            OpenRunDialog& dialog = openRunDialog();
            dialog.belongTo(friendsWindow_);
            dialog.clear();
            dialog.showActive();
        });
    }
    return *friendsWindow_;
}

void Navigator::watchRun(const rules::Run& run, QWidget* from, int day)
{
    WatchWindow& window = watchWindow();
    window.belongTo(from);
    window.watch(run, day);
    window.showActive();
}

std::optional<rules::Run> Navigator::bestOwnRun(const rules::GameCode& code)
{
    for (player_files::runs::GhostChoice& choice : player_files::runs::ghostChoices(code))
        if (choice.own) return std::move(choice.run);
    return std::nullopt;
}

void Navigator::race(const std::optional<rules::Run>& run, bool isPar)
{
    // Called as every game begins or is loaded: the screen starts afresh.
    gameScreen().clearStatus();
    ghost_.reset();
    if (run) ghost_ = player_files::runs::ghostOf(*run);
    if (ghost_ && isPar) ghost_->name = tr("par");
    gameScreen().setGhost(ghost());
}

void Navigator::wantPar()
{
    if (game_.inProgress || (endScreen_ && endScreen_->isVisible())) parKeeper_.want(game_.code(), game_.identity);
}

CoachWindow& Navigator::coachWindow()
{
    if (!coachWindow_) {
        coachWindow_ = new CoachWindow;
        connect(coachWindow_, &CoachWindow::watchChosen, this,
                [this](const rules::Run& run, int day) { watchRun(run, coachWindow_, day); });
    }
    return *coachWindow_;
}

HelpWindow& Navigator::helpWindow()
{
    if (!helpWindow_) helpWindow_ = new HelpWindow;
    return *helpWindow_;
}

JournalWindow& Navigator::journalWindow()
{
    if (!journalWindow_) journalWindow_ = new JournalWindow;
    return *journalWindow_;
}

AboutBox& Navigator::aboutBox()
{
    if (!aboutBox_) aboutBox_ = new AboutBox;
    return *aboutBox_;
}

BankDialog& Navigator::bankDialog()
{
    if (!bankDialog_) {
        bankDialog_ = new BankDialog(game_);
        bankDialog_->belongTo(&gameScreen());
    }
    return *bankDialog_;
}

CustomerDialog& Navigator::customerDialog()
{
    if (!customerDialog_) {
        customerDialog_ = new CustomerDialog(game_);
        customerDialog_->belongTo(&gameScreen());
    }
    return *customerDialog_;
}

void Navigator::showNewIdentityScreen() { identityScreen().reset(); }

void Navigator::showEndScreen()
{
    EndScreen& end = endScreen();
    end.belongTo(&gameScreen());
    end.showGame(game_);
    // The end of the game in the player's files first (Topplista, Statistik,
    // "Senast spelat"); the end screen shows what came of it.
    const rules::Game& game = game_;
    const QDate today = QDate::currentDate();
    const player_files::GameEnding ending =
        offTheWindowThread([&game, today] { return player_files::endGame(game, today); });
    end.showReport(game_, ending.entered, ghost());
    parKeeper_.want(game_.code(), game_.identity);
    end.showPar(parKeeper_.known(game_.code(), game_.identity), parKeeper_.searching());
    end.showActive();
    gameScreen().hide();
    // What Topplista told already (a refused folder, a busy lock) is told once.
    for (const QString& sentence : ending.counted.told)
        if (!ending.entered.told.contains(sentence)) services::messageBox(sentence);
}

void Navigator::openCustomer()
{
    customerDialog().showActive();
    gameScreen().setEnabled(false);
}

void Navigator::closeCustomer()
{
    gameScreen().setEnabled(true);
    customerDialog().hide();
}

void Navigator::customerKilled()
{
    const rules::Game& game = game_;
    tellAll(offTheWindowThread([&game] { return player_files::endInDeath(game); }).told);
    customerDialog().hide();
    gameScreen().setEnabled(true);
    gameScreen().hide();
    mainMenu().showActive();
    mainMenu().setContinueEnabled(false);
}

void Navigator::tellAll(const QStringList& sentences)
{
    for (const QString& sentence : sentences) services::messageBox(sentence);
}

void Navigator::keepLastPlayed()
{
    if (game_.inProgress) offTheWindowThread([this] { return player_files::progress::reached(game_); });
    const QString refused = player_files::saveLastPlayed(game_);
    if (refused.isEmpty() || toldLastPlayedRefused_) return;
    toldLastPlayedRefused_ = true;
    services::messageBox(tr("Spelet kunde inte sparas som \"Senast spelat\". ") + refused);
}

void Navigator::newGame()
{
    // A game in progress is kept as "Senast spelat" before a new one starts.
    keepLastPlayed();
    beforeNewGame_ = game_;
    linesBeforeNewGame_.clear();
    portraitBeforeNewGame_.clear();
    if (gameScreen_) {
        for (QLabel* line : gameScreen_->findChildren<QLabel*>())
            if (!qobject_cast<PictureBox*>(line)) linesBeforeNewGame_.insert(line, line->text());
        portraitBeforeNewGame_ = gameScreen_->portraitPath();
    }
    rules::newGame(game_);
    mainMenu().hide();
    prepareTipsChoice(identityScreen());
    identityScreen().showActive();
}

void Navigator::continueGame()
{
    if (!game_.inProgress && !continueLastPlayed()) {
        mainMenu().setContinueEnabled(false);
        services::messageBox(LoadDialog::tr("Något är fel!!!!!!!!!"));
        return;
    }
    mainMenu().hide();
    const bool resumed = !gameScreen().isVisible();
    gameScreen().showActive();
    if (resumed) {
        firstWeek_->resume();
        dayNews_->takeStock();
    }
}

bool Navigator::continueLastPlayed()
{
    // Exactly as "Ladda spel" on it: the game folder entered, the file read whole.
    services::enterGameFolderOnce();
    const std::optional<player_files::saves::SavedGame> saved = player_files::readLastPlayed(player_files::saves::openSavesFolder(false));
    if (!saved) return false;
    player_files::loadSavedGame(game_, *saved);
    race(bestOwnRun(game_.code()));
    wantPar();
    tellAll(offTheWindowThread([this] { return player_files::progress::markLoaded(game_); }));
    return true;
}

// "Avsluta" and the close box of the main menu: a game in progress is kept
// as "Senast spelat" and the program ends.
void Navigator::quit()
{
    keepLastPlayed();
    services::endProgram();
}

// "Avsluta" of the game screen: the same, with the windows put away first.
void Navigator::quitGame()
{
    keepLastPlayed();
    gameScreen().hide();
    mainMenu().hide();
    services::endProgram();
}

void Navigator::openLoadDialog()
{
    // The day the game in progress has reached is kept first: a save of an
    // earlier day loaded now is a rewind.
    if (game_.inProgress) tellAll(offTheWindowThread([this] { return player_files::progress::reached(game_); }));
    LoadDialog& dialog = loadDialog();
    dialog.refreshList();
    dialog.showActive();
}

void Navigator::showHighscores(int gameYears, int place, int weekPlace)
{
    HighscoreWindow& window = highscoreWindow();
    window.belongTo(endScreen_ && endScreen_->isVisible() ? static_cast<QWidget*>(endScreen_) : &mainMenu());
    // From the end of a game of the week, its week's list.
    const std::optional<rules::IsoWeek> week = place > 0 || weekPlace > 0 ? rules::weekOf(game_.code()) : std::nullopt;
    window.showList(gameYears, place, weekPlace, week);
    window.showActive();
}

void Navigator::showHelp(QWidget* from)
{
    HelpWindow& window = helpWindow();
    // In the language and with the keys of now.
    window.fillSections();
    if (from != &window) window.belongTo(from);
    window.showActive();
    window.focusText();
}

void Navigator::showJournal(QWidget* from)
{
    JournalWindow& window = journalWindow();
    window.hide();
    window.belongTo(from);
    window.setWindowModality(Qt::WindowModal);
    window.showJournal(game_, ghost());
    window.showActive();
    window.focusRows();
}

void Navigator::showAbout()
{
    aboutBox().belongTo(gameScreen_ && gameScreen_->isVisible() ? static_cast<QWidget*>(gameScreen_) : &mainMenu());
    aboutBox().showActive();
}

void Navigator::beginPlaying()
{
    // From the identity screen, the ghost chosen there; "Spela samma år
    // igen" has chosen its own already.
    if (identityScreen_ && identityScreen_->isVisible()) {
        const std::optional<player_files::runs::GhostChoice> chosen = identityScreen_->chosenGhost();
        race(chosen ? std::optional<rules::Run>(chosen->run) : std::nullopt, chosen && chosen->par);
    }
    beforeNewGame_.reset();
    // A code the player has begun a game of before makes this one practice.
    tellAll(offTheWindowThread([this] { return player_files::progress::markBegun(game_); }));
    wantPar();
    // Tips as the identity screen's box says, or (playing a year again) as
    // the settings keep them.
    const bool tips = identityScreen_ && identityScreen_->isVisible()
                          ? tipsChosen(*identityScreen_)
                          : preferences().settings().tips == Preferences::Tips::On;
    gameScreen().showPortrait(QString::fromLatin1(rules::identityRow(game_.identity).portrait));
    identityScreen().hide();
    gameScreen().showActive();
    firstWeek_->begin(tips);
    dayNews_->takeStock();
}

// Escape or the close box on the identity screen: back to the main menu as
// if "Nytt spel" had not been pressed.
void Navigator::cancelNewGame()
{
    if (beforeNewGame_) {
        game_ = *beforeNewGame_;
        beforeNewGame_.reset();
        for (auto line = linesBeforeNewGame_.cbegin(); line != linesBeforeNewGame_.cend(); ++line)
            line.key()->setText(line.value());
        if (gameScreen_) {
            gameScreen_->showPortrait(portraitBeforeNewGame_);
        }
    }
    identityScreen().hide();
    mainMenu().showActive();
}

void Navigator::toMainMenu()
{
    mainMenu().setContinueEnabled(true);
    gameScreen().hide();
    mainMenu().showActive();
}

// "Huvudmeny" on the end screen: the game has ended, nothing to continue.
void Navigator::endToMainMenu()
{
    mainMenu().setContinueEnabled(false);
    endScreen().hide();
    if (highscoreWindow_) highscoreWindow_->hide();
    if (journalWindow_) journalWindow_->hide();
    mainMenu().showActive();
}

void Navigator::gameLoaded()
{
    race(bestOwnRun(game_.code()));
    wantPar();
    tellAll(offTheWindowThread([this] { return player_files::progress::markLoaded(game_); }));
    gameScreen().showActive();
    firstWeek_->resume();
    dayNews_->takeStock();
    loadDialog().hide();
    mainMenu().hide();
}

void Navigator::playAgain(rules::GameCode code, int identity, QString name)
{
    // As "Nytt spel" and "Klar" would: a game in progress is kept first.
    player_files::saveLastPlayed(game_);
    // The customer of the game that ended lets go of the screen.
    if (customerDialog_ && customerDialog_->isVisible()) closeCustomer();
    rules::newGame(game_);
    game_.identity = static_cast<std::uint8_t>(identity >= 1 && identity <= 4 ? identity : 1);
    identityScreen().showIdentity(game_.identity);
    rules::beginGame(game_, name);
    rules::playCode(game_, code);
    race(bestOwnRun(code));
    if (endScreen_) endScreen_->hide();
    if (highscoreWindow_) highscoreWindow_->hide();
    mainMenu().hide();
    beginPlaying();
}

void Navigator::offerCode(const QString& code)
{
    newGame();
    identityScreen().typeCode(code);
}

}  // namespace ui
