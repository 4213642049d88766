// From program start to the game screen: main menu, About, identity screen,
// the game screen's frame and its panel switching.
#include "support/controls.h"
#include "support/harness.h"

#include "rules/game.h"
#include "ui/kit/controls.h"
#include "ui/kit/warm_up.h"
#include "ui/program.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <functional>

using namespace screen;

using Start = GameTest;

// The start main() makes: fontconfig set up on a second thread, the main
// menu built and shown, then the hand-over before the first paint, on
// whatever platform the program runs (here one without an X server).
TEST_F(Start, MainMenuComesUpWithTheFontSetUpBesideIt)
{
    // Font setup begins before the program is started and is finished afterwards, in the order
    // main() uses, with the first events processed after finish().
    ui::FontWarmUp fonts;
    startProgram();
    fonts.finish();
    processEvents();
    ASSERT_NE(form(kMainMenu), nullptr);
    EXPECT_TRUE(form(kMainMenu)->isVisible());
    EXPECT_EQ(caption(kMainMenu, kMenuNewGame), QStringLiteral("Nytt spel"));
}

TEST_F(Start, MainMenuSetsTheStartUpDefaults)
{
    // Only the main menu is built; the game's state holds its starting values.
    start();
    QWidget* menu = form(kMainMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Drankbaronen"));
    EXPECT_EQ(currentGame().money, 7000);
    EXPECT_EQ(currentGame().day, 1);
    EXPECT_EQ(currentGame().year, 2000);
    EXPECT_EQ(currentGame().gameYears, 5);
    EXPECT_EQ(currentGame().identity, 1);
    // Until an identity is chosen, the player's name is the string "0".
    EXPECT_EQ(currentGame().playerName, QStringLiteral("0"));
    EXPECT_EQ(currentGame().sugar, 0);
    EXPECT_EQ(currentGame().yeast, 0);
    EXPECT_EQ(currentGame().cabbage, 0);
    // With no game under way, there is nothing to continue.
    EXPECT_FALSE(enabled(kMainMenu, kMenuContinue));
    EXPECT_EQ(caption(kMainMenu, kMenuNewGame), QStringLiteral("Nytt spel"));
    EXPECT_EQ(caption(kMainMenu, kMenuContinue), QStringLiteral("Spela vidare"));
    EXPECT_EQ(caption(kMainMenu, kMenuAbout), QStringLiteral("Om spelet..."));
    EXPECT_EQ(caption(kMainMenu, kMenuQuit), QStringLiteral("Avsluta"));
    EXPECT_EQ(caption(kMainMenu, kMenuLoad), QStringLiteral("Ladda spel"));
    // Nothing but the main menu exists yet.
    EXPECT_EQ(form(kGameScreen), nullptr);
    EXPECT_EQ(form(kIdentityScreen), nullptr);
}

TEST_F(Start, ControlsStandWhereTheDesignPutsThem)
{
    startNewGame();
    // Each design rectangle (left, top, width, height) is turned into pixels by ui::place.
    struct Place { const char* form; const char* control; int l, t, w, h; };
    const Place places[] = {
        {kMainMenu, kMenuNewGame, 4080, 6120, 1695, 855}, {kMainMenu, kMenuContinue, 6360, 6120, 1695, 855},
        {kMainMenu, kMenuAbout, 4080, 7200, 1695, 855}, {kMainMenu, kMenuQuit, 6360, 7200, 1695, 855},
        {kIdentityScreen, kIdentityPortrait, 2880, 2760, 2445, 3450},  {kIdentityScreen, kLengthChosen, 6720, 6840, 1695, 495},
        {kIdentityScreen, kFiveYears, 5760, 6840, 855, 495},  {kGameScreen, kMoney, 3720, 6720, 3735, 375},
        {kGameScreen, kWeekday, 6120, 5040, 1215, 375},  {kGameScreen, kNextDay, 10200, 4920, 1695, 615},
        {kGameScreen, kBankPanel, 10080, 5760, 1815, 735}, {kGameScreen, kBatchLiters, 7080, 1680, 1335, 1560},
        {kGameScreen, kPanelPicture, 120, 120, 4544, 5390},    {kGameScreen, kMafiaBank, 8520, 2640, 2775, 495},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(std::string(p.form) + "." + p.control);
        QWidget* widget = control(p.form, p.control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), ui::place(p.l, p.t, p.w, p.h));
    }
    // The identity screen is one pixel shorter than the game screen.
    EXPECT_EQ(form(kGameScreen)->size(), QSize(800, 600));
    EXPECT_EQ(form(kIdentityScreen)->size(), QSize(800, 599));
}

// A caption stands at the top of its label; "centred" and "right-aligned"
// are across the label's width.
TEST_F(Start, CaptionsAlignAsDesigned)
{
    startNewGame();
    click(kGameScreen, kGameAbout);  // the About box
    // Every alignment checked is at the top; only the horizontal part varies.
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    struct Case { const char* form; const char* label; Qt::Alignment align; };
    const Case cases[] = {
        {kAbout, "Label1", centred}, {kAbout, "Label2", centred}, {kAbout, "Label3", centred},
        {kIdentityScreen, "Label1", left},    {kIdentityScreen, kIdentityName, centred}, {kIdentityScreen, kLengthChosen, centred},
        {kGameScreen, kPlayerName, centred}, {kGameScreen, "Label3", right},  {kGameScreen, kMoney, left},
        {kGameScreen, kDay, centred}, {kGameScreen, kPanelTitle, centred}, {kGameScreen, "Label27", left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "." + c.label);
        auto* label = control<QLabel>(c.form, c.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->alignment(), c.align);
    }
}

// A button's caption is fitted to its button again whenever the caption,
// the font or the size changes: it looks as a button made that way does.
TEST(Captions, AChangedCaptionIsFittedAgain)
{
    QWidget form;
    const QRect where(0, 0, 90, 40);
    // The button is built by the same ui::addButton that the fresh button below uses.
    QPushButton* changed = ui::addButton(&form, "Command1", QStringLiteral("Nej"), where, ui::arial(12, true));
    (void)changed->grab();  // painted, so its caption is fitted once
    const struct {
        const char* what;
        std::function<void(QPushButton*)> change;
    } cases[] = {
        {"a longer caption", [](QPushButton* b) { b->setText(QStringLiteral("Gå till Huvudmeny nu")); }},
        {"a narrower button", [](QPushButton* b) { b->resize(60, 40); }},
        {"a larger font", [](QPushButton* b) { b->setFont(ui::toQFont(ui::arial(18, true))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The changes build on each other: the narrower button keeps the longer caption, and the
        // larger font applies to both.
        c.change(changed);
        QWidget other;
        // A fresh button built with the changed button's text, geometry and font. Equal pixels
        // show that the change was fitted as a button made that way.
        QPushButton* fresh = ui::addButton(&other, "Command1", changed->text(), changed->geometry(), ui::arial(12, true));
        // addButton is given Arial 12, so the font from the font-change case is copied over
        // afterwards.
        fresh->setFont(changed->font());
        EXPECT_TRUE(changed->grab().toImage() == fresh->grab().toImage());
    }
}

TEST_F(Start, AboutBoxOpensOnceAndGoesBack)
{
    start();
    click(kMainMenu, kMenuAbout);
    // A second click must not open a second About box.
    click(kMainMenu, kMenuAbout);
    int abouts = 0;
    // Top-level windows named About are counted, whether shown or not.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("About")) ++abouts;
    EXPECT_EQ(abouts, 1);
    EXPECT_TRUE(form(kAbout)->isVisible());
    EXPECT_EQ(form(kAbout)->windowTitle(), QStringLiteral("About DrankBaronen"));
    EXPECT_EQ(caption(kAbout, "Label1"), QStringLiteral("Drankbaronen v1.2a"));
    EXPECT_EQ(caption(kAbout, "Label3"),
              QStringLiteral("Handling: Du spelar en arbetslös loser som försöker att komma upp sig i db träsket."));
    // The About box opens beside the main menu, not in place of it.
    EXPECT_TRUE(form(kMainMenu)->isVisible());
    click(kAbout, kAboutBack);
    EXPECT_FALSE(form(kAbout)->isVisible());
}

TEST_F(Start, AvslutaAndTheCloseBoxEndTheProgram)
{
    start();
    click(kMainMenu, kMenuQuit);
    EXPECT_TRUE(programEnded);
    // Reset, so the close box is tested on its own.
    programEnded = false;
    form(kMainMenu)->close();
    EXPECT_TRUE(programEnded);
}

TEST_F(Start, WindowsWithoutCloseBoxIgnoreCloseRequests)
{
    startNewGame();
    QWidget* screen = form(kGameScreen);
    // The game screen has no close box, and a close request leaves it shown and the program
    // running.
    EXPECT_FALSE(screen->windowFlags() & Qt::WindowCloseButtonHint);
    screen->close();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(programEnded);
}

TEST_F(Start, IdentityScreenPagesThroughTheFourIdentities)
{
    start();
    click(kMainMenu, kMenuNewGame);
    EXPECT_FALSE(form(kMainMenu)->isVisible());
    ASSERT_TRUE(form(kIdentityScreen)->isVisible());
    EXPECT_EQ(form(kIdentityScreen)->windowTitle(), QStringLiteral("Identitet inställningar"));
    // The identity screen made the one move from bin/ into the game folder.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(gameFolder()).canonicalPath());
    // The portrait's file is read from its picturePath property, a relative path with backslashes.
    auto portrait = [] { return control(kIdentityScreen, kIdentityPortrait)->property("picturePath").toString(); };
    EXPECT_EQ(caption(kIdentityScreen, kIdentityName), QStringLiteral("Snok"));
    EXPECT_EQ(portrait(), QStringLiteral("logos\\003\\003.jpg"));
    EXPECT_EQ(caption(kIdentityScreen, kLengthChosen), QStringLiteral("5år"));
    // Next moves from Snok through three identities and back to Snok, so the four identities wrap
    // around.
    const std::pair<const char*, const char*> cycle[] = {
        {"Tokhjärnan", "logos\\002\\001.jpg"}, {"Slukaren", "logos\\001\\001.jpg"},
        {"Glappet", "logos\\004\\004.jpg"},    {"Snok", "logos\\003\\003.jpg"}};
    for (const auto& [name, picture] : cycle) {
        click(kIdentityScreen, kIdentityNext);
        EXPECT_EQ(caption(kIdentityScreen, kIdentityName), QString::fromUtf8(name));
        EXPECT_EQ(portrait(), QString::fromLatin1(picture));
    }
}

TEST_F(Start, LengthButtonsSetTheGameLength)
{
    start();
    click(kMainMenu, kMenuNewGame);
    // Command3 to Command6 set 1, 2, 3 and 5 years, and the caption shows the chosen length.
    const std::tuple<const char*, const char*, int> lengths[] = {
        {"Command3", "1år", 1}, {"Command4", "2år", 2}, {"Command5", "3år", 3}, {"Command6", "5år", 5}};
    for (const auto& [button, text, years] : lengths) {
        click(kIdentityScreen, button);
        EXPECT_EQ(caption(kIdentityScreen, kLengthChosen), QString::fromUtf8(text));
        EXPECT_EQ(currentGame().gameYears, years);
    }
    // The loop ends on five years; choosing three just before Klar must leave three years.
    click(kIdentityScreen, kThreeYears);
    click(kIdentityScreen, kIdentityDone);
    EXPECT_EQ(currentGame().gameYears, 3);
}

TEST_F(Start, KlarShowsTheGameScreenOfTheChosenIdentity)
{
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityNext);
    // Two clicks from identity 1 (Snok) reach Slukaren, which is identity 3.
    click(kIdentityScreen, kIdentityNext);  // Slukaren, identity 3
    click(kIdentityScreen, kIdentityDone);
    QWidget* screen = form(kGameScreen);
    ASSERT_TRUE(screen && screen->isVisible());
    EXPECT_FALSE(form(kIdentityScreen)->isVisible());
    EXPECT_EQ(currentGame().identity, 3);
    EXPECT_EQ(currentGame().playerName, QStringLiteral("Slukaren"));
    EXPECT_EQ(control(kGameScreen, kPortrait)->property("picturePath").toString(),
              QStringLiteral("logos\\001\\001.jpg"));
    EXPECT_EQ(caption(kGameScreen, kPlayerName), QStringLiteral("Slukaren"));
}

TEST_F(Start, FirstGameScreenShowsAFreshGame)
{
    startNewGame();
    EXPECT_EQ(caption(kGameScreen, kPlayerName), QStringLiteral("Snok"));
    EXPECT_EQ(control(kGameScreen, kPortrait)->property("picturePath").toString(),
              QStringLiteral("logos\\003\\003.jpg"));
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("7000"));
    EXPECT_EQ(caption(kGameScreen, kLiquor), QStringLiteral("0"));
    EXPECT_EQ(caption(kGameScreen, kMash), QStringLiteral("0"));
    EXPECT_EQ(caption(kGameScreen, kDealers), QStringLiteral("0"));
    EXPECT_EQ(caption(kGameScreen, kStill), QStringLiteral("Du har ingen brännare."));
    EXPECT_EQ(caption(kGameScreen, kYear), QStringLiteral("År: 2000"));
    EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Måndag"));
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 1"));
    // The game starts with exactly the 7000 from the start-up defaults.
    EXPECT_EQ(currentGame().money, 7000);  // no bonus for a new game
    EXPECT_EQ(currentGame().stillBrowse, 1);
    // No panel open: Image2 visible and empty, every panel control hidden.
    EXPECT_TRUE(visible(kGameScreen, kPanelPicture));
    EXPECT_TRUE(control(kGameScreen, kPanelPicture)->property("picturePath").toString().isEmpty());
    // Controls of several panels, all hidden while no panel is open.
    for (const char* name : {"Label12", "Label13", "Command11", "Text1", "List1", "Command16",
                             "Command17", "Command18", "Label27", "Command22", "Label24"})
        EXPECT_FALSE(visible(kGameScreen, name)) << name;
}

TEST_F(Start, EachPanelButtonOpensItsPanelAndHidesTheOthers)
{
    startNewGame();
    struct PanelCase {
        const char* button;
        const char* title;
        const char* picture;
        std::vector<const char*> own;
    };
    // Every panel control on the game screen; each one must be shown exactly when it belongs to
    // the open panel.
    const std::vector<const char*> all = {
        "Label13", "Label14", "Label15", "Command11", "Command12", "Label16", "Label17", "Label18",
        "Label21", "Label22", "Label23", "Text1", "Text2", "Text3", "Command13", "Command14",
        "Command15", "Label24", "Label25", "Label26", "List1", "List2", "Command16", "Command17",
        "Command18", "Command19", "Command20", "Label27", "Label28", "Label29", "Command22",
        "Command23", "Command24"};
    // Label27 to Label29 belong to both the sales panel and the bank panel; Command8's panel has
    // no controls of its own.
    const PanelCase panels[] = {
        {"Command5", "R o s t p a n n a n", "brännare\\001.gif",
         {"Label13", "Label14", "Label15", "Command11", "Command12"}},
        {"Command6", "B u f f e l n s  A f f är", "bilder\\spritaffär.gif",
         {"Label16", "Label17", "Label18", "Label21", "Label22", "Label23", "Text1", "Text2", "Text3",
          "Command13", "Command14", "Command15"}},
        {"Command7", "M ä s k  R u m m e t", "bilder\\mäskrummet.gif",
         {"Label24", "Label25", "Label26", "List1", "List2", "Command16"}},
        {"Command8", "D u  h a r  i n g e n  b r ä n n a r e ! !", "brännare\\000.gif", {}},
        {"Command9", "S ä l j a  s p r i t", "bilder\\sprit.gif",
         {"Command18", "Command19", "Command20", "Label27", "Label28", "Label29"}},
        {"Command21", "B a n k e n", "bilder\\bank.gif",
         {"Command22", "Command23", "Command24", "Label27", "Label28", "Label29"}},
    };
    // Every order of opening ends with only the last panel on show.
    for (int round = 0; round < 2; ++round) {
        // The second round opens the first panel after the last one, so switching is checked from
        // every panel that opened before.
        for (const PanelCase& panel : panels) {
            SCOPED_TRACE(panel.button);
            click(kGameScreen, panel.button);
            EXPECT_EQ(caption(kGameScreen, kPanelTitle), QString::fromUtf8(panel.title));
            EXPECT_TRUE(visible(kGameScreen, kPanelTitle));
            EXPECT_TRUE(visible(kGameScreen, kPanelPicture));
            EXPECT_EQ(control(kGameScreen, kPanelPicture)->property("picturePath").toString(),
                      QString::fromUtf8(panel.picture));
            for (const char* name : all) {
                // Names are compared as strings, because two equal literals need not share an
                // address.
                const bool own = std::find_if(panel.own.begin(), panel.own.end(), [&](const char* o) {
                                     return std::string(o) == name;
                                 }) != panel.own.end();
                EXPECT_EQ(visible(kGameScreen, name), own) << name;
            }
        }
    }
}

TEST_F(Start, MainMenuAndBackKeepTheGame)
{
    startNewGame();
    // The sales panel is left open, to see it again after Spela vidare.
    click(kGameScreen, kSales);
    click(kGameScreen, kToMainMenu);
    EXPECT_FALSE(form(kGameScreen)->isVisible());
    EXPECT_TRUE(form(kMainMenu)->isVisible());
    ASSERT_TRUE(enabled(kMainMenu, kMenuContinue));
    click(kMainMenu, kMenuContinue);
    EXPECT_TRUE(form(kGameScreen)->isVisible());
    EXPECT_FALSE(form(kMainMenu)->isVisible());
    EXPECT_EQ(caption(kGameScreen, kPanelTitle), QStringLiteral("S ä l j a  s p r i t"));
    EXPECT_TRUE(visible(kGameScreen, kStreetSale));
    EXPECT_EQ(caption(kGameScreen, kMoney), QStringLiteral("7000"));
}

TEST_F(Start, GameScreenAvslutaEndsTheProgram)
{
    startNewGame();
    click(kGameScreen, kGameQuit);
    EXPECT_TRUE(programEnded);
    // Both windows are hidden when the program ends from the game screen.
    EXPECT_FALSE(form(kGameScreen)->isVisible());
    EXPECT_FALSE(form(kMainMenu)->isVisible());
}

TEST_F(Start, ASecondNewGameStartsFreshButKeepsTheCarryOvers)
{
    start();
    click(kMainMenu, kMenuNewGame);
    click(kIdentityScreen, kIdentityNext);
    click(kIdentityScreen, kIdentityNext);  // Slukaren
    click(kIdentityScreen, kOneYear);  // one year
    click(kIdentityScreen, kIdentityDone);
    defaultDraw = 0.5;  // quiet days
    // Three quiet days take the game from Monday to Thursday.
    for (int i = 0; i < 3; ++i) click(kGameScreen, kNextDay);
    click(kGameScreen, kSales);
    currentGame().sugar = 100;
    currentGame().yeast = 3;
    currentGame().cabbage = 7;
    // spareCount is set to check that it carries over, unlike the goods set above it.
    currentGame().spareCount = 9;
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuNewGame);
    // The identity screen starts over at identity 1, matching `identity`.
    EXPECT_EQ(caption(kIdentityScreen, kIdentityName), QStringLiteral("Snok"));
    EXPECT_EQ(control(kIdentityScreen, kIdentityPortrait)->property("picturePath").toString(),
              QStringLiteral("logos\\003\\003.jpg"));
    EXPECT_EQ(caption(kIdentityScreen, kLengthChosen), QStringLiteral("5år"));
    EXPECT_EQ(currentGame().gameYears, 5);
    click(kIdentityScreen, kIdentityDone);
    EXPECT_EQ(currentGame().playerName, QStringLiteral("Snok"));
    EXPECT_EQ(currentGame().sugar, 0);
    EXPECT_EQ(currentGame().yeast, 0);
    EXPECT_EQ(currentGame().cabbage, 0);
    // spareCount keeps its 9 into the new game, while sugar, yeast and cabbage go back to 0.
    EXPECT_EQ(currentGame().spareCount, 9);
    EXPECT_EQ(currentGame().day, 1);
    // The weekday and the open panel carry over; the day shown is the new one.
    EXPECT_EQ(caption(kGameScreen, kWeekday), QStringLiteral("Torsdag"));
    EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: 1"));
    EXPECT_TRUE(visible(kGameScreen, kStreetSale));
    // Spela vidare stays enabled, since a game is under way again.
    EXPECT_TRUE(enabled(kMainMenu, kMenuContinue));
}
