#include "ui/identity_screen.h"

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

IdentityScreen::IdentityScreen(rules::Game& game)
    : Form("Form3", tr("Identitet inställningar"), 12000, 8985, TitleBar::CloseBox), game_(game)
{
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);

    const Font formFont = msSans(18);
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    Image1 = addPicture(this, "Image1", place(2880, 2760, 2445, 3450));
    Label1 = addLabel(this, "Label1", tr("Namn:"), place(5400, 2760, 495, 255), msSans(8.25, true));
    Label2 = addLabel(this, "Label2", QString(), place(5400, 3120, 3015, 495), msSans(18, true), centre);
    // The name stands on a light box so the black text reads on the black form.
    Label2->setAutoFillBackground(true);
    QPalette namePalette = Label2->palette();
    namePalette.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    namePalette.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(namePalette);
    Command1 = addButton(this, "Command1", tr("Nästa"), place(5400, 3840, 3015, 735), msSans(12, true));
    Command2 = addButton(this, "Command2", tr("Klar"), place(5400, 4680, 3015, 735), msSans(12, true));
    Label3 = addLabel(this, "Label3", tr("Hur länge vill du spela."), place(2880, 6360, 5535, 375), msSans(13.5, true), centre);
    Command3 = addButton(this, "Command3", tr("1år"), place(2880, 6840, 855, 495), formFont);
    Command4 = addButton(this, "Command4", tr("2år"), place(3840, 6840, 855, 495), formFont);
    Command5 = addButton(this, "Command5", tr("3år"), place(4800, 6840, 855, 495), formFont);
    Command6 = addButton(this, "Command6", tr("5år"), place(5760, 6840, 855, 495), formFont);
    Label4 = addLabel(this, "Label4", tr("5år"), place(6720, 6840, 1695, 495), formFont, centre);
    QPalette green = Label4->palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0xc0, 0x00));
    Label4->setPalette(green);
    Label4->setAccessibleName(tr("Vald längd: %n år", nullptr, 5));
    // The code, below the length it sets: empty for a new game of chance.
    Label5 = addLabel(this, "Label5", tr("Spelkod:"), place(2880, 7500, 1215, 495), msSans(12, true),
                      Qt::AlignLeft | Qt::AlignVCenter);
    Text1 = addTextBox(this, "Text1", place(4200, 7500, 2415, 495), msSans(12, true));
    Text1->setMaxLength(20);
    Text1->setPlaceholderText(tr("tom: ny kod"));
    Label5->setBuddy(Text1);
    Text1->setAccessibleName(tr("Spelkod"));
    Text1->setAccessibleDescription(
        tr("Tom ger ett nytt spel med en ny kod. En kod spelar samma år igen, med samma tur."));
    Text1->setToolTip(tr("Skriv en spelkod för att spela samma år som den som gav dig koden; lämna tom för ett nytt år."));
    Command7 = addButton(this, "Command7", tr("Veckans spel"), place(6720, 7500, 1695, 495), msSans(12, true));
    Command7->setAccessibleName(tr("Veckans spel"));
    Command7->setAccessibleDescription(tr("Fyller i veckans spelkod: samma år för alla den här veckan, med en egen topplista."));
    Command7->setToolTip(tr("Veckans spel: samma år för alla den här veckan, med en egen topplista."));
    // Below the code: the week the button gives, the same everywhere, and
    // when the next one begins, in the player's own time.
    Label6 = addLabel(this, "Label6", QString(), place(2880, 8100, 5535, 735), msSans(9.75), Qt::AlignLeft | Qt::AlignTop);
    Label6->setWordWrap(true);
    Label6->setTextFormat(Qt::PlainText);

    // The ghost to race, right of the code: the runs of the code on file.
    Label7 = addLabel(this, "Label7", tr("Tävla mot:"), place(8640, 7140, 3240, 330), msSans(9.75, true),
                      Qt::AlignLeft | Qt::AlignVCenter);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(place(8640, 7500, 3240, 495));
    Combo1->setFont(toQFont(msSans(9.75, true)));
    Combo1->setAccessibleName(tr("Tävla mot"));
    Combo1->setToolTip(tr("Ett spöke: ett tidigare spel med samma kod, ditt eget bästa eller en väns. Spelet visar efter varje dag hur långt före eller efter det ligger."));
    Label7->setBuddy(Combo1);

    // Beside the week, under the ghost: what a length button did to a code typed.
    statusLine = new StatusLine(this);
    statusLine->setGeometry(place(8640, 8100, 3240, 800));
    statusLine->setWordWrap(true);
    statusLine->setFont(toQFont(msSans(9.75, true)));
    QPalette light = statusLine->palette();
    light.setColor(QPalette::WindowText, QColor(0xff, 0xe0, 0x80));
    statusLine->setPalette(light);

    Command1->setToolTip(tr("Visa nästa person."));
    Command2->setToolTip(tr("Börja spela som personen som visas, så länge som valts (Esc: tillbaka till huvudmenyn)."));
    Command3->setAccessibleName(tr("1 år"));
    Command4->setAccessibleName(tr("2 år"));
    Command5->setAccessibleName(tr("3 år"));
    Command6->setAccessibleName(tr("5 år"));
    Command3->setToolTip(tr("Spela i ett år."));
    Command4->setToolTip(tr("Spela i två år."));
    Command5->setToolTip(tr("Spela i tre år."));
    Command6->setToolTip(tr("Spela i fem år."));
    connect(Command1, &QPushButton::clicked, this, &IdentityScreen::nextIdentity);
    connect(Command2, &QPushButton::clicked, this, &IdentityScreen::begin);
    connect(Command3, &QPushButton::clicked, this, [this] { lengthPressed(Command3, 1); });
    connect(Command4, &QPushButton::clicked, this, [this] { lengthPressed(Command4, 2); });
    connect(Command5, &QPushButton::clicked, this, [this] { lengthPressed(Command5, 3); });
    connect(Command6, &QPushButton::clicked, this, [this] { lengthPressed(Command6, 5); });
    connect(Text1, &QLineEdit::textChanged, this, &IdentityScreen::codeTyped);
    connect(Command7, &QPushButton::clicked, this, &IdentityScreen::takeWeekCode);

    showIdentity(1);
    showTheWeek();
    showGhostChoices();
}

void IdentityScreen::showIdentity(int number)
{
    const rules::Identity& row = rules::identityRow(number);
    Image1->LoadPicture(QString::fromLatin1(row.portrait));
    Label2->setText(QString::fromUtf16(row.name));
}

void IdentityScreen::reset()
{
    Label4->setText(tr("5år"));
    Label4->setAccessibleName(tr("Vald längd: %n år", nullptr, 5));
    chosenYears_ = 5;
    // The identity on show matches identity 1.
    showIdentity(1);
    Text1->clear();
    showTheWeek();
    showGhostChoices();
}

void IdentityScreen::typeCode(const QString& code) { Text1->setText(code); }

void IdentityScreen::nextIdentity()
{
    rules::nextIdentity(game_);
    showIdentity(game_.identity);
}

void IdentityScreen::begin()
{
    // A code that cannot be played keeps the player here, told why.
    const rules::CodeReading reading = rules::readCode(Text1->text());
    if (reading.problem != rules::CodeProblem::Empty && reading.problem != rules::CodeProblem::None) {
        services::messageBox(rules::codeProblemText(reading));
        Text1->setFocus(Qt::OtherFocusReason);
        Text1->selectAll();
        return;
    }
    rules::beginGame(game_, Label2->text());
    if (reading.problem == rules::CodeProblem::None)
        rules::playCode(game_, *reading.code);
    else
        rules::giveCodeOfChance(game_);
    emit gameBegun();
}

void IdentityScreen::chooseLength(QPushButton* button, int years)
{
    Label4->setText(button->text());
    // Which length is chosen, said as a screen reader should say it.
    Label4->setAccessibleName(tr("Vald längd: %n år", nullptr, years));
    rules::chooseGameYears(game_, years);
}

// A length button: a code fixes its own length, so a code of another
// length leaves the box and the game becomes a new one of chance.
void IdentityScreen::lengthPressed(QPushButton* button, int years)
{
    chosenYears_ = years;
    const rules::CodeReading reading = rules::readCode(Text1->text());
    if (reading.code && reading.code->years != years) {
        const QString code = Text1->text();
        Text1->clear();
        statusLine->say(tr("Spelkoden %1 gäller %n år och togs bort: ett nytt år med en ny kod.", nullptr, reading.code->years).arg(code));
    }
    chooseLength(button, years);
}

// A code that can be played sets the length it carries at once.
void IdentityScreen::codeTyped(const QString& text)
{
    showGhostChoices();
    const rules::CodeReading reading = rules::readCode(text);
    // A code that can be played sets its length; anything else leaves the
    // length the player chose.
    const int years = reading.problem == rules::CodeProblem::None ? reading.code->years : chosenYears_;
    for (auto [button, length] : {std::pair{Command3, 1}, {Command4, 2}, {Command5, 3}, {Command6, 5}})
        if (length == years) chooseLength(button, length);
}

// The runs of the code in the box: none to race, the player's own best
// (chosen at first) and the others, then the friends'.
void IdentityScreen::showGhostChoices()
{
    const rules::CodeReading reading = rules::readCode(Text1->text());
    ghosts_.clear();
    if (reading.problem == rules::CodeProblem::None) ghosts_ = player_files::runs::ghostChoices(*reading.code);
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
    Combo1->addItem(tr("Inget spöke"));
    for (const player_files::runs::GhostChoice& choice : ghosts_) {
        const QString name = rules::shown("Name", choice.run.name.isEmpty() ? rules::kNoName : choice.run.name);
        const QString worth = groupedNumber(choice.run.end.worth);
        if (choice.par)
            Combo1->addItem(tr("Par: %1 kr").arg(worth));
        else
            Combo1->addItem(choice.own ? tr("Du själv (%1): %2 kr").arg(name, worth) : tr("%1, en vän: %2 kr").arg(name, worth));
    }
    Combo1->setCurrentIndex(!ghosts_.empty() && ghosts_.front().own ? 1 : 0);
    Combo1->setEnabled(!ghosts_.empty());
}

std::optional<player_files::runs::GhostChoice> IdentityScreen::chosenGhost() const
{
    const int index = Combo1->currentIndex() - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= ghosts_.size()) return std::nullopt;
    return ghosts_[static_cast<std::size_t>(index)];
}

void IdentityScreen::takeWeekCode()
{
    const QDateTime now = services::now();
    Text1->setText(rules::codeText(rules::weekCode(rules::weekAt(now))));
    showTheWeek();
}

void IdentityScreen::showTheWeek()
{
    static const char* const weekdays[] = {QT_TR_NOOP("måndag"), QT_TR_NOOP("tisdag"), QT_TR_NOOP("onsdag"),
                                           QT_TR_NOOP("torsdag"), QT_TR_NOOP("fredag"), QT_TR_NOOP("lördag"),
                                           QT_TR_NOOP("söndag")};
    const QDateTime now = services::now();
    const rules::IsoWeek week = rules::weekAt(now);
    const QDateTime next = rules::nextWeekBegins(now).toLocalTime();
    Label6->setText(tr("Veckans spel är vecka %1 av %2.\nNästa vecka börjar %3 %4 kl. %5.")
                        .arg(week.week)
                        .arg(week.year)
                        .arg(tr(weekdays[next.date().dayOfWeek() - 1]),
                             next.date().toString(QStringLiteral("yyyy-MM-dd")),
                             next.time().toString(QStringLiteral("hh:mm"))));
}

}  // namespace ui
