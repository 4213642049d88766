// Bad input at every place where the player or a file hands the game text:
// the three supply boxes, the bank amount, the save name and the saved-game
// file. Each table holds what is typed or stored and what the game answers.
// docs/robustness.md lists the cases with the test that backs each.
#include "support/controls.h"
#include "support/harness.h"

#include "rules/game_code.h"

#include "rules/game.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>
#include <tuple>

using namespace screen;

namespace {

const QString kOnlyDigitsShop = QStringLiteral("Använd bara siffror!!!");
const QString kOnlyDigitsBank = QStringLiteral("Skriv Bara siffror!!");
const QString kSaveFailed = QStringLiteral("fel i data");
const QString kLoadFailed = QStringLiteral("Något är fel!!!!!!!!!");

// Typed texts beyond what a char literal holds comfortably.
QString typed(const char* written)
{
    const QString s = text(written);
    if (s == QLatin1String("<400 nines>")) return QString(400, u'9');
    if (s == QLatin1String("<1000 zeros then 5>")) return QString(1000, u'0') + u'5';
    if (s == QLatin1String("<0, 400 zeros then 1>")) return QStringLiteral("0,") + QString(400, u'0') + u'1';
    if (s == QLatin1String("<5 NUL>")) return QStringLiteral("5") + QChar(0);
    return s;
}

// The fresh game of "Snok" as the game saves it, line by line.
const QList<QByteArray> kFreshLines = {" 1 ", "Snok", " 7000 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ",
                                       " 0 ", " 0 ", " 0 ", " 1 ", " 0 ", " 1 ", " 2000 ", "M\xE5ndag"};

// The fresh game's file with lines (1 to 16) replaced, each line ended by
// the given line end.
QByteArray saveFile(std::initializer_list<std::pair<int, QByteArray>> changes = {},
                    const QByteArray& lineEnd = "\r\n")
{
    QList<QByteArray> lines = kFreshLines;
    for (const auto& [line, bytes] : changes) lines[line - 1] = bytes;
    QByteArray out;
    for (const QByteArray& line : lines) out += line + lineEnd;
    return out;
}

}  // namespace

class Robustness : public GameTest {
protected:

};

// ---- The supply boxes ---------------------------------------------------------

TEST_F(Robustness, SupplyBoxesTakeOnlyPlainNumbers)
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));  // decimal comma
    // Under the first rules, which take a part of a unit (the later ones
    // refuse it: Production.SupplyShopInTheCurrentRulesSellsWholeUnitsOnly).
    startGameOfCode(rules::codeText(rules::GameCode{rules::kOldestRulesVersion, 5, 0, 77}));
    click(kGameScreen, kSupplyShop);
    struct Case {
        const char* box;  // "1" sugar (2 kr/hg), "2" yeast (20 kr/pack), "3" cabbage (20 kr/kg)
        const char* typed;
        const char* message;  // "" for none
        int moneyAfter;       // from 7000 kr
        int stockAfter;       // from 0
    };
    const Case cases[] = {
        // Blanks only are not empty: no prompt, a failed conversion.
        {"1", "   ", "Använd bara siffror!!!", 7000, 0},
        // Signs.
        {"1", "+5", "", 6990, 5},
        {"1", "+ 5", "", 6990, 5},
        {"2", "-0", "", 7000, 0},
        {"1", "--5", "Använd bara siffror!!!", 7000, 0},
        {"1", "5-", "Använd bara siffror!!!", 7000, 0},
        // The separator: alone, in front, behind; group blanks; other forms.
        {"1", ",5", "", 6999, 0},
        {"1", "5,", "", 6990, 5},
        {"1", ",", "Använd bara siffror!!!", 7000, 0},
        {"1", "7 000", "Använd bara siffror!!!", 7000, 0},
        {"1", "1e3", "Använd bara siffror!!!", 7000, 0},
        {"1", "0x10", "Använd bara siffror!!!", 7000, 0},
        {"1", "inf", "Använd bara siffror!!!", 7000, 0},
        {"1", "NaN", "Använd bara siffror!!!", 7000, 0},
        {"1", "½", "Använd bara siffror!!!", 7000, 0},
        {"1", "<1000 zeros then 5>", "", 6990, 5},
        // Huge and tiny.
        {"2", "99999999999", "Sorry!! Du har för lite pengar...", 7000, 0},
        {"1", "0,0000001", "", 7000, 0},
        {"1", "<0, 400 zeros then 1>", "", 7000, 0},
        {"3", "0,4", "", 6992, 0},  // 8 kr for less than half a kg: paid, nothing gained
        // Control characters: a tab is a blank, the rest are not digits.
        {"1", "5\t", "", 6990, 5},
        {"1", "\t5", "", 6990, 5},
        {"1", "5\n", "Använd bara siffror!!!", 7000, 0},
        {"1", "\x1b" "5", "Använd bara siffror!!!", 7000, 0},
        {"1", "<5 NUL>", "Använd bara siffror!!!", 7000, 0},
        {"1", "5\u00a0", "Använd bara siffror!!!", 7000, 0},  // no-break space
        // Digits and words of other scripts.
        {"1", "\u0665", "Använd bara siffror!!!", 7000, 0},  // Arabic-Indic five
        {"1", "\uff15", "Använd bara siffror!!!", 7000, 0},  // full-width five
        {"2", "五", "Använd bara siffror!!!", 7000, 0},
        {"3", "пять", "Använd bara siffror!!!", 7000, 0},
        {"3", "😀", "Använd bara siffror!!!", 7000, 0},
    };
    std::int32_t* stocks[] = {&currentGame().sugar, &currentGame().yeast, &currentGame().cabbage};
    for (const Case& c : cases) {
        const QString box = QStringLiteral("Text") + text(c.box);
        const QString button = QStringLiteral("Command1") + QString::number(2 + c.box[0] - '0');
        const QString amount = typed(c.typed);
        SCOPED_TRACE(box.toStdString() + " '" + amount.left(20).toStdString() + "'");
        std::int32_t& stock = *stocks[c.box[0] - '1'];
        currentGame().money = 7000;
        stock = 0;
        messages.clear();
        type(kGameScreen, box.toLatin1(), amount);
        click(kGameScreen, button.toLatin1());
        EXPECT_EQ(messages, *c.message ? QStringList{text(c.message)} : QStringList{});
        EXPECT_EQ(currentGame().money, c.moneyAfter);
        EXPECT_EQ(stock, c.stockAfter);
        if (!*c.message) {
            EXPECT_EQ(caption(kGameScreen, kMoney), QString::number(c.moneyAfter));
        }
        EXPECT_EQ(caption(kGameScreen, box.toLatin1()), QString());
    }
}

// Under a locale with a decimal point the point is the separator and the
// comma is no number, in the supply box and the bank box alike. (The decimal
// comma is tried by the shop's and the bank's own tests.)
TEST_F(Robustness, TheDecimalSeparatorIsTheLocales)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The first rules, which take a part of a unit in the supply shop.
    startGameOfCode(rules::codeText(rules::GameCode{rules::kOldestRulesVersion, 5, 0, 77}));
    currentGame().money = 100;
    click(kGameScreen, kSupplyShop);
    type(kGameScreen, kSugarAmount, QStringLiteral("2.5"));  // 5 kr, 2 hg (2.5 lies halfway)
    click(kGameScreen, kBuySugar);
    EXPECT_EQ(currentGame().money, 95);
    EXPECT_EQ(currentGame().sugar, 2);
    type(kGameScreen, kSugarAmount, QStringLiteral("2,5"));
    click(kGameScreen, kBuySugar);
    EXPECT_EQ(currentGame().money, 95);
    EXPECT_EQ(currentGame().sugar, 2);

    click(kGameScreen, kBankPanel);
    click(kGameScreen, kNeutralBank);
    type(kBankDialog, kBankAmount, QStringLiteral("2.5"));  // 2 kr into the bank, 92.5 -> 92 in hand
    click(kBankDialog, kBankDeposit);
    EXPECT_EQ(currentGame().neutralBalance, 2);
    EXPECT_EQ(currentGame().money, 92);
    type(kBankDialog, kBankAmount, QStringLiteral("2,5"));
    click(kBankDialog, kBankWithdraw);
    EXPECT_EQ(currentGame().neutralBalance, 2);
    EXPECT_EQ(currentGame().money, 92);

    EXPECT_EQ(messages, (QStringList{kOnlyDigitsShop, kOnlyDigitsBank}));
}

// ---- The bank amount ------------------------------------------------------------

TEST_F(Robustness, BankAmountTakesOnlyPlainNumbers)
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    startNewGame();
    click(kGameScreen, kBankPanel);
    struct Case {
        const char* button;  // Command1 deposit, Command4 withdraw
        const char* typed;
        const char* message;  // "" for none
        int moneyAfter;       // from 7000 kr in hand
        int balanceAfter;     // from 500 kr in NeutralBanken
        bool textKept;        // the box keeps the text (else it is cleared)
    };
    const Case cases[] = {
        {"Command1", "   ", "Skriv Bara siffror!!", 7000, 500, false},
        {"Command1", "+100", "", 6900, 600, false},
        {"Command4", "+100", "", 7100, 400, false},
        {"Command1", "-0", "", 7000, 500, false},
        {"Command4", "- 5", "Skriv Bara siffror!!", 7000, 500, false},
        {"Command1", "1e3", "Skriv Bara siffror!!", 7000, 500, false},
        {"Command4", "1e2", "Skriv Bara siffror!!", 7000, 500, false},
        {"Command1", "7 000", "Skriv Bara siffror!!", 7000, 500, false},
        {"Command1", "inf", "Skriv Bara siffror!!", 7000, 500, false},
        // Huge: more than the purse or the bank holds.
        {"Command1", "<400 nines>", "Skriv Bara siffror!!", 7000, 500, false},
        {"Command4", "<400 nines>", "Skriv Bara siffror!!", 7000, 500, false},
        // Tiny: each side is rounded by itself, so nothing moves.
        {"Command1", "0,0000001", "", 7000, 500, false},
        {"Command1", ",4", "", 7000, 500, false},
        {"Command4", "0,4", "", 7000, 500, false},
        // Control characters.
        {"Command1", "5\t", "", 6995, 505, false},
        {"Command1", "\x1b" "5", "Skriv Bara siffror!!", 7000, 500, false},
        {"Command4", "<5 NUL>", "Skriv Bara siffror!!", 7000, 500, false},
        // Other scripts.
        {"Command1", "\u0665", "Skriv Bara siffror!!", 7000, 500, false},
        {"Command4", "\uff15", "Skriv Bara siffror!!", 7000, 500, false},
        {"Command1", "пять", "Skriv Bara siffror!!", 7000, 500, false},
        {"Command4", "😀", "Skriv Bara siffror!!", 7000, 500, false},
    };
    for (const Case& c : cases) {
        const QString amount = typed(c.typed);
        SCOPED_TRACE(std::string(c.button) + " '" + amount.left(20).toStdString() + "'");
        currentGame().money = 7000;
        currentGame().neutralBalance = 500;
        click(kGameScreen, kNeutralBank);  // reopens on the fresh figures
        messages.clear();
        type(kBankDialog, kBankAmount, amount);
        click(kBankDialog, c.button);
        EXPECT_EQ(messages, *c.message ? QStringList{text(c.message)} : QStringList{});
        EXPECT_EQ(currentGame().money, c.moneyAfter);
        EXPECT_EQ(currentGame().neutralBalance, c.balanceAfter);
        if (!*c.message) {
            EXPECT_EQ(caption(kGameScreen, kMoney), QString::number(c.moneyAfter));
        }
        EXPECT_EQ(caption(kBankDialog, kBankAmount), c.textKept ? amount : QString());
        EXPECT_TRUE(form(kBankDialog)->isVisible());
    }
}

// ---- The save name --------------------------------------------------------------

TEST_F(Robustness, SaveNamesOfEveryKind)
{
    startNewGame();
    ASSERT_TRUE(QDir(gameSaves()).mkdir(QStringLiteral("mapp")));
    struct Case {
        const char* what;
        QString name;
        bool saved;  // else "fel i data" and no file
    };
    const Case cases[] = {
        {"Greek", text("Ωmega"), true},
        {"Chinese", text("存档"), true},
        {"emoji", text("😀"), true},
        {"a tab", text("a\tb"), true},
        {"a line feed", text("a\nb"), true},
        {"an escape", text("\x1b"), true},
        {"a comma", text("Snok, dag 1"), true},
        {"Windows' forbidden letters", text("*?<>|:\""), true},
        {"a leading dot", text(".dold"), true},
        {"a trailing blank", text("spel "), true},
        {"a dash in front", text("-rf"), true},
        {"255 letters", QString(255, u'x'), true},
        {"256 letters", QString(256, u'y'), false},
        {"128 å, 256 bytes", QString(128, QChar(0xE5)), false},
        {"a NUL", text("a") + QChar(0) + text("b"), false},
        {"a folder's name", text("mapp"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        answers({c.name});
        click(kGameScreen, kSave);
        EXPECT_EQ(messages, c.saved ? QStringList{} : QStringList{kSaveFailed});
        if (c.saved) {
            QFile file(QDir(gameSaves()).filePath(c.name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // The sixteen records, then the game's own extension.
            EXPECT_EQ(file.readAll().left(saveFile().size()), saveFile());
        }
    }
    // Nothing but the saved files: no half-written file of a refused name.
    QStringList expected;
    for (const Case& c : cases)
        if (c.saved) expected << c.name;
    expected << QStringLiteral("mapp");
    QStringList found = QDir(gameSaves()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(QFileInfo(QDir(gameSaves()).filePath(QStringLiteral("mapp"))).isDir());

    // Every name saved is listed by the load dialog and loads back.
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    QStringList listed = items(kLoadDialog, kSaveList);
    listed.sort();
    expected.removeAll(QStringLiteral("mapp"));
    EXPECT_EQ(listed, expected);
    for (const QString& name : {text("Ωmega"), text("a\nb"), QString(255, u'x')}) {
        SCOPED_TRACE(name.left(10).toStdString());
        messages.clear();
        currentGame().money = 1;
        if (!form(kLoadDialog)->isVisible()) {
            click(kGameScreen, kToMainMenu);
            click(kMainMenu, kMenuLoad);
        }
        pick(name);
        click(kLoadDialog, kLoadPicked);
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(currentGame().money, 7000);
        EXPECT_TRUE(form(kGameScreen)->isVisible());
    }
}

// ---- The saved-game file --------------------------------------------------------

TEST_F(Robustness, FilesThatAreNoSavedGameChangeNothing)
{
    QByteArray everyByte;
    for (int i = 0; i < 4096; ++i) everyByte += static_cast<char>(i * 7 % 256);
    QByteArray utf16("\xFF\xFE", 2);
    for (char c : saveFile()) utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"an empty file", QByteArray()},
        {"a binary file", everyByte},
        {"a picture", QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) + everyByte},
        {"the game in UTF-16", utf16},
        {"a plus sign", saveFile({{1, "+1 "}})},
        {"a tab before a number", saveFile({{3, "\t7000 "}})},
        {"a NUL in a number", saveFile({{3, QByteArray(" 70\0" "00 ", 7)}})},
        {"more than four megabytes of blanks first", QByteArray(4 << 20, ' ') + saveFile()},
    };
    int n = 0;
    for (const Case& c : cases) putSave(QStringLiteral("fil") + QString::number(n++), c.bytes);
    startNewGame();
    defaultDraw = 0.5;
    click(kGameScreen, kNextDay);
    currentGame().liquor = 12;
    click(kGameScreen, kToMainMenu);
    click(kMainMenu, kMenuLoad);
    const auto fields = [] {
        return std::tuple(currentGame().identity, currentGame().playerName, currentGame().money, currentGame().liquor, currentGame().day, currentGame().year,
                          currentGame().stillModel, currentGame().weekday);
    };
    const auto before = fields();
    const QString weekday = caption(kGameScreen, kWeekday);
    n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        pick(QStringLiteral("fil") + QString::number(n++));
        click(kLoadDialog, kLoadPicked);
        EXPECT_EQ(messages, QStringList{kLoadFailed});
        EXPECT_EQ(fields(), before);
        EXPECT_EQ(caption(kGameScreen, kWeekday), weekday);
        EXPECT_TRUE(form(kLoadDialog)->isVisible());
        EXPECT_FALSE(form(kGameScreen)->isVisible());
    }
}

TEST_F(Robustness, OddButReadableFilesLoadAsTheyRead)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QString name;     // in the game and on Form2's Label1
        QString weekday;  // Label20
        int money;
        int day;
        int year;
    };
    const QString monday = text("Måndag");
    const Case cases[] = {
        {"Windows-1252 letters", saveFile({{2, "\xC5ke \xD6sterberg"}}), text("Åke Österberg"), monday, 7000, 1, 2000},
        {"the whole upper half", saveFile({{2, "\x80\x9F\xA0\xFF"}}), text("€Ÿ\u00a0ÿ"), monday, 7000, 1, 2000},
        {"bytes the code page leaves free", saveFile({{2, "\x81\x8D\x8F\x90\x9D"}}), text("\u0081\u008d\u008f\u0090\u009d"),
         monday, 7000, 1, 2000},
        {"written as UTF-8", saveFile({{2, "Tokhj\xC3\xA4rnan"}, {16, "L\xC3\xB6rdag"}}), text("TokhjÃ¤rnan"),
         text("LÃ¶rdag"), 7000, 1, 2000},
        {"markup in the name", saveFile({{2, "<b>Snok</b>"}}), text("<b>Snok</b>"), monday, 7000, 1, 2000},
        {"control characters in the name", saveFile({{2, QByteArray("S\tn\x01o\0k", 7)}}),
         text("S\tn\x01o") + QChar(0) + u'k', monday, 7000, 1, 2000},
        {"a name of 100000 letters", saveFile({{2, QByteArray(100000, 'n')}}), QString(100000, u'n'), monday, 7000,
         1, 2000},
        {"carriage returns alone", saveFile({}, "\r"), text("Snok"), monday, 7000, 1, 2000},
        {"a comma in the weekday", saveFile({{16, "L\xF6r,dag"}}), text("Snok"), text("Lör"), 7000, 1, 2000},
        {"junk after the 16th line", saveFile() + QByteArray(2 << 20, '\x01'), text("Snok"), monday, 7000, 1, 2000},
        // A blank inside a number ends it: every later record is read one
        // place early and the weekday gets the year's line.
        {"a number with a group blank", saveFile({{3, " 7 000 "}}), text("Snok"), text("2000 "), 7, 0, 1},
        // In their fields' range, outside the calendar.
        {"day 400 and year 1999", saveFile({{14, " 400 "}, {15, " 1999 "}}), text("Snok"), monday, 7000, 400, 1999},
        {"no such weekday", saveFile({{16, "Fredagen"}}), text("Snok"), text("Fredagen"), 7000, 1, 2000},
    };
    int n = 0;
    for (const Case& c : cases) putSave(QStringLiteral("fil") + QString::number(n++), c.bytes);
    start();
    n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        click(kMainMenu, kMenuLoad);
        pick(QStringLiteral("fil") + QString::number(n++));
        click(kLoadDialog, kLoadPicked);
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(currentGame().playerName, c.name);
        EXPECT_EQ(caption(kGameScreen, kPlayerName), c.name);
        EXPECT_EQ(control<QLabel>(kGameScreen, kPlayerName)->textFormat(), Qt::PlainText);
        EXPECT_EQ(caption(kGameScreen, kWeekday), c.weekday);
        EXPECT_EQ(currentGame().money, c.money);
        EXPECT_EQ(caption(kGameScreen, kDay), QStringLiteral("Du är på dag: ") + QString::number(c.day));
        EXPECT_EQ(caption(kGameScreen, kYear), QStringLiteral("År: ") + QString::number(c.year));
        ASSERT_TRUE(form(kGameScreen)->isVisible());
        click(kGameScreen, kToMainMenu);
    }
}

// What a day brings after a file with a calendar the game does not know.
TEST_F(Robustness, ADayAfterAnOddCalendar)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        int dayAfter;
        int yearAfter;
        const char* weekdayAfter;
    };
    const Case cases[] = {
        {"day 365", saveFile({{14, " 365 "}}), 1, 2001, "Tisdag"},
        {"day 400", saveFile({{14, " 400 "}}), 401, 2000, "Tisdag"},
        {"day 0", saveFile({{14, " 0 "}}), 1, 2000, "Tisdag"},
        {"no such weekday", saveFile({{16, "Fredagen"}}), 2, 2000, "Fredagen"},
    };
    int n = 0;
    for (const Case& c : cases) putSave(QStringLiteral("fil") + QString::number(n++), c.bytes);
    startNewGame();
    defaultDraw = 0.5;
    n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(kGameScreen, kToMainMenu);
        click(kMainMenu, kMenuLoad);
        pick(QStringLiteral("fil") + QString::number(n++));
        click(kLoadDialog, kLoadPicked);
        click(kGameScreen, kNextDay);
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(currentGame().day, c.dayAfter);
        EXPECT_EQ(currentGame().year, c.yearAfter);
        EXPECT_EQ(caption(kGameScreen, kWeekday), text(c.weekdayAfter));
        EXPECT_TRUE(form(kGameScreen)->isVisible());
    }
}

// A file whose name is not valid UTF-8, as another system may have left it:
// the list cannot name it, so it is not offered.
TEST_F(Robustness, AFileNameInAnotherCodePageIsNotListed)
{
    const QByteArray rawName = QFile::encodeName(gameSaves()) + "/spel\xE5";
    FILE* raw = std::fopen(rawName.constData(), "wb");
    ASSERT_NE(raw, nullptr);
    const QByteArray bytes = saveFile();
    std::fwrite(bytes.constData(), 1, bytes.size(), raw);
    std::fclose(raw);
    putSave(QStringLiteral("spel"), bytes);
    start();
    click(kMainMenu, kMenuLoad);
    EXPECT_EQ(items(kLoadDialog, kSaveList), QStringList{QStringLiteral("spel")});
    std::remove(rawName.constData());  // the scratch folder cannot name it either
}
