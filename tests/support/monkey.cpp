/*
 * Plays seeded random sessions against the running program and records what it finds in a
 * MonkeyReport. playMonkey builds a Monkey, whose install replaces the automation services so that
 * every message box, question, input box, file dialog and random draw is answered from one seeded
 * generator, with unknown texts recorded as violations. It then starts the program and calls act
 * until the action budget is spent or a violation is recorded. Each act types into or clicks one
 * visible, enabled control of a visible top-level window, lets events run, and compares the game
 * screen with currentGame(). The tables of message patterns, amounts and save names are built once
 * and shared by every run.
 */
#include "support/monkey.h"

#include "support/controls.h"

#include "rules/ferment_queue.h"
#include "rules/recipe.h"
#include "rules/game.h"
#include "rules/game_code.h"
#include "ui/program.h"
#include "ui/kit/services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <random>

using namespace screen;

namespace {

using ui::currentGame;

// isGameMessage anchors each pattern, so a pattern must match the whole text; one character off,
// such as the leading space the langare pattern expects, makes the message unknown.
const QStringList& messagePatterns()
{
    static const QStringList patterns = {
        // run files
        QStringLiteral("Spelbeviset kunde inte (sparas|tas bort).*"),
        // production
        QStringLiteral("Du har för lite pengar\\.\\.\\.\\."),
        QStringLiteral("Du har köpt en (Rostpannan|Pro Burner|Speedi Active|Big Mama)\\."),
        QStringLiteral("Sorry!! Du har för lite pengar\\.\\.\\."),
        QStringLiteral("Använd bara siffror!!!"),
        QStringLiteral("Skriv in hur många (hg socker|paket jäst|kg kål) du vill köpa\\."),
        QStringLiteral("Du har inte platts att lagra mer mäsk\\."),
        QStringLiteral("Du har för lite mäsk för att bränna\\."),
        QStringLiteral("Du har för lite kål\\."),
        // trade
        QStringLiteral("Grattis!! Du har sålt \\d+ Liter\\."),
        QStringLiteral(" Du har fixat en ny langare\\."),
        QStringLiteral("Oj!!! Polisen tar all din sprit\\."),
        QStringLiteral("Du har ingen sprit!!!"),
        QStringLiteral("Grattis Du har sålt \\d+ liter sprit\\."),
        QStringLiteral("Du har sålt \\d+ liter sprit"),
        QStringLiteral("(Oj|Problem)!! Du mister all sprit plus hälften av alla pengarn\\."),
        QStringLiteral("Du känner ingen langare\\."),
        QStringLiteral("Du har ingen sprit att sälja"),
        QStringLiteral("Grattis Du vann!!!"),
        QStringLiteral("Loser!!!!"),
        QStringLiteral("Du har ingen sprit att satsa\\."),
        QStringLiteral("Du ger bort -?\\d+ till den skabbiga kunden\\."),
        QStringLiteral("OTUR!! Du blir huggen till döds av den aggressiva kunden\\."),
        QStringLiteral("TUR!! Du sprang ifrån den aggressiva kunden\\."),
        // banks
        QStringLiteral("Skriv in hur mycket pengar du vill (sätta in|ta ut)\\."),
        QStringLiteral("Du kan inte (sätta in|ta ut) mer pengar en du har\\."),
        QStringLiteral("Skriv Bara siffror!!"),
        QStringLiteral("Du har otur Buffeln bestämmer sig för att ta alla pengarna du har i hans bank\\."),
        QStringLiteral("Smul som äger SmulleBanken bestämmer sig för att dubbla ditt kapital i hans bank\\."),
        QStringLiteral("Smul som äger SmulleBanken har dålig ekonomi så han bestämmer sig för att ta hälften av dina pengar\\."),
        QStringLiteral("Du har nu \\d+ kr i Buffelns Maffia bank\\. räntan den här Måndagen är \\d+([.,]\\d+)?%\\."),
        // saved games
        QStringLiteral("fel i data"),
        QStringLiteral("Något är fel!!!!!!!!!"),
        // a code typed on the identity screen that cannot be played
        QStringLiteral("En spelkod har 10 tecken, den här har \\d+\\. Se efter att den är rätt skriven\\."),
        QStringLiteral("Tecknet . finns inte i spelkoder\\. De har siffrorna 2 till 9 och bokstäverna A till Z utom I, L och O\\."),
        QStringLiteral("Spelkoden stämmer inte\\. Se efter att den är rätt skriven\\."),
        QStringLiteral("Spelkoden är gjord för en annan version av spelets regler och kan inte spelas i den här versionen\\."),
    };
    return patterns;
}

// Texts typed into line edits, chosen to stress the parsers: empty and blank, zero, negatives,
// comma and point decimals, 2147483647 (the largest int) and one past it, a huge number, an
// exponent, letters, non-Latin digits and 300 nines. The last code uses kRulesVersion + 1 so that
// it reaches the message about another version of the rules.
const QStringList& amounts()
{
    static const QStringList texts = {
        QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("60"),
        QStringLiteral("100"), QStringLiteral("600"), QStringLiteral("3500"), QStringLiteral("2,5"),
        QStringLiteral("2.5"), QStringLiteral("0,5"), QStringLiteral("-100"), QStringLiteral("-2,5"),
        QStringLiteral(" 12 "), QStringLiteral("2147483647"), QStringLiteral("2147483648"),
        QStringLiteral("99999999999999999999"), QStringLiteral("1e9"), QStringLiteral("abc"),
        QStringLiteral("12abc"), QStringLiteral(","), QStringLiteral("-"), QStringLiteral("\t"),
        QStringLiteral("١٢٣"), QString(300, u'9'), QStringLiteral("0,00001"),
        // Codes: one to play, one mistyped, one of other rules.
        rules::codeText(rules::GameCode{rules::kRulesVersion, 2, 3, 123456789}),
        QStringLiteral("3k7qm r2xwd"),
        rules::codeText(rules::GameCode{rules::kRulesVersion + 1, 1, 0, 42}),
    };
    return texts;
}

// Names answered to the save prompt, including path separators, "." and "..", non-Latin letters, a
// 200-letter name and a tab, so saving must cope with names that are not plain file names.
const QStringList& saveNames()
{
    static const QStringList names = {
        QString(), QStringLiteral("spel1"), QStringLiteral("spel2"), QStringLiteral("Lördag"),
        QStringLiteral("  "), QStringLiteral("../utanför"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
        QStringLiteral("."), QStringLiteral(".."), QStringLiteral("名前"), QStringLiteral("x,y"),
        QString(200, u'n'), QStringLiteral("tab\there"),
    };
    return names;
}

// These buttons are never clicked: ending the program is itself a violation (see endProgram in
// install). A button is matched by its window's object name together with its own name.
bool isEndButton(QPushButton* button)
{
    const QString form = button->window()->objectName();
    const QString name = button->objectName();
    return (form == QLatin1String("Form1") && name == QLatin1String("Command2")) ||
           (form == QLatin1String("Form2") && name == QLatin1String("Command4")) ||
           (form == QLatin1String("slutet") && name == QLatin1String("Command1"));
}

// Returns the first matching label's text, or an empty text when the form or label is absent, so
// expectLabel then reports "" as the shown value.
QString labelText(const char* form, const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(form))
            if (auto* label = window->findChild<QLabel*>(QString::fromLatin1(name))) return label->text();
    return QString();
}

QWidget* topLevel(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name)) return window;
    return nullptr;
}

class Monkey {
public:
    // Every choice comes from random_, so the same seed replays the same actions for as long as
    // the program answers the same way.
    Monkey(std::uint64_t seed, MonkeyReport& report) : random_(seed), report_(report) {}

    void install()
    {
        services::Automation automation;
        // Every box is counted, including unknown ones, which are also recorded as violations.
        automation.messageBox = [this](const QString& text) {
            ++report_.messages;
            if (!isGameMessage(text)) violation(QStringLiteral("unknown message: ") + text);
        };
        automation.inputBox = [this](const QString& prompt) {
            // Only the save-name prompt is expected; any other prompt is a violation, yet it is
            // still given a save name so that the action can finish.
            if (prompt != QStringLiteral("Skriv in i vilket filnamn spelet ska sparas i."))
                violation(QStringLiteral("unknown prompt: ") + prompt);
            return pick(saveNames());
        };
        automation.draw = [this]() {
            // Now and then a draw that brings the rare outcomes.
            std::uniform_real_distribution<double> uniform(0.0, 1.0);
            // Draws with 5% odds return this fixed value, so the rare branches are reached far
            // more often than uniform draws would reach them.
            if (chance(0.05)) return 0.016;  // the customer, a police raid, death
            return uniform(random_);
        };
        automation.endProgram = [this]() { violation(QStringLiteral("the program ended")); };
        automation.question = [this](const QString& text) {
            const bool replaceSave = text.startsWith(QStringLiteral("Det finns redan ett sparat spel som heter ")) &&
                                     text.endsWith(QStringLiteral(". Vill du ersätta det?"));
            // Statistik's "Nollställ".
            const bool clearStatistics = text == QStringLiteral("Vill du nollställa statistiken?");
            // "Ta bort" in the friends' runs.
            const bool removeFriend = text.startsWith(QStringLiteral("Ta bort spelbeviset från "));
            // Only these three kinds of question are known; the reply is a coin flip even after a
            // violation, so the action can complete.
            if (!replaceSave && !clearStatistics && !removeFriend) violation(QStringLiteral("unknown question: ") + text);
            return chance(0.5);
        };
        // "Spara bild" and "Spara tabell": into the scratch folder, or cancelled.
        automation.saveFileName = [this](const QString&, const QString& suggested) {
            // Half the time the file is saved under the suggested file name inside the current
            // folder, which is the scratch game's bin/; otherwise the save is cancelled.
            return chance(0.5) ? QDir::current().filePath(QFileInfo(suggested).fileName()) : QString();
        };
        // "Öppna spelbevis": a file of the scratch folder (a run file saved
        // from the end screen, or any other), or cancelled.
        automation.openFileName = [this](const QString&) {
            const QStringList files = QDir::current().entryList(QDir::Files);
            // The isEmpty test comes first, so the modulo never divides by zero; otherwise 30% of
            // the dialogs are cancelled.
            return files.isEmpty() || chance(0.3) ? QString() : QDir::current().filePath(files[static_cast<int>(random_() % files.size())]);
        };
        services::setAutomation(automation);
    }

    void act()
    {
        ++report_.actions;
        // Kept so that daysAdvanced counts any change of the day number, once per action, however
        // many days it moves.
        const int dayBefore = currentGame().day;
        // Type into a visible box now and then, else click a button.
        QList<QLineEdit*> boxes;
        QList<QPushButton*> buttons;
        // isVisibleTo(window) checks a control against its own window, so controls inside visible
        // windows count even while another window has focus.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->isEnabled()) continue;
            for (QLineEdit* box : window->findChildren<QLineEdit*>())
                if (box->isVisibleTo(window) && box->isEnabled()) boxes << box;
            for (QPushButton* button : window->findChildren<QPushButton*>())
                if (button->isVisibleTo(window) && button->isEnabled() && !isEndButton(button))
                    buttons << button;
        }
        // setCurrentRow alone does not emit itemClicked, so the signal is emitted by hand to run
        // the load dialog's pick handler. This is done in addition to the typing or click chosen
        // below.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("Ladda") && window->isVisible())
                if (auto* files = window->findChild<QListWidget*>(QStringLiteral("File1")))
                    if (files->count() > 0 && chance(0.3)) {
                        files->setCurrentRow(static_cast<int>(random_() % files->count()));
                        emit files->itemClicked(files->currentItem());
                    }
        // Typing only sets the text; it takes effect when a later action clicks the button that
        // reads it.
        if (!boxes.isEmpty() && chance(0.4)) {
            boxes[static_cast<int>(random_() % boxes.size())]->setText(pick(amounts()));
        } else if (!buttons.isEmpty()) {
            ++report_.clicks;
            buttons[static_cast<int>(random_() % buttons.size())]->click();
        } else {
            // Nothing left to press but an end: start over from the main menu,
            // as after a death in the street.
            if (QWidget* end = topLevel(kEndScreen)) end->hide();
            if (QWidget* menu = topLevel(kMainMenu)) menu->show();
        }
        QApplication::processEvents();
        // Compares the day number only after pending events have run, so that work triggered by
        // the click is included.
        if (currentGame().day != dayBefore) ++report_.daysAdvanced;
        checkInvariants();
    }

    bool failed() const { return !report_.violations.isEmpty(); }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }
    QString pick(const QStringList& list) { return list[static_cast<int>(random_() % list.size())]; }

    void violation(const QString& what)
    {
        report_.violations << QStringLiteral("action %1: %2").arg(report_.actions).arg(what);
    }

    void expectLabel(const char* name, const QString& expected)
    {
        const QString shown = labelText(kGameScreen, name);
        if (shown != expected)
            violation(QStringLiteral("Form2.%1 shows \"%2\", expected \"%3\"")
                          .arg(QLatin1String(name), shown, expected));
    }

    void checkInvariants()
    {
        // topLevel also finds a hidden game screen, so the labels are checked whenever the form
        // exists, not only while it is shown.
        if (!topLevel(kGameScreen)) return;
        // Labels must equal QString::number exactly: money 7000 must read "7000", without grouping
        // or a unit.
        expectLabel("Label7", QString::number(currentGame().money));
        expectLabel("Label8", QString::number(currentGame().liquor));
        expectLabel("Label9", QString::number(currentGame().mash));
        expectLabel("Label11", QString::number(currentGame().dealers));
        expectLabel("Label30", QStringLiteral("År: ") + QString::number(currentGame().year));
        expectLabel("Label19", QStringLiteral("Du är på dag: ") + QString::number(currentGame().day));
        const int days = static_cast<int>(currentGame().queue.size());
        QWidget* screen = topLevel(kGameScreen);
        auto* list1 = screen->findChild<QListWidget*>(QStringLiteral("List1"));
        auto* list2 = screen->findChild<QListWidget*>(QStringLiteral("List2"));
        // List1 holds each batch's days and List2 its liters; the rows pair up by index, so the
        // lengths must agree.
        if (list1->count() != list2->count()) violation(QStringLiteral("the queue lists differ in length"));
        if (days > rules::recipe::kMostBatches) violation(QStringLiteral("more than four batches"));
        for (int i = 0; i < list2->count(); ++i) {
            bool ok = false;
            list1->item(i)->text().toInt(&ok);
            if (!ok) violation(QStringLiteral("a batch's days are not a number"));
            // toInt rejects "2,5" and "2.5" through ok, and a negative parse is rejected
            // separately, so "20" passes while "-3" fails.
            if (list2->item(i)->text().toInt(&ok) < 0 || !ok)
                violation(QStringLiteral("a batch's liters are not a whole number of liters"));
        }
        if (currentGame().stillModel > 4) violation(QStringLiteral("still model out of range"));
        if (currentGame().liquor < 0 || currentGame().mash < 0 || currentGame().dealers < 0)
            violation(QStringLiteral("a stock went below zero"));
        if (currentGame().sugar < 0 || currentGame().yeast < 0 || currentGame().cabbage < 0)
            violation(QStringLiteral("a supply went below zero"));
        // indexOf gives -1 when the weekday label is not one of the seven names, or when it is
        // empty because the label is missing.
        const int weekday = QStringList{QStringLiteral("Måndag"), QStringLiteral("Tisdag"),
                                        QStringLiteral("Onsdag"), QStringLiteral("Torsdag"),
                                        QStringLiteral("Fredag"), QStringLiteral("Lördag"),
                                        QStringLiteral("Söndag")}
                                .indexOf(labelText(kGameScreen, kWeekday));
        if (weekday < 0) violation(QStringLiteral("the weekday is \"%1\"").arg(labelText(kGameScreen, kWeekday)));
    }

    std::mt19937_64 random_;
    MonkeyReport& report_;
};

}  // namespace

// Each pattern is compiled on every call and the first anchored match ends the search.
bool isGameMessage(const QString& text)
{
    for (const QString& pattern : messagePatterns()) {
        const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
        if (expression.match(text).hasMatch()) return true;
    }
    return false;
}

// install runs before startProgram, so the dialogs shown at start are already scripted. The loop
// stops after the first action that records a violation, so report.actions may fall short of
// actions.
MonkeyReport playMonkey(std::uint64_t seed, long long actions)
{
    MonkeyReport report;
    Monkey monkey(seed, report);
    monkey.install();
    startProgram();
    QApplication::processEvents();
    for (long long i = 0; i < actions && !monkey.failed(); ++i) monkey.act();
    return report;
}

// Creates the game's own saved-game folder with owner-only rights and points XDG_DATA_HOME into
// gameFolder/data, so the player's data folder ends up inside the scratch folder. The variable
// stays set for the rest of the process.
void prepareMonkeyFolder(const QString& gameFolder)
{
    QDir(gameFolder).mkpath(QStringLiteral("sparade spel"));
    QFile::setPermissions(gameFolder + QStringLiteral("/sparade spel"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_DATA_HOME", QFile::encodeName(gameFolder + QStringLiteral("/data")));
}
