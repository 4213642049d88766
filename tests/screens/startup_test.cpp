// From program start to the game screen: main menu, About, identity screen,
// the game screen's frame and its panel switching.
#include "support/harness.h"

#include "rules/game.h"
#include "ui/kit/controls.h"
#include "ui/kit/warm_up.h"
#include "ui/program.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <functional>

using Start = GameTest;

// The start main() makes: fontconfig set up on a second thread, the main
// menu built and shown, then the hand-over before the first paint, on
// whatever platform the program runs (here one without an X server).
TEST_F(Start, MainMenuComesUpWithTheFontSetUpBesideIt)
{
    ui::FontWarmUp fonts;
    startProgram();
    fonts.finish();
    processEvents();
    ASSERT_NE(form("Form1"), nullptr);
    EXPECT_TRUE(form("Form1")->isVisible());
    EXPECT_EQ(caption("Form1", "Command3"), QStringLiteral("Nytt spel"));
}

TEST_F(Start, MainMenuSetsTheStartUpDefaults)
{
    start();
    QWidget* menu = form("Form1");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Drankbaronen"));
    EXPECT_EQ(currentGame().money, 7000);
    EXPECT_EQ(currentGame().day, 1);
    EXPECT_EQ(currentGame().year, 2000);
    EXPECT_EQ(currentGame().gameYears, 5);
    EXPECT_EQ(currentGame().identity, 1);
    EXPECT_EQ(currentGame().playerName, QStringLiteral("0"));
    EXPECT_EQ(currentGame().sugar, 0);
    EXPECT_EQ(currentGame().yeast, 0);
    EXPECT_EQ(currentGame().cabbage, 0);
    EXPECT_FALSE(enabled("Form1", "Command5"));
    EXPECT_EQ(caption("Form1", "Command3"), QStringLiteral("Nytt spel"));
    EXPECT_EQ(caption("Form1", "Command5"), QStringLiteral("Spela vidare"));
    EXPECT_EQ(caption("Form1", "Command1"), QStringLiteral("Om spelet..."));
    EXPECT_EQ(caption("Form1", "Command2"), QStringLiteral("Avsluta"));
    EXPECT_EQ(caption("Form1", "Command4"), QStringLiteral("Ladda spel"));
    // Nothing but the main menu exists yet.
    EXPECT_EQ(form("Form2"), nullptr);
    EXPECT_EQ(form("Form3"), nullptr);
}

TEST_F(Start, ControlsStandWhereTheDesignPutsThem)
{
    startNewGame();
    struct Place { const char* form; const char* control; int l, t, w, h; };
    const Place places[] = {
        {"Form1", "Command3", 4080, 6120, 1695, 855}, {"Form1", "Command5", 6360, 6120, 1695, 855},
        {"Form1", "Command1", 4080, 7200, 1695, 855}, {"Form1", "Command2", 6360, 7200, 1695, 855},
        {"Form3", "Image1", 2880, 2760, 2445, 3450},  {"Form3", "Label4", 6720, 6840, 1695, 495},
        {"Form3", "Command6", 5760, 6840, 855, 495},  {"Form2", "Label7", 3720, 6720, 3735, 375},
        {"Form2", "Label20", 6120, 5040, 1215, 375},  {"Form2", "Command10", 10200, 4920, 1695, 615},
        {"Form2", "Command21", 10080, 5760, 1815, 735}, {"Form2", "List2", 7080, 1680, 1335, 1560},
        {"Form2", "Image2", 120, 120, 4544, 5390},    {"Form2", "Command24", 8520, 2640, 2775, 495},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(std::string(p.form) + "." + p.control);
        QWidget* widget = control(p.form, p.control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), ui::place(p.l, p.t, p.w, p.h));
    }
    EXPECT_EQ(form("Form2")->size(), QSize(800, 600));
    EXPECT_EQ(form("Form3")->size(), QSize(800, 599));
}

// A caption stands at the top of its label; "centred" and "right-aligned"
// are across the label's width.
TEST_F(Start, CaptionsAlignAsDesigned)
{
    startNewGame();
    click("Form2", "Command1");  // the About box
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    struct Case { const char* form; const char* label; Qt::Alignment align; };
    const Case cases[] = {
        {"About", "Label1", centred}, {"About", "Label2", centred}, {"About", "Label3", centred},
        {"Form3", "Label1", left},    {"Form3", "Label2", centred}, {"Form3", "Label4", centred},
        {"Form2", "Label1", centred}, {"Form2", "Label3", right},  {"Form2", "Label7", left},
        {"Form2", "Label19", centred}, {"Form2", "Label12", centred}, {"Form2", "Label27", left},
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
        c.change(changed);
        QWidget other;
        QPushButton* fresh = ui::addButton(&other, "Command1", changed->text(), changed->geometry(), ui::arial(12, true));
        fresh->setFont(changed->font());
        EXPECT_TRUE(changed->grab().toImage() == fresh->grab().toImage());
    }
}

TEST_F(Start, AboutBoxOpensOnceAndGoesBack)
{
    start();
    click("Form1", "Command1");
    click("Form1", "Command1");
    int abouts = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("About")) ++abouts;
    EXPECT_EQ(abouts, 1);
    EXPECT_TRUE(form("About")->isVisible());
    EXPECT_EQ(form("About")->windowTitle(), QStringLiteral("About DrankBaronen"));
    EXPECT_EQ(caption("About", "Label1"), QStringLiteral("Drankbaronen v1.2a"));
    EXPECT_EQ(caption("About", "Label3"),
              QStringLiteral("Handling: Du spelar en arbetslös loser som försöker att komma upp sig i db träsket."));
    EXPECT_TRUE(form("Form1")->isVisible());
    click("About", "Command1");
    EXPECT_FALSE(form("About")->isVisible());
}

TEST_F(Start, AvslutaAndTheCloseBoxEndTheProgram)
{
    start();
    click("Form1", "Command2");
    EXPECT_TRUE(programEnded);
    programEnded = false;
    form("Form1")->close();
    EXPECT_TRUE(programEnded);
}

TEST_F(Start, WindowsWithoutCloseBoxIgnoreCloseRequests)
{
    startNewGame();
    QWidget* screen = form("Form2");
    EXPECT_FALSE(screen->windowFlags() & Qt::WindowCloseButtonHint);
    screen->close();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(programEnded);
}

TEST_F(Start, IdentityScreenPagesThroughTheFourIdentities)
{
    start();
    click("Form1", "Command3");
    EXPECT_FALSE(form("Form1")->isVisible());
    ASSERT_TRUE(form("Form3")->isVisible());
    EXPECT_EQ(form("Form3")->windowTitle(), QStringLiteral("Identitet inställningar"));
    // The identity screen made the one move from bin/ into the game folder.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(gameFolder()).canonicalPath());
    auto portrait = [] { return control("Form3", "Image1")->property("picturePath").toString(); };
    EXPECT_EQ(caption("Form3", "Label2"), QStringLiteral("Snok"));
    EXPECT_EQ(portrait(), QStringLiteral("logos\\003\\003.jpg"));
    EXPECT_EQ(caption("Form3", "Label4"), QStringLiteral("5år"));
    const std::pair<const char*, const char*> cycle[] = {
        {"Tokhjärnan", "logos\\002\\001.jpg"}, {"Slukaren", "logos\\001\\001.jpg"},
        {"Glappet", "logos\\004\\004.jpg"},    {"Snok", "logos\\003\\003.jpg"}};
    for (const auto& [name, picture] : cycle) {
        click("Form3", "Command1");
        EXPECT_EQ(caption("Form3", "Label2"), QString::fromUtf8(name));
        EXPECT_EQ(portrait(), QString::fromLatin1(picture));
    }
}

TEST_F(Start, LengthButtonsSetTheGameLength)
{
    start();
    click("Form1", "Command3");
    const std::tuple<const char*, const char*, int> lengths[] = {
        {"Command3", "1år", 1}, {"Command4", "2år", 2}, {"Command5", "3år", 3}, {"Command6", "5år", 5}};
    for (const auto& [button, text, years] : lengths) {
        click("Form3", button);
        EXPECT_EQ(caption("Form3", "Label4"), QString::fromUtf8(text));
        EXPECT_EQ(currentGame().gameYears, years);
    }
    click("Form3", "Command5");
    click("Form3", "Command2");
    EXPECT_EQ(currentGame().gameYears, 3);
}

TEST_F(Start, KlarShowsTheGameScreenOfTheChosenIdentity)
{
    start();
    click("Form1", "Command3");
    click("Form3", "Command1");
    click("Form3", "Command1");  // Slukaren, identity 3
    click("Form3", "Command2");
    QWidget* screen = form("Form2");
    ASSERT_TRUE(screen && screen->isVisible());
    EXPECT_FALSE(form("Form3")->isVisible());
    EXPECT_EQ(currentGame().identity, 3);
    EXPECT_EQ(currentGame().playerName, QStringLiteral("Slukaren"));
    EXPECT_EQ(control("Form2", "Image1")->property("picturePath").toString(),
              QStringLiteral("logos\\001\\001.jpg"));
    EXPECT_EQ(caption("Form2", "Label1"), QStringLiteral("Slukaren"));
}

TEST_F(Start, FirstGameScreenShowsAFreshGame)
{
    startNewGame();
    EXPECT_EQ(caption("Form2", "Label1"), QStringLiteral("Snok"));
    EXPECT_EQ(control("Form2", "Image1")->property("picturePath").toString(),
              QStringLiteral("logos\\003\\003.jpg"));
    EXPECT_EQ(caption("Form2", "Label7"), QStringLiteral("7000"));
    EXPECT_EQ(caption("Form2", "Label8"), QStringLiteral("0"));
    EXPECT_EQ(caption("Form2", "Label9"), QStringLiteral("0"));
    EXPECT_EQ(caption("Form2", "Label11"), QStringLiteral("0"));
    EXPECT_EQ(caption("Form2", "Label10"), QStringLiteral("Du har ingen brännare."));
    EXPECT_EQ(caption("Form2", "Label30"), QStringLiteral("År: 2000"));
    EXPECT_EQ(caption("Form2", "Label20"), QStringLiteral("Måndag"));
    EXPECT_EQ(caption("Form2", "Label19"), QStringLiteral("Du är på dag: 1"));
    EXPECT_EQ(currentGame().money, 7000);  // no bonus for a new game
    EXPECT_EQ(currentGame().stillBrowse, 1);
    // No panel open: Image2 visible and empty, every panel control hidden.
    EXPECT_TRUE(visible("Form2", "Image2"));
    EXPECT_TRUE(control("Form2", "Image2")->property("picturePath").toString().isEmpty());
    for (const char* name : {"Label12", "Label13", "Command11", "Text1", "List1", "Command16",
                             "Command17", "Command18", "Label27", "Command22", "Label24"})
        EXPECT_FALSE(visible("Form2", name)) << name;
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
    const std::vector<const char*> all = {
        "Label13", "Label14", "Label15", "Command11", "Command12", "Label16", "Label17", "Label18",
        "Label21", "Label22", "Label23", "Text1", "Text2", "Text3", "Command13", "Command14",
        "Command15", "Label24", "Label25", "Label26", "List1", "List2", "Command16", "Command17",
        "Command18", "Command19", "Command20", "Label27", "Label28", "Label29", "Command22",
        "Command23", "Command24"};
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
        for (const PanelCase& panel : panels) {
            SCOPED_TRACE(panel.button);
            click("Form2", panel.button);
            EXPECT_EQ(caption("Form2", "Label12"), QString::fromUtf8(panel.title));
            EXPECT_TRUE(visible("Form2", "Label12"));
            EXPECT_TRUE(visible("Form2", "Image2"));
            EXPECT_EQ(control("Form2", "Image2")->property("picturePath").toString(),
                      QString::fromUtf8(panel.picture));
            for (const char* name : all) {
                const bool own = std::find_if(panel.own.begin(), panel.own.end(), [&](const char* o) {
                                     return std::string(o) == name;
                                 }) != panel.own.end();
                EXPECT_EQ(visible("Form2", name), own) << name;
            }
        }
    }
}

TEST_F(Start, MainMenuAndBackKeepTheGame)
{
    startNewGame();
    click("Form2", "Command9");
    click("Form2", "Command3");
    EXPECT_FALSE(form("Form2")->isVisible());
    EXPECT_TRUE(form("Form1")->isVisible());
    ASSERT_TRUE(enabled("Form1", "Command5"));
    click("Form1", "Command5");
    EXPECT_TRUE(form("Form2")->isVisible());
    EXPECT_FALSE(form("Form1")->isVisible());
    EXPECT_EQ(caption("Form2", "Label12"), QStringLiteral("S ä l j a  s p r i t"));
    EXPECT_TRUE(visible("Form2", "Command18"));
    EXPECT_EQ(caption("Form2", "Label7"), QStringLiteral("7000"));
}

TEST_F(Start, GameScreenAvslutaEndsTheProgram)
{
    startNewGame();
    click("Form2", "Command4");
    EXPECT_TRUE(programEnded);
    EXPECT_FALSE(form("Form2")->isVisible());
    EXPECT_FALSE(form("Form1")->isVisible());
}

TEST_F(Start, ASecondNewGameStartsFreshButKeepsTheCarryOvers)
{
    start();
    click("Form1", "Command3");
    click("Form3", "Command1");
    click("Form3", "Command1");  // Slukaren
    click("Form3", "Command3");  // one year
    click("Form3", "Command2");
    defaultDraw = 0.5;  // quiet days
    for (int i = 0; i < 3; ++i) click("Form2", "Command10");
    click("Form2", "Command9");
    currentGame().sugar = 100;
    currentGame().yeast = 3;
    currentGame().cabbage = 7;
    currentGame().spareCount = 9;
    click("Form2", "Command3");
    click("Form1", "Command3");
    // The identity screen starts over at identity 1, matching `identity`.
    EXPECT_EQ(caption("Form3", "Label2"), QStringLiteral("Snok"));
    EXPECT_EQ(control("Form3", "Image1")->property("picturePath").toString(),
              QStringLiteral("logos\\003\\003.jpg"));
    EXPECT_EQ(caption("Form3", "Label4"), QStringLiteral("5år"));
    EXPECT_EQ(currentGame().gameYears, 5);
    click("Form3", "Command2");
    EXPECT_EQ(currentGame().playerName, QStringLiteral("Snok"));
    EXPECT_EQ(currentGame().sugar, 0);
    EXPECT_EQ(currentGame().yeast, 0);
    EXPECT_EQ(currentGame().cabbage, 0);
    EXPECT_EQ(currentGame().spareCount, 9);
    EXPECT_EQ(currentGame().day, 1);
    // The weekday and the open panel carry over; the day shown is the new one.
    EXPECT_EQ(caption("Form2", "Label20"), QStringLiteral("Torsdag"));
    EXPECT_EQ(caption("Form2", "Label19"), QStringLiteral("Du är på dag: 1"));
    EXPECT_TRUE(visible("Form2", "Command18"));
    EXPECT_TRUE(enabled("Form1", "Command5"));
}
