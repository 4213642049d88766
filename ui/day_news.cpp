/*
 * Keeps a snapshot of twelve game figures and, after each click of a button placed directly on the
 * game screen, compares the game against it. When the year or the day has moved, it builds one
 * line from the new date and every figure that changed. That line becomes both the text and the
 * accessible name of a one-pixel label, and a name-change event is raised so a screen reader reads
 * it. takeStock resets the snapshot without telling anything.
 */
#include "ui/day_news.h"

#include "rules/game.h"
#include "rules/numeric.h"
#include "rules/translation.h"
#include "ui/game_screen/game_screen.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>

namespace ui {
namespace {

// The figures in the order they are told; the year and the day first.
enum Figure { Year, Day, Money, Liquor, Mash, Dealers, Sugar, Yeast, Cabbage, Neutral, Smulle, Mafia };

}  // namespace

// Clicks are connected queued, so check runs only after the button's own handler has changed the
// game.
DayNews::DayNews(GameScreen& screen, rules::Game& game) : QObject(&screen), game_(game)
{
    // A line of no size in the corner: heard, not seen.
    line_ = new QLabel(&screen);
    line_->setObjectName(QStringLiteral("DayNews"));
    line_->setGeometry(0, 0, 1, 1);
    line_->setFocusPolicy(Qt::NoFocus);
    line_->setAttribute(Qt::WA_TransparentForMouseEvents);
    line_->setAccessibleDescription(tr("Det senaste dagen förde med sig."));
    // After whatever the player does on the game screen, by click or by key.
    for (QPushButton* button : screen.findChildren<QPushButton*>())
        if (button->parentWidget() == &screen)
            connect(button, &QPushButton::clicked, this, &DayNews::check, Qt::QueuedConnection);
    // The first check compares against the game as it stands now, so nothing already there is
    // told.
    takeStock();
}

DayNews::Figures DayNews::figuresNow() const
{
    return {game_.year,    game_.day,   game_.money, game_.liquor,         game_.mash,          game_.dealers,
            game_.sugar,   game_.yeast, game_.cabbage, game_.neutralBalance, game_.smulleBalance, game_.mafiaBalance};
}

void DayNews::takeStock() { last_ = figuresNow(); }

// The accessible name is set together with the text in check, so it holds the last line told.
QString DayNews::told() const { return line_->accessibleName(); }

void DayNews::check()
{
    const Figures now = figuresNow();
    // The snapshot moves on at every check, even when no day passed, so a change made within a day
    // is not repeated once the day moves.
    const Figures before = std::exchange(last_, now);
    // Both parts are compared, so a move from the last day of one year to a new year still counts.
    if (now[Year] == before[Year] && now[Day] == before[Day]) return;
    using rules::numberToText;
    QStringList news{tr("Dag %1 år %2, %3.")
                         .arg(numberToText(game_.day), numberToText(game_.year), rules::shown("Calendar", game_.weekday))};
    const auto changed = [&](Figure figure) { return now[figure] != before[figure]; };
    // Each figure is cast to long long before being turned into text.
    const auto amount = [&](Figure figure) { return numberToText(static_cast<long long>(now[figure])); };
    if (changed(Money)) news << tr("Pengar: %1 kr.").arg(amount(Money));
    if (changed(Liquor)) news << tr("Sprit: %1 liter.").arg(amount(Liquor));
    if (changed(Mash)) news << tr("Mäsk: %1 liter.").arg(amount(Mash));
    if (changed(Dealers)) news << tr("Langare: %1.").arg(amount(Dealers));
    if (changed(Sugar)) news << tr("Socker: %1 hg.").arg(amount(Sugar));
    if (changed(Yeast)) news << tr("Jäst: %1 paket.").arg(amount(Yeast));
    if (changed(Cabbage)) news << tr("Kål: %1 kg.").arg(amount(Cabbage));
    if (changed(Neutral)) news << tr("NeutralBanken: %1 kr.").arg(amount(Neutral));
    if (changed(Smulle)) news << tr("SmulleBanken: %1 kr.").arg(amount(Smulle));
    if (changed(Mafia)) news << tr("Buffelns Maffia Bank: %1 kr.").arg(amount(Mafia));
    // Every part is joined by single spaces into one line, for example "Dag 3 år 1, … Pengar: 80
    // kr.".
    const QString text = news.join(u' ');
    line_->setText(text);
    // The name is what a screen reader reads, and its change is reported.
    line_->setAccessibleName(text);
    QAccessibleEvent renamed(line_, QAccessible::NameChanged);
    // The accessible name is set before this event, so a reader that queries the name on the event
    // gets the new line.
    QAccessible::updateAccessibility(&renamed);
}

}  // namespace ui
