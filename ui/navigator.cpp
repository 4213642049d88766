#include "ui/navigator.h"

#include "rules/game_code.h"
#include "rules/game_rules.h"
#include "rules/highscores.h"
#include "rules/identities.h"
#include "rules/saved_game.h"
#include "ui/about_box.h"
#include "ui/end_screen.h"
#include "ui/game_screen/bank_dialog.h"
#include "ui/game_screen/customer_dialog.h"
#include "ui/game_screen/game_screen.h"
#include "ui/help_window.h"
#include "ui/highscore_window.h"
#include "ui/identity_screen.h"
#include "ui/keyboard.h"
#include "ui/kit/services.h"
#include "ui/kit/warm_up.h"
#include "ui/load_dialog.h"
#include "ui/main_menu.h"

#include <QDate>
#include <QScrollArea>

namespace ui {

Navigator::Navigator() : display_(*this)
{
    game_.setDisplay(&display_);
    // A scripted draw, when a test or a tool sets one, decides every roll.
    game_.random.setScript([]() -> std::optional<double> {
        if (const std::function<double()>& scripted = services::scriptedDraw()) return scripted();
        return std::nullopt;
    });
    Form::whenFirstShown([this](Form& form) { attachKeys(form, [this] { showHelp(); }); });
}

Navigator& navigator()
{
    static Navigator* one = new Navigator;
    return *one;
}

void Navigator::start()
{
    MainMenu& menu = mainMenu();
    menu.Show();
    // A new game and a loaded one open the screens with the most to prepare.
    prepareWhenPointedAt({menu.Command3, menu.Command4});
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
        connect(gameScreen_, &GameScreen::helpChosen, this, &Navigator::showHelp);
        connect(gameScreen_, &GameScreen::bankPanelOpened, this, [this] { bankDialog().bankPanelOpened(); });
        connect(gameScreen_, &GameScreen::bankChosen, this, [this](int bank) { bankDialog().openOn(bank); });
        // The first showing of a run: the bonus name and the game screen's
        // own lines, for whatever game made it.
        rules::firstGameScreen(game_);
        gameScreen_->Load();
    }
    return *gameScreen_;
}

IdentityScreen& Navigator::identityScreen()
{
    if (!identityScreen_) {
        // From bin/ into the game folder, where the pictures and saves lie.
        services::enterGameFolderOnce();
        identityScreen_ = new IdentityScreen(game_);
        connect(identityScreen_, &IdentityScreen::gameBegun, this, &Navigator::beginPlaying);
    }
    return *identityScreen_;
}

EndScreen& Navigator::endScreen()
{
    if (!endScreen_) {
        endScreen_ = new EndScreen;
        connect(endScreen_, &EndScreen::quitChosen, this, [] { services::endProgram(); });
        connect(endScreen_, &EndScreen::highscoresChosen, this, &Navigator::showHighscores);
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
        connect(loadDialog_, &LoadDialog::gameLoaded, this, &Navigator::gameLoaded);
    }
    return *loadDialog_;
}

HighscoreWindow& Navigator::highscoreWindow()
{
    if (!highscoreWindow_) {
        highscoreWindow_ = new HighscoreWindow;
        connect(highscoreWindow_, &HighscoreWindow::playAgainChosen, this, [this](const rules::HighScore& entry) {
            const rules::CodeReading reading = rules::readCode(entry.code);
            if (reading.problem != rules::CodeProblem::None) {
                services::messageBox(rules::codeProblemText(reading));
                return;
            }
            playAgain(*reading.code, entry.identity, entry.name);
        });
    }
    return *highscoreWindow_;
}

HelpWindow& Navigator::helpWindow()
{
    if (!helpWindow_) helpWindow_ = new HelpWindow;
    return *helpWindow_;
}

AboutBox& Navigator::aboutBox()
{
    if (!aboutBox_) aboutBox_ = new AboutBox;
    return *aboutBox_;
}

BankDialog& Navigator::bankDialog()
{
    if (!bankDialog_) bankDialog_ = new BankDialog(game_);
    return *bankDialog_;
}

CustomerDialog& Navigator::customerDialog()
{
    if (!customerDialog_) customerDialog_ = new CustomerDialog(game_);
    return *customerDialog_;
}

void Navigator::showNewIdentityScreen() { identityScreen().reset(); }

void Navigator::showEndScreen()
{
    EndScreen& end = endScreen();
    end.Load(game_);
    end.showReport(game_, rules::highscores::enterEndedGame(game_, QDate::currentDate()));
    end.Show();
    gameScreen().Hide();
}

void Navigator::openCustomer()
{
    customerDialog().Show();
    gameScreen().setEnabled(false);
}

void Navigator::closeCustomer()
{
    gameScreen().setEnabled(true);
    customerDialog().Hide();
}

void Navigator::customerKilled()
{
    customerDialog().Hide();
    gameScreen().setEnabled(true);
    gameScreen().Hide();
    mainMenu().Show();
    mainMenu().Command5->setEnabled(false);
}

void Navigator::newGame()
{
    // A game in progress is kept as "Senast spelat" before a new one starts.
    rules::saveLastPlayed(game_);
    rules::newGame(game_);
    mainMenu().Hide();
    identityScreen().Show();
}

void Navigator::continueGame()
{
    mainMenu().Hide();
    gameScreen().Show();
}

// "Avsluta" and the close box of the main menu: a game in progress is kept
// as "Senast spelat" and the program ends.
void Navigator::quit()
{
    rules::saveLastPlayed(game_);
    services::endProgram();
}

// "Avsluta" of the game screen: the same, with the windows put away first.
void Navigator::quitGame()
{
    rules::saveLastPlayed(game_);
    gameScreen().Hide();
    mainMenu().Hide();
    services::endProgram();
}

void Navigator::openLoadDialog()
{
    LoadDialog& dialog = loadDialog();
    dialog.refreshList();
    dialog.Show();
}

void Navigator::showHighscores(int gameYears, int place, int weekPlace)
{
    HighscoreWindow& window = highscoreWindow();
    // From the end of a game of the week, its week's list.
    const std::optional<rules::IsoWeek> week = place > 0 || weekPlace > 0 ? rules::weekOf(game_.code()) : std::nullopt;
    window.showList(gameYears, place, weekPlace, week);
    window.Show();
}

void Navigator::showHelp()
{
    HelpWindow& window = helpWindow();
    window.Show();
    window.Scroll->setFocus(Qt::OtherFocusReason);
}

void Navigator::showAbout() { aboutBox().Show(); }

void Navigator::beginPlaying()
{
    gameScreen().Image1->LoadPicture(QString::fromLatin1(rules::identityRow(game_.identity).portrait));
    identityScreen().Hide();
    gameScreen().Show();
}

void Navigator::toMainMenu()
{
    mainMenu().Command5->setEnabled(true);
    gameScreen().Hide();
    mainMenu().Show();
}

void Navigator::gameLoaded()
{
    gameScreen().Show();
    loadDialog().Hide();
    mainMenu().Hide();
}

void Navigator::playAgain(rules::GameCode code, int identity, QString name)
{
    // As "Nytt spel" and "Klar" would: a game in progress is kept first.
    rules::saveLastPlayed(game_);
    // The customer of the game that ended lets go of the screen.
    if (customerDialog_ && customerDialog_->isVisible()) closeCustomer();
    rules::newGame(game_);
    game_.identity = static_cast<std::uint8_t>(identity >= 1 && identity <= 4 ? identity : 1);
    identityScreen().showIdentity(game_.identity);
    rules::beginGame(game_, name);
    rules::playCode(game_, code);
    if (endScreen_) endScreen_->Hide();
    if (highscoreWindow_) highscoreWindow_->Hide();
    mainMenu().Hide();
    beginPlaying();
}

void Navigator::offerCode(const QString& code)
{
    newGame();
    identityScreen().typeCode(code);
}

}  // namespace ui
