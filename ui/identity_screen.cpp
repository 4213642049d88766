/*
 * Lets the player pick a person, a game length, a game code and a ghost to race, then starts the
 * game on the shared rules::Game. Each choice is written into that game at once through the rules
 * functions. begin finally calls beginGame and then either plays the typed code or gives a code of
 * chance. The code box drives the rest: any change of its text runs codeTyped, which refreshes the
 * ghost list and moves the length to the one the code carries. chosenYears_ remembers the length
 * the player pressed, so that it comes back when the box holds no playable code. The constructor
 * and reset both end by showing person 1, the week and the ghost choices.
 */
#include "ui/identity_screen.h"

#include "rules/numeric.h"
#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/game_rules.h"
#include "rules/identities.h"
#include "rules/translation.h"
#include "ui/kit/services.h"
#include "ui/kit/status_line.h"
#include "ui/run_texts.h"

#include <QDateTime>

namespace ui {

// The game is held by reference and written on every choice, so it must outlive this screen.
IdentityScreen::IdentityScreen(rules::Game& game)
    : Form("Form3", tr("Identitet inställningar"), 12000, 8985, TitleBar::CloseBox), game_(game)
{
    // Without auto-fill, the black Window colour of the palette would not be painted behind the
    // form.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);

    const Font formFont = msSans(18);
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    portrait = addPicture(this, "Image1", place(2880, 2760, 2445, 3450));
    nameHeading = addLabel(this, "Label1", tr("Namn:"), place(5400, 2760, 495, 255), msSans(8.25, true));
    nameLabel = addLabel(this, "Label2", QString(), place(5400, 3120, 3015, 495), msSans(18, true), centre);
    // The name stands on a light box so the black text reads on the black form.
    nameLabel->setAutoFillBackground(true);
    QPalette namePalette = nameLabel->palette();
    namePalette.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    namePalette.setColor(QPalette::WindowText, Qt::black);
    nameLabel->setPalette(namePalette);
    nextButton = addButton(this, "Command1", tr("Nästa"), place(5400, 3840, 3015, 735), msSans(12, true));
    doneButton = addButton(this, "Command2", tr("Klar"), place(5400, 4680, 3015, 735), msSans(12, true));
    lengthHeading = addLabel(this, "Label3", tr("Hur länge vill du spela."), place(2880, 6360, 5535, 375), msSans(13.5, true), centre);
    oneYearButton = addButton(this, "Command3", tr("1år"), place(2880, 6840, 855, 495), formFont);
    twoYearButton = addButton(this, "Command4", tr("2år"), place(3840, 6840, 855, 495), formFont);
    threeYearButton = addButton(this, "Command5", tr("3år"), place(4800, 6840, 855, 495), formFont);
    fiveYearButton = addButton(this, "Command6", tr("5år"), place(5760, 6840, 855, 495), formFont);
    // Starts at five years, the same length that reset sets.
    lengthLabel = addLabel(this, "Label4", tr("5år"), place(6720, 6840, 1695, 495), formFont, centre);
    QPalette green = lengthLabel->palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0xc0, 0x00));
    lengthLabel->setPalette(green);
    lengthLabel->setAccessibleName(tr("Vald längd: %n år", nullptr, 5));
    // The code, below the length it sets: empty for a new game of chance.
    codeHeading = addLabel(this, "Label5", tr("Spelkod:"), place(2880, 7500, 1215, 495), msSans(12, true),
                      Qt::AlignLeft | Qt::AlignVCenter);
    codeBox = addTextBox(this, "Text1", place(4200, 7500, 2415, 495), msSans(12, true));
    codeBox->setMaxLength(20);
    codeBox->setPlaceholderText(tr("tom: ny kod"));
    codeHeading->setBuddy(codeBox);
    codeBox->setAccessibleName(tr("Spelkod"));
    codeBox->setAccessibleDescription(
        tr("Tom ger ett nytt spel med en ny kod. En kod spelar samma år igen, med samma tur."));
    codeBox->setToolTip(tr("Skriv en spelkod för att spela samma år som den som gav dig koden; lämna tom för ett nytt år."));
    weekButton = addButton(this, "Command7", tr("Veckans spel"), place(6720, 7500, 1695, 495), msSans(12, true));
    weekButton->setAccessibleName(tr("Veckans spel"));
    weekButton->setAccessibleDescription(tr("Fyller i veckans spelkod: samma år för alla den här veckan, med en egen topplista."));
    weekButton->setToolTip(tr("Veckans spel: samma år för alla den här veckan, med en egen topplista."));
    // Below the code: the week the button gives, the same everywhere, and
    // when the next one begins, in the player's own time.
    weekLabel = addLabel(this, "Label6", QString(), place(2880, 8100, 5535, 735), msSans(9.75), Qt::AlignLeft | Qt::AlignTop);
    weekLabel->setWordWrap(true);
    weekLabel->setTextFormat(Qt::PlainText);

    // The ghost to race, right of the code: the runs of the code on file.
    ghostHeading = addLabel(this, "Label7", tr("Tävla mot:"), place(8640, 7140, 3240, 330), msSans(9.75, true),
                      Qt::AlignLeft | Qt::AlignVCenter);
    // Built by hand rather than with an add helper, so it gets the object name, place and font the
    // helpers give the other controls.
    ghostBox = new QComboBox(this);
    ghostBox->setObjectName(QStringLiteral("Combo1"));
    setDesignedPlace(ghostBox, place(8640, 7500, 3240, 495));
    setDesignedFont(ghostBox, msSans(9.75, true));
    ghostBox->setAccessibleName(tr("Tävla mot"));
    ghostBox->setToolTip(tr("Ett spöke: ett tidigare spel med samma kod, ditt eget bästa eller en väns. Spelet visar efter varje dag hur långt före eller efter det ligger."));
    ghostHeading->setBuddy(ghostBox);

    // Beside the week, under the ghost: what a length button did to a code typed.
    statusLine = new StatusLine(this);
    setDesignedPlace(statusLine, place(8640, 8100, 3240, 800));
    statusLine->setWordWrap(true);
    setDesignedFont(statusLine, msSans(9.75, true));
    QPalette light = statusLine->palette();
    light.setColor(QPalette::WindowText, QColor(0xff, 0xe0, 0x80));
    statusLine->setPalette(light);

    nextButton->setToolTip(tr("Visa nästa person."));
    doneButton->setToolTip(tr("Börja spela som personen som visas, så länge som valts (Esc: tillbaka till huvudmenyn)."));
    oneYearButton->setAccessibleName(tr("1 år"));
    twoYearButton->setAccessibleName(tr("2 år"));
    threeYearButton->setAccessibleName(tr("3 år"));
    fiveYearButton->setAccessibleName(tr("5 år"));
    oneYearButton->setToolTip(tr("Spela i ett år."));
    twoYearButton->setToolTip(tr("Spela i två år."));
    threeYearButton->setToolTip(tr("Spela i tre år."));
    fiveYearButton->setToolTip(tr("Spela i fem år."));
    connect(nextButton, &QPushButton::clicked, this, &IdentityScreen::nextIdentity);
    connect(doneButton, &QPushButton::clicked, this, &IdentityScreen::begin);
    // Each button passes itself, so that lengthLabel copies its caption.
    connect(oneYearButton, &QPushButton::clicked, this, [this] { lengthPressed(oneYearButton, 1); });
    connect(twoYearButton, &QPushButton::clicked, this, [this] { lengthPressed(twoYearButton, 2); });
    connect(threeYearButton, &QPushButton::clicked, this, [this] { lengthPressed(threeYearButton, 3); });
    connect(fiveYearButton, &QPushButton::clicked, this, [this] { lengthPressed(fiveYearButton, 5); });
    // textChanged also fires when the text is set or cleared in code, so typeCode, takeWeekCode,
    // reset and lengthPressed all end up in codeTyped.
    connect(codeBox, &QLineEdit::textChanged, this, &IdentityScreen::codeTyped);
    connect(weekButton, &QPushButton::clicked, this, &IdentityScreen::takeWeekCode);

    showIdentity(1);
    showTheWeek();
    showGhostChoices();
}

void IdentityScreen::showIdentity(int number)
{
    const rules::Identity& row = rules::identityRow(number);
    // The portrait path is Latin-1 text and the name is UTF-16, as the identity table holds them.
    portrait->loadPicture(QString::fromLatin1(row.portrait));
    nameLabel->setText(QString::fromUtf16(row.name));
}

void IdentityScreen::reset()
{
    lengthLabel->setText(tr("5år"));
    lengthLabel->setAccessibleName(tr("Vald längd: %n år", nullptr, 5));
    // Set before the box is cleared: if the box held text, clearing it runs codeTyped, which then
    // picks five years and tells the game. If the box was already empty, no signal fires.
    chosenYears_ = 5;
    // The identity on show matches identity 1.
    showIdentity(1);
    codeBox->clear();
    showTheWeek();
    // Needed when the box was already empty, because codeTyped did not run to refresh the ghosts.
    showGhostChoices();
}

// Goes through textChanged, so the length and the ghosts follow the code given.
void IdentityScreen::typeCode(const QString& code) { codeBox->setText(code); }

void IdentityScreen::nextIdentity()
{
    // Advances the game's person first, then shows the person the game now holds.
    rules::nextIdentity(game_);
    showIdentity(game_.identity);
}

void IdentityScreen::begin()
{
    // A code that cannot be played keeps the player here, told why.
    const rules::CodeReading reading = rules::readCode(codeBox->text());
    // An empty box and a playable code both go on. Any other problem stops here.
    if (reading.problem != rules::CodeProblem::Empty && reading.problem != rules::CodeProblem::None) {
        services::messageBox(rules::codeProblemText(reading));
        codeBox->setFocus(Qt::OtherFocusReason);
        // Selecting the whole code lets the player type over it at once.
        codeBox->selectAll();
        return;
    }
    rules::beginGame(game_, nameLabel->text());
    // An empty box gives a new code of chance; a playable code replays its year.
    if (reading.problem == rules::CodeProblem::None)
        rules::playCode(game_, *reading.code);
    else
        rules::giveCodeOfChance(game_);
    // Emitted only once the game has its person, name and code.
    emit gameBegun();
}

void IdentityScreen::chooseLength(QPushButton* button, int years)
{
    lengthLabel->setText(button->text());
    // Which length is chosen, said as a screen reader should say it.
    lengthLabel->setAccessibleName(tr("Vald längd: %n år", nullptr, years));
    // The game's length changes here, not only the label.
    rules::chooseGameYears(game_, years);
}

// A length button: a code fixes its own length, so a code of another
// length leaves the box and the game becomes a new one of chance.
void IdentityScreen::lengthPressed(QPushButton* button, int years)
{
    // Set before the box is cleared, because clearing runs codeTyped, which reads chosenYears_.
    // For example, with a 3-year code in the box and 1år pressed: chosenYears_ becomes 1, clearing
    // picks one year, and the call below picks it again.
    chosenYears_ = years;
    const rules::CodeReading reading = rules::readCode(codeBox->text());
    // Tested on reading.code, not on the problem, so any text that yields a code of another length
    // is removed.
    if (reading.code && reading.code->years != years) {
        const QString code = codeBox->text();
        codeBox->clear();
        statusLine->say(tr("Spelkoden %1 gäller %n år och togs bort: ett nytt år med en ny kod.", nullptr, reading.code->years).arg(code));
    }
    chooseLength(button, years);
}

// A code that can be played sets the length it carries at once.
void IdentityScreen::codeTyped(const QString& text)
{
    // The ghosts are refreshed on every change of the text, a playable code or not.
    showGhostChoices();
    const rules::CodeReading reading = rules::readCode(text);
    // A code that can be played sets its length; anything else leaves the
    // length the player chose.
    const int years = reading.problem == rules::CodeProblem::None ? reading.code->years : chosenYears_;
    // A length other than 1, 2, 3 or 5 matches no button, and then nothing is chosen.
    for (auto [button, length] : {std::pair{oneYearButton, 1}, {twoYearButton, 2}, {threeYearButton, 3}, {fiveYearButton, 5}})
        if (length == years) chooseLength(button, length);
}

// The runs of the code in the box: none to race, the player's own best
// (chosen at first) and the others, then the friends'.
void IdentityScreen::showGhostChoices()
{
    const rules::CodeReading reading = rules::readCode(codeBox->text());
    ghosts_.clear();
    // Ghosts are offered only for a code that can be played; otherwise the list holds only "Inget
    // spöke".
    if (reading.problem == rules::CodeProblem::None) ghosts_ = player_files::runs::ghostChoices(*reading.code);
    // Rebuilding the box fires no signals while it is filled.
    const QSignalBlocker quiet(ghostBox);
    ghostBox->clear();
    // Entry 0 is "no ghost", so ghost i stands at index i + 1, and chosenGhost subtracts 1.
    ghostBox->addItem(tr("Inget spöke"));
    for (const player_files::runs::GhostChoice& choice : ghosts_) {
        const QString name = rules::shown("Name", choice.run.name.isEmpty() ? rules::kNoName : choice.run.name);
        const QString worth = rules::groupedNumber(choice.run.end.worth);
        if (choice.par)
            ghostBox->addItem(tr("Par: %1 kr").arg(worth));
        else
            ghostBox->addItem(choice.own ? tr("Du själv (%1): %2 kr").arg(name, worth) : tr("%1, en vän: %2 kr").arg(name, worth));
    }
    // The player's own run is chosen at first when it is the first choice; otherwise no ghost is
    // chosen.
    ghostBox->setCurrentIndex(!ghosts_.empty() && ghosts_.front().own ? 1 : 0);
    ghostBox->setEnabled(!ghosts_.empty());
}

std::optional<player_files::runs::GhostChoice> IdentityScreen::chosenGhost() const
{
    const int index = ghostBox->currentIndex() - 1;
    // Index 0 ("Inget spöke") becomes -1 and returns nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= ghosts_.size()) return std::nullopt;
    return ghosts_[static_cast<std::size_t>(index)];
}

void IdentityScreen::takeWeekCode()
{
    const QDateTime now = services::now();
    // Setting the text runs codeTyped, which picks the code's length and its ghosts.
    codeBox->setText(rules::codeText(rules::weekCode(rules::weekAt(now))));
    showTheWeek();
}

void IdentityScreen::showTheWeek()
{
    // Marked for translation here and translated when used. dayOfWeek runs from 1 for Monday to 7
    // for Sunday, so Monday maps to index 0.
    static const char* const weekdays[] = {QT_TR_NOOP("måndag"), QT_TR_NOOP("tisdag"), QT_TR_NOOP("onsdag"),
                                           QT_TR_NOOP("torsdag"), QT_TR_NOOP("fredag"), QT_TR_NOOP("lördag"),
                                           QT_TR_NOOP("söndag")};
    const QDateTime now = services::now();
    const rules::IsoWeek week = rules::weekAt(now);
    // Converted to local time, so the weekday, date and clock time given are the player's own.
    const QDateTime next = rules::nextWeekBegins(now).toLocalTime();
    weekLabel->setText(tr("Veckans spel är vecka %1 av %2.\nNästa vecka börjar %3 %4 kl. %5.")
                        .arg(week.week)
                        .arg(week.year)
                        .arg(tr(weekdays[next.date().dayOfWeek() - 1]),
                             next.date().toString(QStringLiteral("yyyy-MM-dd")),
                             next.time().toString(QStringLiteral("hh:mm"))));
}

}  // namespace ui
