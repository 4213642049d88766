// The game's language: the system's locale chooses it (Swedish for Swedish
// and for the C locale, English for every other), --lang overrides it, and
// every screen, message and box follows it. What the game compares and what
// it saves stays Swedish whatever the language shown.
#include "support/controls.h"
#include "support/harness.h"

#include "rules/game.h"
#include "player_files/save_file.h"
#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace screen;

namespace {

struct Environment {
    std::vector<std::pair<const char*, const char*>> variables;
    const char* option;    // --lang, "" when not given
    const char* language;  // the language the game shows
};

QProcessEnvironment environmentOf(const Environment& c)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : c.variables)
        environment.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    return environment;
}

}  // namespace

TEST(Language, FollowsTheSystemUnlessTheOptionSaysOtherwise)
{
    const Environment cases[] = {
        {{}, "", "sv"},
        {{{"LANG", "sv_SE.UTF-8"}}, "", "sv"},
        {{{"LANG", "sv_FI.UTF-8"}}, "", "sv"},
        {{{"LANG", "sv"}}, "", "sv"},
        {{{"LANG", "C"}}, "", "sv"},
        {{{"LANG", "C.UTF-8"}}, "", "sv"},
        {{{"LANG", "POSIX"}}, "", "sv"},
        {{{"LANG", "en_US.UTF-8"}}, "", "en"},
        {{{"LANG", "en_GB"}}, "", "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "", "en"},
        {{{"LANG", "fi_FI.UTF-8"}}, "", "en"},
        {{{"LANG", "nb_NO.UTF-8"}}, "", "en"},
        // A language whose code only starts like Swedish's.
        {{{"LANG", "sw_KE.UTF-8"}}, "", "en"},
        {{{"LANG", "svx"}}, "", "en"},
        // LC_MESSAGES before LANG, LC_ALL before both.
        {{{"LANG", "sv_SE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "", "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "sv_SE.UTF-8"}}, "", "sv"},
        {{{"LANG", "sv_SE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "sv_SE.UTF-8"}}, "", "sv"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "C"}}, "", "sv"},
        // An empty variable counts as not set.
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}}, "", "en"},
        // LANGUAGE before all of them; its first choice counts.
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "sv"}}, "", "sv"},
        {{{"LC_ALL", "sv_SE.UTF-8"}, {"LANGUAGE", "de:sv"}}, "", "en"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv_SE:en"}}, "", "sv"},
        {{{"LANG", "sv_SE.UTF-8"}, {"LANGUAGE", ""}}, "", "sv"},
        // --lang over everything.
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "en"}}, "sv", "sv"},
        {{{"LANG", "sv_SE.UTF-8"}}, "en", "en"},
        {{}, "en", "en"},
    };
    for (const Environment& c : cases) {
        QStringList shown;
        for (const auto& [name, value] : c.variables) shown << QStringLiteral("%1=%2").arg(name, value);
        SCOPED_TRACE((shown.join(u' ') + QStringLiteral(" --lang ") + c.option).toStdString());
        EXPECT_EQ(ui::languageFor(environmentOf(c), QString::fromUtf8(c.option)), QString::fromUtf8(c.language));
    }
}

// ---- The screens in each language ------------------------------------------

namespace {

struct Texts {
    const char* language;
    const char* newGame;       // the main menu's "Nytt spel"
    const char* identity;      // the identity screen's title
    const char* monday;        // the weekday of day 1
    const char* tuesday;       // and of day 2
    const char* day;           // the day line
    const char* noLiquor;      // a message of the rules
    const char* sugarStock;    // a line built from the goods' table
    const char* stillLine;     // the still line, from the still models' table
    const char* bankLine;      // a bank's line on the bank panel, from the banks' table
    const char* bankTitle;     // the bank dialog's title, the bank's name
    const char* savePrompt;    // the input box's prompt
    const char* noName;        // the name of a player loaded without one
};

const Texts kTexts[] = {
    {"sv", "Nytt spel", "Identitet inställningar", "Måndag", "Tisdag", "Du är på dag: 2", "Du har ingen sprit!!!",
     "Du har 0 hg socker.", "Du har ingen brännare.",
     "SmulleBanken.. Här kan dina pengar utan förvarning halveras men räntan är ganska bra.", "SmulleBanken",
     "Skriv in i vilket filnamn spelet ska sparas i.", "Anonym"},
    {"en", "New game", "Identity settings", "Monday", "Tuesday", "You are on day: 2", "You have no booze!!!",
     "You have 0 hg of sugar.", "You have no still.",
     "SmulleBank.. Here your money can be halved without warning but the interest is pretty good.", "SmulleBank",
     "Type in the file name to save the game in.", "Anonymous"},
};

void PrintTo(const Texts& texts, std::ostream* out) { *out << texts.language; }

}  // namespace

class Screens : public GameTest, public ::testing::WithParamInterface<Texts> {};

TEST_P(Screens, SpeakTheLanguageAndSaveInSwedish)
{
    const Texts& t = GetParam();
    ASSERT_TRUE(ui::installLanguage(text(t.language)));
    start();
    EXPECT_EQ(caption(kMainMenu, kMenuNewGame), text(t.newGame));
    click(kMainMenu, kMenuNewGame);
    EXPECT_EQ(form(kIdentityScreen)->windowTitle(), text(t.identity));
    click(kIdentityScreen, kIdentityDone);
    EXPECT_EQ(caption(kGameScreen, kWeekday), text(t.monday));
    EXPECT_EQ(caption(kGameScreen, kStill), text(t.stillLine));

    // A day on: the calendar steps its Swedish names, the screen shows them.
    draws({0.5, 0.5, 0.5});
    click(kGameScreen, kNextDay);
    EXPECT_EQ(caption(kGameScreen, kWeekday), text(t.tuesday));
    EXPECT_EQ(caption(kGameScreen, kDay), text(t.day));

    click(kGameScreen, kSales);
    click(kGameScreen, kStreetSale);  // nothing to sell: nothing drawn
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.back(), text(t.noLiquor));

    click(kGameScreen, kSupplyShop);
    EXPECT_EQ(caption(kGameScreen, kSugarInHand), text(t.sugarStock));

    // The bank the dialog is open on is the rules' own, whatever its title says.
    click(kGameScreen, kBankPanel);
    EXPECT_EQ(caption(kGameScreen, "Label28"), text(t.bankLine));
    click(kGameScreen, kSmulleBank);
    EXPECT_EQ(caption(kBankDialog, kBankName), text(t.bankTitle));
    currentGame().money = 1000;
    type(kBankDialog, kBankAmount, QStringLiteral("100"));
    click(kBankDialog, kBankDeposit);
    EXPECT_EQ(currentGame().smulleBalance, 100);
    click(kBankDialog, kBankClose);

    // The saved game keeps the Swedish weekday, in any language.
    answers({QStringLiteral("språket")});
    click(kGameScreen, kSave);
    EXPECT_EQ(prompts, QStringList{text(t.savePrompt)});
    QFile saved(QDir(gameFolder()).filePath(QStringLiteral("sparade spel/språket")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const std::optional<player_files::saves::SavedGame> read = player_files::saves::readSavedGame(saved.readAll());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->record.savedWeekday, QStringLiteral("Tisdag"));

    // A game saved without a name loads as the game's own name for such a
    // player, shown in the language, kept in Swedish.
    player_files::saves::SaveRecord nameless = read->record;
    nameless.playerName.clear();
    const std::optional<QByteArray> bytes = player_files::saves::writeSaveFile(nameless);
    ASSERT_TRUE(bytes.has_value());
    QFile file(QDir(gameFolder()).filePath(QStringLiteral("sparade spel/namnlös")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*bytes);
    file.close();
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    pick(QStringLiteral("namnlös"));
    click(kLoadDialog, kLoadPicked);
    EXPECT_TRUE(caption(kGameScreen, kPlayerName).endsWith(text(t.noName))) << caption(kGameScreen, kPlayerName).toStdString();
    EXPECT_EQ(currentGame().playerName, QStringLiteral("Anonym"));

    // The end screen names the player the same way.
    currentGame().gameYears = 1;
    currentGame().day = 365;
    draws({0.5, 0.5, 0.5});
    click(kGameScreen, kNextDay);
    ASSERT_NE(form(kEndScreen), nullptr);
    EXPECT_EQ(caption(kEndScreen, kEndName), text(t.noName));
}

INSTANTIATE_TEST_SUITE_P(Language, Screens, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<Texts>& info) { return std::string(info.param.language); });

// The toolkit's own dialogs (the file dialog and its questions) speak the
// game's language: the system's Swedish translation of the toolkit is
// loaded with Swedish and dropped with English.
TEST(Language, TheToolkitsOwnDialogsSpeakTheGamesLanguage)
{
    ASSERT_TRUE(ui::installLanguage(QStringLiteral("sv")));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Spara som"));
    ASSERT_TRUE(ui::installLanguage(QStringLiteral("en")));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As"));
}

// What goes wrong with the player's lists is told in the game's language.
class ListsInEnglish : public GameTest {};

TEST_F(ListsInEnglish, ABrokenListIsToldInEnglish)
{
    ASSERT_TRUE(ui::installLanguage(QStringLiteral("en")));
    start();
    QDir().mkpath(playerFolder());
    QFile::setPermissions(playerFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile list(playerFolder() + QStringLiteral("/topplista"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("skräp\n");
    list.close();
    click(kMainMenu, kMenuTopplista);
    EXPECT_EQ(messages, QStringList{QStringLiteral("The high-score list could not be read. It has been put aside as "
                                                   "topplista.trasig and a new list begins.")});
    ASSERT_TRUE(ui::installLanguage(QStringLiteral("sv")));
}
