/*
 * Holds a first-week guide: a table of seven tips, each with a test of the game's state, and a
 * panel on the game screen that shows the first tip not yet seen whose test holds. On the identity
 * screen, offerTips adds a check box. prepareTipsChoice ticks it from the Tips preference and
 * records what was offered, and tipsChosen reads the choice back into the preferences. Both do
 * nothing when the box was never added. FirstWeek checks after each click of a button placed
 * directly on the screen. Showing a tip marks it seen, so each tip appears once until the seen
 * list is forgotten.
 */
#include "ui/first_week.h"

#include "player_files/progress.h"
#include "rules/game.h"
#include "rules/recipe.h"
#include "ui/commands.h"
#include "ui/game_screen/game_screen.h"
#include "ui/kit/controls.h"
#include "ui/preferences.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>

namespace ui {
namespace {

// The key now bound to the command, in the platform's own notation.
QString key(Command command) { return keyOf(command).toString(QKeySequence::NativeText); }
QString n(long long value) { return QString::number(value); }

struct Tip {
    const char* name;  // as the settings keep it
    // True when the tip fits the game as it stands; it is tested only for tips not yet seen.
    bool (*due)(const rules::Game& game);
};

// In the order they come; each is due from what the player has done.
constexpr Tip kTips[] = {
    {"brannare", [](const rules::Game& game) { return game.stillModel == 0; }},
    {"affar", [](const rules::Game& game) { return game.stillModel != 0; }},
    {"jasning",
     [](const rules::Game& game) {
         // Due once there is sugar and yeast enough for at least one batch.
         return game.sugar >= rules::recipe::kSugarPerBatch && game.yeast >= rules::recipe::kYeastPerBatch;
     }},
    {"vanta", [](const rules::Game& game) { return !game.queue.empty(); }},
    {"branna", [](const rules::Game& game) { return game.mash > 0; }},
    {"salja", [](const rules::Game& game) { return game.liquor > 0; }},
    {"banker", [](const rules::Game& game) { return game.history.litersSold > 0 || game.day >= 7; }},
};

// The tip's heading and text, with the keys the commands have now.
std::pair<QString, QString> textOf(int tip)
{
    using namespace rules::recipe;
    // The case numbers are indexes into kTips, so this order must follow that table.
    switch (tip) {
    case 0:
        return {FirstWeek::tr("Köp en brännare"),
                FirstWeek::tr("Börja med en brännare: tryck på Köpa brännare (%1), bläddra med Nästa och köp med Köp. "
                   "Rostpannan räcker gott i början.")
                    .arg(key(Command::StillShop))};
    case 1:
        return {FirstWeek::tr("Socker, jäst och kål"),
                FirstWeek::tr("Köp sedan i Affär (%1): %2 hg socker och %3 paket jäst blir en sats mäsk. Kål behöver du "
                   "när du bränner.")
                    .arg(key(Command::SupplyShop), n(kSugarPerBatch), n(kYeastPerBatch))};
    case 2:
        return {FirstWeek::tr("Sätt mäsken på jäsning"),
                FirstWeek::tr("Du har socker och jäst till en sats: öppna Mäsk (%1) och tryck på Starta jäsning.")
                    .arg(key(Command::MashRoom))};
    case 3:
        return {FirstWeek::tr("Mäsken jäser"),
                FirstWeek::tr("En sats jäser i %1 dagar. Tryck på nästa dag (%2) för att låta dagarna gå; upp till %3 satser "
                   "kan jäsa på en gång.")
                    .arg(n(kFermentDays), key(Command::NextDay), n(kMostBatches))};
    case 4:
        return {FirstWeek::tr("Dags att bränna"),
                FirstWeek::tr("Mäsken är klar! Bränn den till sprit i Bränna (%1): en bränning om dagen, och varje bränning "
                   "tar kål.")
                    .arg(key(Command::Distilling))};
    case 5:
        return {FirstWeek::tr("Sälj spriten"),
                FirstWeek::tr("Sälj i Sälja sprit (%1): på stan för %2 kr litern, eller till dina langare för %3 kr. På stan "
                   "får du ibland en ny langare.")
                    .arg(key(Command::Sales), n(kStreetPrice), n(kDealerPrice))};
    case 6:
        return {FirstWeek::tr("Bankerna"),
                FirstWeek::tr("I Bank (%1) finns tre banker som räknas varje måndag: NeutralBanken är säker, SmulleBanken kan "
                   "dubbla eller halvera, och Buffelns Maffia Bank ger hög ränta men kan ta allt.")
                    .arg(key(Command::Bank))};
    }
    // An index outside the table gives an empty heading and text.
    return {};
}

// The object name ties the box made in offerTips to the two lookups below.
const char* const kTipsBox = "Check1";

}  // namespace

// Every tip in table order, whether seen or due or not.
QList<std::pair<QString, QString>> tipTexts()
{
    QList<std::pair<QString, QString>> texts;
    for (int tip = 0; tip < int(std::size(kTips)); ++tip) texts << textOf(tip);
    return texts;
}

void offerTips(Form& identityScreen)
{
    // Below "Klar", where the form is free.
    auto* box = new QCheckBox(FirstWeek::tr("Visa tips första veckan"), &identityScreen);
    box->setObjectName(QString::fromLatin1(kTipsBox));
    setDesignedPlace(box, place(5400, 5580, 3015, 495));
    setDesignedFont(box, msSans(9.75, true));
    scaleIndicator(box);
    box->setToolTip(FirstWeek::tr("Korta tips på spelskärmen de första dagarna: vad du ska köpa, när du ska bränna och sälja."));
    box->setAccessibleDescription(box->toolTip());
}

void prepareTipsChoice(Form& identityScreen)
{
    auto* box = identityScreen.findChild<QCheckBox*>(QString::fromLatin1(kTipsBox));
    if (!box) return;
    // Auto ticks the box only when no game has been played; On always ticks it, and Off never
    // does.
    const Preferences::Tips tips = preferences().settings().tips;
    box->setChecked(tips == Preferences::Tips::On ||
                    (tips == Preferences::Tips::Auto && player_files::progress::nothingPlayed()));
    // Remembers what was offered, so tipsChosen can tell whether the player changed it.
    box->setProperty("offered", box->isChecked());
}

bool tipsChosen(Form& identityScreen)
{
    auto* box = identityScreen.findChild<QCheckBox*>(QString::fromLatin1(kTipsBox));
    if (!box) return false;
    const bool chosen = box->isChecked();
    // Only a change by the player stores On or Off. An untouched, unticked box leaves the
    // preference as it was, so Auto stays Auto.
    if (chosen != box->property("offered").toBool()) {
        // Ticked by the player: every tip again, from the first.
        if (chosen) preferences().forgetTipsSeen();
        preferences().setTips(chosen ? Preferences::Tips::On : Preferences::Tips::Off);
    } else if (chosen) {
        // A new player's first game: the tips stay on for it after a restart.
        preferences().setTips(Preferences::Tips::On);
    }
    return chosen;
}

FirstWeek::FirstWeek(GameScreen& screen, rules::Game& game) : QObject(&screen), screen_(screen), game_(game)
{
    // Over the lower part of the panel picture: no control lies there.
    panel_ = new QFrame(&screen);
    panel_->setObjectName(QStringLiteral("TipPanel"));
    setDesignedPlace(panel_, place(180, 3540, 4424, 1920));
    panel_->setFrameShape(QFrame::Box);
    panel_->setAutoFillBackground(true);
    QPalette paper = panel_->palette();
    paper.setColor(QPalette::Window, QColor(0xff, 0xf6, 0xc8));
    paper.setColor(QPalette::WindowText, Qt::black);
    panel_->setPalette(paper);
    panel_->setAccessibleName(FirstWeek::tr("Tips"));
    text_ = addLabel(panel_, "TipText", QString(), place(90, 60, 4244, 1290), msSans(9.75, true));
    text_->setWordWrap(true);
    okButton_ = addButton(panel_, "TipOk", FirstWeek::tr("OK"), place(90, 1410, 1200, 420), msSans(9.75, true));
    offButton_ = addButton(panel_, "TipOff", FirstWeek::tr("Visa inga fler tips"), place(1380, 1410, 2954, 420), msSans(9.75, true));
    okButton_->setToolTip(FirstWeek::tr("Döljer tipset tills nästa kommer."));
    offButton_->setToolTip(FirstWeek::tr("Stänger av tipsen; du kan slå på dem igen när du väljer person."));
    // A click leaves the keyboard where it was; Tab still reaches them.
    for (QPushButton* button : {okButton_, offButton_}) button->setFocusPolicy(Qt::TabFocus);
    panel_->hide();
    connect(okButton_, &QPushButton::clicked, panel_, &QWidget::hide);
    connect(offButton_, &QPushButton::clicked, this, &FirstWeek::turnOff);

    // After whatever the player does on the game screen: its buttons, by
    // click or by key, and the screen shown again.
    for (QPushButton* button : screen.findChildren<QPushButton*>())
        if (button->parentWidget() == &screen)
            connect(button, &QPushButton::clicked, this, &FirstWeek::check, Qt::QueuedConnection);
}

void FirstWeek::begin(bool withTips)
{
    // Tips are on only when chosen for this game and not turned off in the preferences.
    on_ = withTips && preferences().settings().tips != Preferences::Tips::Off;
    panel_->hide();
    // Queued, so the first check runs after the current call has returned to the event loop; check
    // does nothing while the screen is hidden.
    QMetaObject::invokeMethod(this, &FirstWeek::check, Qt::QueuedConnection);
}

// Only an explicit On brings tips back here; Auto counts as off, unlike in prepareTipsChoice.
void FirstWeek::resume() { begin(preferences().settings().tips == Preferences::Tips::On); }

void FirstWeek::check()
{
    if (!on_ || !game_.inProgress || !screen_.isVisible()) return;
    const QStringList& seen = preferences().settings().tipsSeen;
    for (int tip = 0; tip < int(std::size(kTips)); ++tip) {
        // Takes the first tip in table order that is unseen and due, and shows at most one per
        // check. For example, at the start stillModel is 0, so "brannare" is shown; after a still
        // is bought, "affar" is due.
        if (seen.contains(QString::fromLatin1(kTips[tip].name)) || !kTips[tip].due(game_)) continue;
        show(tip);
        return;
    }
}

void FirstWeek::show(int tip)
{
    const auto [heading, text] = textOf(tip);
    // A tip shown while the panel is already open replaces the text there.
    text_->setText(heading + u'\n' + text);
    panel_->setAccessibleDescription(text_->text());
    panel_->raise();
    panel_->show();
    // The tip is marked seen as soon as it is shown, so hiding it with OK, or with no action,
    // never brings it back.
    preferences().markTipSeen(QString::fromLatin1(kTips[tip].name));
}

void FirstWeek::turnOff()
{
    on_ = false;
    panel_->hide();
    // Stored as Off, so later calls to begin and resume keep the tips off until the box is ticked
    // again.
    preferences().setTips(Preferences::Tips::Off);
}

}  // namespace ui
