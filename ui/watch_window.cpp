/*
 * Replays a stored run day by day in a dialog. watch creates a RunWatch for the run, lists every
 * month the run reaches and shows its state. The play button, Space and a QTimer step the run
 * forward; the step button and Right go one day, and the month box jumps to the start of a month.
 * Every path that moves the run ends in showState, which redraws the date, figures, balances,
 * chart and messages from the RunWatch's game. setPlaying is the one place the timer starts or
 * stops, and it refuses to play without a run or after its end; hiding the window stops play.
 */
#include "ui/watch_window.h"

#include "rules/bank_rules.h"
#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/identities.h"
#include "rules/numeric.h"
#include "rules/translation.h"
#include "ui/kit/worth_chart.h"
#include "ui/run_texts.h"

#include <QAccessible>
#include <QShortcut>
#include <QListWidget>

namespace ui {

namespace {

// Days per second, in the order of the speed box's items, so a box index picks its entry here.
constexpr int kSpeeds[] = {1, 10, 100};

}  // namespace

WatchWindow::WatchWindow() : Form("Titta", tr("Titta på året"), 10800, 8160, TitleBar::CloseBox)
{
    setRole(Role::Dialog);
    const Font figures = msSans(9.75, true);
    titleLabel = addLabel(this, "Label1", QString(), place(180, 120, 10440, 420), msSans(13.5, true), Qt::AlignHCenter | Qt::AlignTop);
    dateLabel = addLabel(this, "Label2", QString(), place(180, 600, 10440, 375), msSans(12, true), Qt::AlignHCenter | Qt::AlignTop);
    figuresLabel = addLabel(this, "Label3", QString(), place(180, 1020, 5160, 1260), figures);
    banksLabel = addLabel(this, "Label4", QString(), place(5460, 1020, 5160, 1260), figures);
    for (QLabel* label : {titleLabel, dateLabel, figuresLabel, banksLabel}) label->setTextFormat(Qt::PlainText);
    chart = new WorthChart(this);
    chart->setObjectName(QStringLiteral("Chart"));
    setDesignedPlace(chart, place(180, 2340, 10440, 2520));
    chart->setAccessibleName(tr("Förmögenheten dag för dag"));
    QLabel* messagesHeading = addLabel(this, "Label5", tr("Dagens meddelanden:"), place(180, 4920, 5000, 300), msSans(8.25, true));
    messageList = addListBox(this, "List1", place(180, 5220, 10440, 1500), msSans(8.25, true));
    messageList->setAccessibleName(tr("Dagens meddelanden"));
    messagesHeading->setBuddy(messageList);

    playButton = addButton(this, "Command1", tr("Spela"), place(180, 6900, 1500, 495), msSans(9.75, true));
    playButton->setToolTip(tr("Spelar året dag för dag, eller pausar (Mellanslag)."));
    stepButton = addButton(this, "Command2", tr("En dag fram"), place(1800, 6900, 1800, 495), msSans(9.75, true));
    stepButton->setToolTip(tr("Går en dag fram (Högerpil)."));
    speedBox = new QComboBox(this);
    speedBox->setObjectName(QStringLiteral("Combo1"));
    setDesignedPlace(speedBox, place(3720, 6900, 2520, 495));
    setDesignedFont(speedBox, msSans(9.75, true));
    // The item count follows kSpeeds, so setSpeed's indexes 0 to 2 stay valid.
    for (const int speed : kSpeeds) speedBox->addItem(tr("%n dagar i sekunden", nullptr, speed));
    speedBox->setAccessibleName(tr("Fart"));
    monthBox = new QComboBox(this);
    monthBox->setObjectName(QStringLiteral("Combo2"));
    setDesignedPlace(monthBox, place(6360, 6900, 2340, 495));
    setDesignedFont(monthBox, msSans(9.75, true));
    monthBox->setAccessibleName(tr("Månad att hoppa till"));
    jumpButton = addButton(this, "Command3", tr("Hoppa dit"), place(8820, 6900, 1800, 495), msSans(9.75, true));
    jumpButton->setToolTip(tr("Spelar fram till början av månaden som är vald."));
    closeButton = addButton(this, "Command4", tr("Stäng"), place(8820, 7500, 1800, 495), msSans(9.75, true));
    closeButton->setToolTip(tr("Stänger fönstret (Esc)."));

    connect(playButton, &QPushButton::clicked, this, [this] { setPlaying(!playing()); });
    connect(stepButton, &QPushButton::clicked, this, [this] {
        setPlaying(false);
        stepDay();
    });
    connect(speedBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when the box is emptied, and that case is ignored.
        if (index >= 0) setSpeed(kSpeeds[index]);
    });
    connect(jumpButton, &QPushButton::clicked, this, [this] { jumpToMonth(monthBox->currentIndex()); });
    connect(closeButton, &QPushButton::clicked, this, [this] { closeRequested(); });
    connect(&timer_, &QTimer::timeout, this, &WatchWindow::tick);
    // Space plays and pauses and Right goes a day forward wherever the
    // focus is; Enter presses the button that has it.
    auto* playKey = new QShortcut(QKeySequence(Qt::Key_Space), this, [this] { setPlaying(!playing()); });
    auto* stepKey = new QShortcut(QKeySequence(Qt::Key_Right), this, [this] {
        setPlaying(false);
        stepDay();
    });
    // The keys work only while the focus is in this window or its children.
    for (QShortcut* key : {playKey, stepKey}) key->setContext(Qt::WidgetWithChildrenShortcut);
    for (QPushButton* button : {playButton, stepButton, jumpButton, closeButton}) button->setAutoDefault(true);
    setTabOrder(playButton, stepButton);
    setTabOrder(stepButton, speedBox);
    setTabOrder(speedBox, monthBox);
    setTabOrder(monthBox, jumpButton);
    setTabOrder(jumpButton, closeButton);
    setTabOrder(closeButton, messageList);
    // Starts at 10 days a second, which is a 100 ms timer interval.
    setSpeed(10);
}

WatchWindow::~WatchWindow() = default;

void WatchWindow::watch(const rules::Run& run, int day)
{
    // Stops the timer before the old RunWatch is replaced.
    setPlaying(false);
    watch_ = std::make_unique<player_files::runs::RunWatch>(run);
    titleLabel->setText(tr("%1 · Spelkod %2 · %n år", nullptr, run.code.years)
                            .arg(rules::shown("Name", run.name.isEmpty() ? rules::kNoName : run.name), rules::codeText(run.code)));
    // Signals are blocked so that filling the box does not jump the run.
    const QSignalBlocker quiet(monthBox);
    monthBox->clear();
    // Every month the run reaches.
    const int months = std::max<int>(1, static_cast<int>(run.months.size()) + (run.end.outcome == rules::RunOutcome::Ended ? 0 : 1));
    for (int month = 0; month < months; ++month) {
        const player_files::runs::RunMonth when = player_files::runs::monthOfRun(run, month);
        monthBox->addItem(player_files::runs::monthName(when.month) + QStringLiteral(" ") + QString::number(when.year));
    }
    // A day of 0 or less leaves the run at its start.
    if (day > 0) watch_->playToDay(day);
    showState({});
    playButton->setFocus(Qt::OtherFocusReason);
}

int WatchWindow::daysPlayed() const { return watch_ ? watch_->daysPlayed() : 0; }

void WatchWindow::setSpeed(int daysASecond)
{
    // Any speed maps down to 1, 10 or 100: 50 gives index 1 and an interval of 1000 / 10 = 100 ms.
    const int index = daysASecond >= 100 ? 2 : daysASecond >= 10 ? 1 : 0;
    if (speedBox->currentIndex() != index) {
        const QSignalBlocker quiet(speedBox);
        speedBox->setCurrentIndex(index);
    }
    timer_.setInterval(1000 / kSpeeds[index]);
}

void WatchWindow::setPlaying(bool play)
{
    // Play is refused with no run or a finished one, and the button text then reads Spela.
    if (play && (!watch_ || watch_->over())) play = false;
    if (play)
        timer_.start();
    else
        timer_.stop();
    playButton->setText(play ? tr("Paus") : tr("Spela"));
}

void WatchWindow::tick()
{
    if (!watch_ || watch_->over()) {
        setPlaying(false);
        return;
    }
    stepDay();
    // Stops right after the last day instead of on the next tick.
    if (watch_->over()) setPlaying(false);
}

void WatchWindow::stepDay()
{
    if (!watch_) return;
    watch_->stepDay();
    showState(watch_->messages());
}

void WatchWindow::jumpToMonth(int month)
{
    if (!watch_) return;
    setPlaying(false);
    // The start of a month is the end of the one before it.
    watch_->playToMonth(month - 1);
    showState({});
}

void WatchWindow::jumpToDay(int days)
{
    if (!watch_) return;
    setPlaying(false);
    watch_->playToDay(days);
    showState({});
}

void WatchWindow::showState(const QStringList& messages)
{
    // Callers check watch_ first, because it is dereferenced here without a check.
    const rules::Game& game = watch_->game();
    const QString date = tr("År %1, dag %2, %3").arg(game.year).arg(game.day).arg(rules::shown("Calendar", game.weekday));
    dateLabel->setText(watch_->over() ? date + tr(" (slut)") : date);
    figuresLabel->setText(tr("Pengar: %1 kr\nSprit: %2 liter   Mäsk: %3 liter\nLangare: %4\nSocker: %5 hg   Jäst: %6 paket   Kål: %7 kg")
                              .arg(rules::groupedNumber(game.money), rules::numberToText(game.liquor), rules::numberToText(game.mash),
                                   rules::numberToText(game.dealers), rules::numberToText(game.sugar),
                                   rules::numberToText(game.yeast), rules::numberToText(game.cabbage)));
    QStringList balances;
    for (const rules::Bank& bank : rules::banks())
        balances << rules::shown("Bank", QString::fromUtf16(bank.name)) + QStringLiteral(": ") + rules::groupedNumber(bank.balanceOf(game)) + tr(" kr");
    balances << tr("Förmögenhet: %1 kr").arg(rules::groupedNumber(rules::worthOf(game)));
    banksLabel->setText(balances.join(u'\n'));
    messageList->clear();
    messageList->addItems(messages);
    chart->setDays(game.history.worth, game.day, game.year);
    // What a screen reader says of the day: the date and the figures.
    dateLabel->setAccessibleDescription(figuresLabel->text() + QStringLiteral("\n") + banksLabel->text());
    // The event is only built when an assistive tool is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(dateLabel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    const auto monthsPassed = static_cast<int>(game.run.months.size());
    // Moves the month box along with the run without triggering a jump; past the last entry, the
    // box stays where it is.
    if (monthsPassed < monthBox->count()) {
        const QSignalBlocker quiet(monthBox);
        monthBox->setCurrentIndex(monthsPassed);
    }
    // The step button is disabled once the run is over.
    stepButton->setEnabled(!watch_->over());
}

void WatchWindow::closeRequested() { hide(); }

void WatchWindow::hideEvent(QHideEvent* event)
{
    // The timer stops whenever the window hides, whatever hid it.
    setPlaying(false);
    Form::hideEvent(event);
}

}  // namespace ui
