/*
 * Shows a read-only table of figures per game length, with four columns and ten rows. The
 * constructor builds every cell once, and fill only replaces their texts from
 * player_files::statistics::figures. showStatistics asks reader_ for what the file holds and shows
 * each message the reader gives. It redraws only when the data changed or when the table does not
 * yet show read data, which filled_ tracks. clearAll empties the stored statistics after a yes and
 * shows empty figures.
 */
#include "ui/statistics_window.h"

#include "rules/numeric.h"
#include "ui/kit/services.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>

namespace ui {
namespace {

// The rows, top to bottom.
enum Row { Played, Ended, Died, Best, Median, TotalWorth, LitersMade, LitersSold, Raids, BankEvents, kRows };

// Both overloads go through rules::numberToText, so all figures share one format.
QString figureText(std::int64_t value) { return rules::numberToText(static_cast<long long>(value)); }

// A worth there is none of yet: before the first game of a length.
QString figureText(const std::optional<std::int64_t>& value)
{
    // An empty value shows a dash rather than 0.
    return value ? figureText(*value) : QStringLiteral("–");
}

}  // namespace

// The title above, the table below it, and the two buttons under the table.
StatisticsWindow::StatisticsWindow() : Form("Statistik", tr("Statistik"), 9600, 6300, TitleBar::CloseBox)
{
    titleLabel = addLabel(this, "Label1", tr("Statistik"), place(0, 120, 9600, 735), arial(27.75, true),
                      Qt::AlignHCenter | Qt::AlignTop);

    // kRows, the last enumerator, counts the rows; the vertical labels and the texts in fill
    // follow the same order.
    figuresTable = new QTableWidget(kRows, 4, this);
    figuresTable->setObjectName(QStringLiteral("Table1"));
    setDesignedPlace(figuresTable, place(180, 960, 9240, 4200));
    setDesignedFont(figuresTable, msSans(8.25, true));
    figuresTable->setHorizontalHeaderLabels({tr("1 år"), tr("2 år"), tr("3 år"), tr("5 år")});
    figuresTable->setVerticalHeaderLabels({tr("Spelade"), tr("Avslutade"), tr("Döda"), tr("Bästa förmögenhet"),
                                     tr("Median"), tr("Total förmögenhet"), tr("Liter bränt"), tr("Liter sålt"),
                                     tr("Polisräder"), tr("Bankhändelser")});
    // Read only; the arrows go from figure to figure, Tab on to the buttons.
    figuresTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figuresTable->setSelectionMode(QAbstractItemView::SingleSelection);
    figuresTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the table instead of moving between cells.
    figuresTable->setTabKeyNavigation(false);
    figuresTable->setFocusPolicy(Qt::StrongFocus);
    figuresTable->setWordWrap(false);
    figuresTable->setCornerButtonEnabled(false);
    figuresTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    figuresTable->horizontalHeader()->setSectionsClickable(false);
    figuresTable->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    figuresTable->verticalHeader()->setSectionsClickable(false);
    figuresTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    figuresTable->setAccessibleName(tr("Statistik per spellängd"));
    figuresTable->setAccessibleDescription(
        tr("En kolumn för varje spellängd och en rad för varje siffra: spelade, avslutade och döda spel, "
           "förmögenheter, liter, polisräder och bankhändelser."));
    figuresTable->setToolTip(tr("Förmögenhet är pengar och banker när spelet tog slut."));
    // Every cell gets an item here, so fill can call item() without a null check.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            figuresTable->setItem(row, column, item);
        }

    clearButton = addButton(this, "Command1", tr("Nollställ"), place(180, 5400, 2175, 615), arial(12, true));
    clearButton->setAccessibleName(tr("Nollställ"));
    clearButton->setAccessibleDescription(tr("Tömmer statistiken över alla spel, efter en fråga."));
    clearButton->setToolTip(tr("Tömmer statistiken över alla spel, efter en fråga."));
    closeButton = addButton(this, "Command2", tr("Stäng"), place(7245, 5400, 2175, 615), arial(12, true));
    closeButton->setAccessibleName(tr("Stäng"));
    closeButton->setAccessibleDescription(tr("Stänger Statistik (Esc)."));
    closeButton->setToolTip(tr("Stänger Statistik (Esc)."));
    setRole(Role::Dialog);

    connect(clearButton, &QPushButton::clicked, this, [this] { clearAll(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { hide(); });
    // Shows empty figures until the first showing; filled_ is reset so that showing fills from
    // whatever the reader returns.
    fill(player_files::statistics::Table{});
    filled_ = false;
}

void StatisticsWindow::showStatistics()
{
    // Only what was added since the last showing is read and counted.
    const player_files::statistics::Stored stored = reader_.refresh();
    for (const QString& sentence : stored.told) services::messageBox(sentence);
    // unchanged alone is not enough, because the table shows placeholders until its first fill
    // from the reader.
    if (!stored.unchanged || !filled_) fill(stored.table);
    figuresTable->setCurrentCell(0, 0);
    figuresTable->setFocus();
}

void StatisticsWindow::fill(const player_files::statistics::Table& table)
{
    const std::array<player_files::statistics::Figures, 4> all = player_files::statistics::figures(table);
    // Column order follows the four lengths of the header: 1, 2, 3 and 5 years.
    for (int column = 0; column < 4; ++column) {
        const player_files::statistics::Figures& f = all[static_cast<std::size_t>(column)];
        const QString texts[kRows] = {figureText(f.played),     figureText(f.ended),      figureText(f.died),
                                      figureText(f.best),       figureText(f.median),     figureText(f.totalWorth),
                                      figureText(f.litersMade), figureText(f.litersSold), figureText(f.raids),
                                      figureText(f.bankEvents)};
        for (int row = 0; row < kRows; ++row) figuresTable->item(row, column)->setText(texts[row]);
    }
    filled_ = true;
}

// "Nollställ": the statistics emptied once the player says yes.
void StatisticsWindow::clearAll()
{
    // A no leaves everything as it was.
    if (!services::question(tr("Vill du nollställa statistiken?"))) return;
    if (!player_files::statistics::clear()) {
        services::messageBox(tr("Statistiken gick inte att nollställa."));
        return;
    }
    fill(player_files::statistics::Table{});
    // The next showing then fills from the reader even if the reader reports the file unchanged.
    filled_ = false;
}

}  // namespace ui
