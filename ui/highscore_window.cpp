/*
 * Shows the top lists: the best games of each of the four game lengths and the games of one ISO
 * week, each in its own list, with buttons that act on the entry chosen. showList reads the stored
 * lists, fills entries_ so that each list's rows match its entries one to one, writes each row's
 * text, and marks the entry of a game just played. chosenEntry and chosenRun map the selected row
 * back to its entry through entries_, so both return nothing until showList has filled it.
 * choiceChanged keeps one choice across all five lists and switches the entry buttons on and off
 * to match.
 */
#include "ui/highscore_window.h"

#include "player_files/highscores.h"
#include "rules/numeric.h"
#include "rules/identities.h"
#include "rules/translation.h"
#include "player_files/pars.h"
#include "player_files/runs.h"
#include "ui/kit/services.h"
#include "ui/kit/status_line.h"
#include "ui/run_texts.h"
#include "ui/run_windows.h"

#include <QHash>

#include <QDate>

namespace ui {

// Three columns: 1, 2 and 3 years above, 5 years and the games of the week
// below, and the buttons beside them.
HighscoreWindow::HighscoreWindow() : Form("Topplista", tr("Topplista"), 11400, 8280, TitleBar::CloseBox)
{
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    const Font heading = msSans(13.5, true);
    const Font rows = msSans(8.25, true);
    titleLabel = addLabel(this, "Label1", tr("Topplista"), place(0, 120, 11400, 735), arial(27.75, true), centre);
    oneYearHeading = addLabel(this, "Label2", tr("1 år"), place(180, 960, 3540, 375), heading);
    oneYearList = addListBox(this, "List1", place(180, 1380, 3540, 2700), rows);
    twoYearHeading = addLabel(this, "Label3", tr("2 år"), place(3930, 960, 3540, 375), heading);
    twoYearList = addListBox(this, "List2", place(3930, 1380, 3540, 2700), rows);
    threeYearHeading = addLabel(this, "Label4", tr("3 år"), place(7680, 960, 3540, 375), heading);
    threeYearList = addListBox(this, "List3", place(7680, 1380, 3540, 2700), rows);
    fiveYearHeading = addLabel(this, "Label5", tr("5 år"), place(180, 4260, 3540, 375), heading);
    fiveYearList = addListBox(this, "List4", place(180, 4680, 3540, 2700), rows);
    closeButton = addButton(this, "Command1", tr("Stäng"), place(8362, 6765, 2175, 615), arial(12, true));
    closeButton->setToolTip(tr("Stänger Topplista (Esc)."));
    oneYearList->setAccessibleName(tr("Topplista för 1 år"));
    twoYearList->setAccessibleName(tr("Topplista för 2 år"));
    threeYearList->setAccessibleName(tr("Topplista för 3 år"));
    fiveYearList->setAccessibleName(tr("Topplista för 5 år"));
    setRole(Role::Dialog);
    weekHeading = addLabel(this, "Label6", tr("Veckans spel"), place(3930, 4260, 3540, 375), heading);
    weekList = addListBox(this, "List5", place(3930, 4680, 3540, 2700), rows);
    weekList->setAccessibleName(tr("Veckans spel"));
    weekList->setToolTip(tr("Veckans spel: samma år för alla den här veckan. Plats, namn, förmögenhet, langare och datum."));
    playAgainButton = addButton(this, "Command3", tr("Spela samma år igen"), place(7680, 4680, 3540, 615), arial(12, true));
    playAgainButton->setAccessibleName(tr("Spela samma år igen"));
    playAgainButton->setAccessibleDescription(
        tr("Spelar det markerade spelet igen: samma spelkod, längd, person och namn."));
    playAgainButton->setToolTip(tr("Spelar det markerade spelet igen: samma spelkod, längd, person och namn."));
    // Stays off until an entry with a playable code is chosen; showList and choiceChanged switch
    // it on.
    playAgainButton->setEnabled(false);
    statisticsButton = addButton(this, "Command2", tr("Statistik"), place(7680, 5400, 3540, 615), arial(12, true));
    statisticsButton->setAccessibleName(tr("Statistik"));
    statisticsButton->setAccessibleDescription(tr("Visar statistik över alla spel du har spelat, för varje spellängd."));
    statisticsButton->setToolTip(tr("Visar statistik över alla spel du har spelat, för varje spellängd."));
    // The runs: an entry's watched or saved, a friend's opened, the friends' kept.
    const auto runButton = [&](const char* name, const QString& caption, int column) {
        // Four buttons in a row under the lists, 2790 apart: column 0 starts at 180, 1 at 2970, 2
        // at 5760 and 3 at 8550, and each is 2670 wide, which leaves a gap of 120.
        return addButton(this, name, caption, place(180 + column * 2790, 7530, 2670, 495), msSans(9.75, true));
    };
    watchButton = runButton("Command4", tr("Titta på året"), 0);
    watchButton->setToolTip(tr("Spelar det markerade spelet igen dag för dag."));
    saveRunButton = runButton("Command5", tr("Spara spelbevis"), 1);
    saveRunButton->setToolTip(tr("Sparar det markerade spelets spelbevis som en fil att ge en vän."));
    openRunButton = runButton("Command6", tr("Öppna spelbevis"), 2);
    openRunButton->setToolTip(tr("Prövar ett spelbevis från en vän: en fil, eller text som klistras in."));
    friendsButton = runButton("Command7", tr("Vänners spelbevis"), 3);
    friendsButton->setToolTip(tr("Spelbevisen från vänner som har prövats och sparats."));
    watchButton->setEnabled(false);
    saveRunButton->setEnabled(false);
    // The choice is read again at the moment of the click, so nothing is emitted if no entry with
    // a run is chosen.
    connect(watchButton, &QPushButton::clicked, this, [this] {
        if (const std::optional<rules::Run> run = chosenRun()) emit watchChosen(*run);
    });
    connect(saveRunButton, &QPushButton::clicked, this, [this] {
        // statusLine is created below, but the lambda reads the member only when clicked, and by
        // then it is set.
        if (const std::optional<rules::Run> run = chosenRun()) saveRunFile(*run, statusLine);
    });
    statusLine = new StatusLine(this);
    setDesignedPlace(statusLine, place(7680, 6060, 3540, 660));
    setDesignedFont(statusLine, msSans(8.25, true));
    statusLine->setWordWrap(true);
    connect(openRunButton, &QPushButton::clicked, this, &HighscoreWindow::openRunChosen);
    connect(friendsButton, &QPushButton::clicked, this, &HighscoreWindow::friendsChosen);
    // The week list has its own tooltip without the code, because its games share one code.
    for (QListWidget* list : {oneYearList, twoYearList, threeYearList, fiveYearList}) {
        list->setToolTip(tr("Plats, namn, förmögenhet (pengar och banker), langare, datum och spelkod."));
    }
    // lists() includes the week list, so these settings and the selection hook apply to all five
    // lists.
    for (QListWidget* list : lists()) {
        // A row longer than the list goes on in a second line, so the code
        // at its end is never behind a scroll bar.
        list->setWordWrap(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideNone);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // The list is captured so that choiceChanged knows which list gained the choice and can
        // clear the others.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] { choiceChanged(list); });
    }
    connect(closeButton, &QPushButton::clicked, this, [this] { hide(); });
    // Tab goes through the lists first, then what can be done with an entry,
    // then the rest.
    QWidget* const order[] = {oneYearList, twoYearList, threeYearList, fiveYearList, weekList, playAgainButton, watchButton, saveRunButton,
                              openRunButton, friendsButton, statisticsButton, closeButton};
    // Links each widget to the next in the array: 11 calls for the 12 widgets.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    connect(statisticsButton, &QPushButton::clicked, this, &HighscoreWindow::statisticsChosen);
    connect(playAgainButton, &QPushButton::clicked, this, [this] {
        if (const std::optional<player_files::HighScore> entry = chosenEntry()) emit playAgainChosen(*entry);
    });
}

// Loads both files, tells their messages, sets the week heading, works out which entry to mark,
// copies the entries into entries_, and rebuilds every list. It then sets the buttons from
// whatever is now selected.
void HighscoreWindow::showList(int gameYears, int place, int weekPlace, std::optional<rules::IsoWeek> week)
{
    const player_files::highscores::Stored stored = player_files::highscores::load();
    // Messages from loading the lists, such as a folder that cannot be used, are shown one by one.
    for (const QString& sentence : stored.told) services::messageBox(sentence);
    const player_files::highscores::StoredWeeks weeks = player_files::highscores::loadWeeks();
    // A refused data folder is told once, whichever list met it first.
    for (const QString& sentence : weeks.told)
        if (!stored.told.contains(sentence)) services::messageBox(sentence);
    // With no week given, the week of the current time is shown.
    const rules::IsoWeek shownWeek = week ? *week : rules::weekAt(services::now());
    weekHeading->setText(tr("Veckans spel, vecka ") + QString::number(shownWeek.week) + QStringLiteral(" ") +
                    QString::number(shownWeek.year));
    // Par of each code with a par on file, looked up once a code.
    QHash<QString, std::int64_t> pars;
    // Caches every answer, a zero included, so a code with no par is read only once. A code is
    // looked up only when readCode finds one and writes it back exactly as given. Text that reads
    // as a code but is spelled differently therefore gets 0, meaning no par.
    const auto parOf = [&pars](const QString& codeText) -> std::int64_t {
        if (pars.contains(codeText)) return pars.value(codeText);
        std::int64_t found = 0;
        const rules::CodeReading reading = rules::readCode(codeText);
        if (reading.code && rules::codeText(*reading.code) == codeText)
            if (const std::optional<rules::Run> run = player_files::pars::readAny(*reading.code)) found = run->end.worth;
        pars.insert(codeText, found);
        return found;
    };
    // The week's par, once the week is over: then it spoils nothing.
    if (shownWeek < rules::weekAt(services::now()))
        if (const std::int64_t weekPar = parOf(rules::codeText(rules::weekCode(shownWeek))); weekPar > 0)
            weekHeading->setText(weekHeading->text() + tr(" · par %1 kr").arg(rules::groupedNumber(weekPar)));

    // A place counts from 1 and a row from 0, so place 3 marks row 2 of the list for gameYears.
    // With place 0, nothing is marked unless weekPlace marks a row of the week list, which is
    // index 4.
    markedList_ = place > 0 ? static_cast<int>(player_files::highscores::listOf(gameYears)) : -1;
    markedRow_ = place > 0 ? place - 1 : -1;
    if (place <= 0 && weekPlace > 0) {
        markedList_ = 4;
        markedRow_ = weekPlace - 1;
    }
    // The four length lists come straight from the file. The week list keeps only the entries of
    // shownWeek.
    for (std::size_t i = 0; i < 4; ++i) entries_[i] = stored.lists[i];
    entries_[4] = player_files::highscores::weekList(weeks.lists, shownWeek);

    for (std::size_t i = 0; i < lists().size(); ++i) {
        QListWidget& list = *lists()[i];
        const bool weekList = i == 4;
        // The selection follows the marked entry, not an earlier choice.
        const QSignalBlocker quiet(list);
        // Clearing and setting the current item would otherwise fire itemSelectionChanged, and
        // choiceChanged would then clear the selection in the other lists during the rebuild.
        list.clear();
        int row = 0;
        for (const player_files::HighScore& entry : entries_[i]) {
            const QString name = rules::shown("Name", entry.name.isEmpty() ? rules::kNoName : entry.name);
            // A row reads "1. name  worth kr  dealers langare  date", with the date in ISO form.
            // The code and the notes below are appended to it.
            QString text = QString::number(row + 1) + QStringLiteral(". ") + name + QStringLiteral("  ") +
                           QString::number(entry.worth) + tr(" kr  ") + QString::number(entry.dealers) +
                           tr(" langare  ") + entry.date.toString(Qt::ISODate);
            // The week's games share one code; the others show their own.
            if (!weekList && !entry.code.isEmpty()) text += QStringLiteral("  ") + entry.code;
            // How it was played, when not straight through at the first try.
            if (entry.rewound) text += tr("  (spolat tillbaka)");
            if (entry.practice) text += tr("  (övning)");
            // Beside an entry of a code with a par on file, its share of it.
            if (const std::int64_t entryPar = entry.code.isEmpty() ? 0 : parOf(entry.code); entryPar > 0)
                text += tr("  %1 av par").arg(shareOfPar(entry.worth, entryPar));
            auto* item = new QListWidgetItem(text, &list);
            // The week row at weekPlace is highlighted even when place also marks an entry in a
            // length list. In that case two rows stand out, but only the length list gets the
            // current item.
            const bool marked = (static_cast<int>(i) == markedList_ && row == markedRow_) ||
                                (weekList && weekPlace > 0 && row == weekPlace - 1);
            if (marked) {
                // The highlight underlines the row and gives it black text on light yellow, so it
                // reads whatever the palette is.
                QFont bold = list.font();
                bold.setUnderline(true);
                item->setFont(bold);
                item->setBackground(QColor(255, 236, 150));
                item->setForeground(QColor(Qt::black));
            }
            // With single selection, making the item current also selects it. That is what lets
            // chosenEntry and chosenRun find it below.
            if (static_cast<int>(i) == markedList_ && row == markedRow_) list.setCurrentItem(item);
            ++row;
        }
        // An empty list says so, in a row that cannot be chosen.
        if (entries_[i].empty()) {
            auto* none = new QListWidgetItem(tr("Inga spel ännu."), &list);
            // The row is never selectable. chosenEntry and chosenRun would skip it anyway, since
            // its row 0 lies past an empty entries_ list.
            none->setFlags(Qt::NoItemFlags);
        }
        // Only the list with the marked entry keeps a current row.
        if (static_cast<int>(i) != markedList_) list.setCurrentRow(-1);
    }
    playAgainButton->setEnabled(chosenEntry().has_value());
    watchButton->setEnabled(chosenRun().has_value());
    // Watching and saving both need the entry's run, so they are enabled together.
    saveRunButton->setEnabled(watchButton->isEnabled());
    // The list holding the marked entry takes the keyboard focus, so the arrows move from that
    // entry at once.
    if (markedList_ >= 0 && markedRow_ >= 0) lists()[static_cast<std::size_t>(markedList_)]->setFocus();
}

// Takes the first list, in lists() order, that has a selection. A selected row beyond its entries,
// such as the empty-list row, is passed over. An entry whose code reads with any problem ends the
// search with nothing, rather than moving on to the next list.
std::optional<player_files::HighScore> HighscoreWindow::chosenEntry() const
{
    for (std::size_t i = 0; i < lists().size(); ++i) {
        const QList<QListWidgetItem*> chosen = lists()[i]->selectedItems();
        if (chosen.isEmpty()) continue;
        const int row = lists()[i]->row(chosen.first());
        if (row < 0 || static_cast<std::size_t>(row) >= entries_[i].size()) continue;
        const player_files::HighScore& entry = entries_[i][static_cast<std::size_t>(row)];
        // Only an entry with a code of these rules can be played again.
        if (rules::readCode(entry.code).problem != rules::CodeProblem::None) return std::nullopt;
        return entry;
    }
    return std::nullopt;
}

// Unlike chosenEntry, a selected row beyond the entries ends the search with nothing. The game
// length comes from kLengths for the four length lists and from kWeekGameYears for the week list.
std::optional<rules::Run> HighscoreWindow::chosenRun() const
{
    for (std::size_t i = 0; i < lists().size(); ++i) {
        const QList<QListWidgetItem*> chosen = lists()[i]->selectedItems();
        if (chosen.isEmpty()) continue;
        const int row = lists()[i]->row(chosen.first());
        if (row < 0 || static_cast<std::size_t>(row) >= entries_[i].size()) return std::nullopt;
        const int years = i < 4 ? player_files::highscores::kLengths[i] : rules::kWeekGameYears;
        return player_files::runs::entryRun(years, entries_[i][static_cast<std::size_t>(row)]);
    }
    return std::nullopt;
}

// One entry chosen at a time, whichever list it stands in.
void HighscoreWindow::choiceChanged(QListWidget* list)
{
    // Only a list that gained a selection clears the others. A list losing its selection leaves
    // them as they are.
    if (!list->selectedItems().isEmpty())
        for (QListWidget* other : lists())
            if (other != list) {
                // With its signals blocked, clearing the other list does not call choiceChanged
                // again for it.
                const QSignalBlocker quiet(other);
                other->clearSelection();
            }
    playAgainButton->setEnabled(chosenEntry().has_value());
    watchButton->setEnabled(chosenRun().has_value());
    saveRunButton->setEnabled(watchButton->isEnabled());
}

}  // namespace ui
