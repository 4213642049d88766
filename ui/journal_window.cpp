/*
 * Builds the Dagbok window and its list model, and writes the report files. The constructor lays
 * out the chart, the kind box, the word box and the list, and wires both boxes to applyFilter.
 * showJournal stores the game, feeds the chart its days and ghost, then calls applyFilter, which
 * hands JournalRows the journal with a kind and a word; the model keeps only the indices of the
 * entries that pass and turns one into text only when the view asks for it. saveChartPicture and
 * saveDayTable take a game and an optional status line, and both write through writeWhole.
 */
#include "ui/journal_window.h"

#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/journal.h"
#include "rules/identities.h"
#include "rules/translation.h"
#include "ui/kit/services.h"
#include "ui/kit/status_line.h"
#include "ui/language.h"
#include "ui/kit/worth_chart.h"
#include "ui/run_texts.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

namespace ui {
namespace {

// The filter's choices, in the order of the box; -1 is every kind.
constexpr int kAllKinds = -1;
// The kind box's index maps onto this array shifted by one, because index 0 is "Allt": index 3
// ("Försäljning") gives kFilterKinds[2], Sales. The order here must match the addItems list in the
// constructor.
const rules::JournalKind kFilterKinds[] = {rules::JournalKind::Money, rules::JournalKind::Production,
                                           rules::JournalKind::Sales, rules::JournalKind::Banks,
                                           rules::JournalKind::Dangers};

// A file name of the game's own: its code, so two games' reports differ.
QString suggestedPath(QStandardPaths::StandardLocation where, const rules::Game& game, const char* extension)
{
    QString folder = QStandardPaths::writableLocation(where);
    // Falls back to the home folder when the platform gives no such folder or it does not exist
    // yet.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    // For example "Drankbaronen-" followed by the code's text and ".png", in the chosen folder.
    return QDir(folder).filePath(QStringLiteral("Drankbaronen-") + rules::codeText(game.code()) + u'.' +
                                 QLatin1String(extension));
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open
    // or a short write returns false before commit, so the file already at path is left as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

// The numbers are in the form's designed units, as are those given to place() below.
JournalWindow::JournalWindow() : Form("Dagbok", tr("Dagbok"), 10800, 8640, TitleBar::CloseBox)
{
    setRole(Role::Dialog);
    const Font rows = msSans(8.25, true);
    chart = new WorthChart(this);
    chart->setObjectName(QStringLiteral("Chart"));
    setDesignedPlace(chart, place(180, 120, 10440, 2100));
    chart->setAccessibleName(tr("Förmögenheten dag för dag"));
    chart->setToolTip(tr("Pengar och banker vid slutet av varje dag; de streckade linjerna är årsskiften."));

    QLabel* showing = addLabel(this, "Label1", tr("Visa:"), place(180, 2340, 720, 315), msSans(9.75, true));
    kindBox = new QComboBox(this);
    kindBox->setObjectName(QStringLiteral("Combo1"));
    setDesignedPlace(kindBox, place(900, 2310, 2700, 345));
    setDesignedFont(kindBox, msSans(9.75, true));
    // This order must match kFilterKinds, with "Allt" first.
    kindBox->addItems({tr("Allt"), tr("Pengar"), tr("Tillverkning"), tr("Försäljning"), tr("Banker"), tr("Faror")});
    kindBox->setAccessibleName(tr("Visa"));
    showing->setBuddy(kindBox);
    QLabel* search = addLabel(this, "Label2", tr("Sök:"), place(3840, 2340, 720, 315), msSans(9.75, true));
    wordBox = addTextBox(this, "Text1", place(4560, 2310, 3060, 345), msSans(9.75, true));
    wordBox->setAccessibleName(tr("Sök i dagboken"));
    wordBox->setToolTip(tr("Visar bara raderna som innehåller ordet."));
    search->setBuddy(wordBox);

    rowsView = new QListView(this);
    rowsView->setObjectName(QStringLiteral("List1"));
    setDesignedPlace(rowsView, place(180, 2760, 10440, 4920));
    setDesignedFont(rowsView, rows);
    // The model is parented to the view, so it is deleted along with it.
    rows_ = new JournalRows(rowsView);
    rowsView->setModel(rows_);
    rowsView->setAccessibleName(tr("Dagboken"));
    // Uniform sizes let the view skip measuring every row, which keeps a long journal quick
    // alongside the model's on-demand text.
    rowsView->setUniformItemSizes(true);
    rowsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Said in the list's place when the filter lets no row through.
    noRowsNote = addLabel(this, "Label3", tr("Inga händelser passar filtret."), place(180, 2760, 10440, 615), rows,
                          Qt::AlignCenter);
    // Hidden until applyFilter finds a filter set and no row passing it.
    noRowsNote->hide();
    rowsView->setSelectionMode(QAbstractItemView::SingleSelection);

    savePictureButton = addButton(this, "Command2", tr("Spara bild"), place(180, 7860, 2415, 555), arial(11.25, true));
    savePictureButton->setToolTip(tr("Sparar diagrammet som en PNG-bild."));
    saveTableButton = addButton(this, "Command3", tr("Spara tabell"), place(2760, 7860, 2415, 555), arial(11.25, true));
    saveTableButton->setToolTip(tr("Sparar dagarna som en CSV-tabell: år, dag, veckodag, förmögenhet, pengar, sprit, mäsk, langare, bankerna och händelserna."));
    closeButton = addButton(this, "Command1", tr("Stäng"), place(8205, 7860, 2415, 555), arial(11.25, true));
    closeButton->setToolTip(tr("Stänger dagboken (Esc)."));
    // Between the save buttons and "Stäng": what was saved, and where.
    statusLine = new StatusLine(this);
    setDesignedPlace(statusLine, place(5280, 7860, 2820, 555));
    setDesignedFont(statusLine, msSans(8.25, true));
    statusLine->setWordWrap(true);

    connect(kindBox, &QComboBox::currentIndexChanged, this, &JournalWindow::applyFilter);
    connect(wordBox, &QLineEdit::textChanged, this, &JournalWindow::applyFilter);
    // Only hides, as closeRequested does, so the window keeps its filter for the next showJournal.
    connect(closeButton, &QPushButton::clicked, this, [this] { hide(); });
    connect(savePictureButton, &QPushButton::clicked, this, [this] {
        // Until the first showJournal, game_ is null and both save buttons do nothing.
        if (game_) saveChartPicture(*game_, statusLine);
    });
    connect(saveTableButton, &QPushButton::clicked, this, [this] {
        if (game_) saveDayTable(*game_, statusLine);
    });
    setTabOrder(kindBox, wordBox);
    setTabOrder(wordBox, rowsView);
    setTabOrder(rowsView, savePictureButton);
    setTabOrder(savePictureButton, saveTableButton);
    setTabOrder(saveTableButton, closeButton);
}

void JournalRows::filter(const rules::Journal* journal, int kind, const QString& word)
{
    // The reset makes the view drop every row at once. The indices are rebuilt from scratch on
    // each call, so entries added to the journal since the last call show up.
    beginResetModel();
    journal_ = journal;
    shown_.clear();
    if (journal) {
        shown_.reserve(journal->entries.size());
        for (std::size_t i = 0; i < journal->entries.size(); ++i) {
            const rules::JournalEntry& entry = journal->entries[i];
            // The kind is compared as the enum's int; kAllKinds (-1) skips this test.
            if (kind != kAllKinds && static_cast<int>(rules::kindOf(entry.event)) != kind) continue;
            // The word is matched case-insensitively against the same text the row shows, so it
            // finds any part of the year, the day or the event.
            if (!word.isEmpty() && !rules::journalRow(entry).contains(word, Qt::CaseInsensitive)) continue;
            shown_.push_back(i);
        }
    }
    endResetModel();
}

int JournalRows::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QString JournalRows::row(int row) const
{
    // The journal may have moved on since the filter (the window is hidden
    // then): a row past its end tells nothing.
    if (!journal_ || row < 0 || static_cast<std::size_t>(row) >= shown_.size() ||
        shown_[static_cast<std::size_t>(row)] >= journal_->entries.size())
        return QString();
    return rules::journalRow(journal_->entries[shown_[static_cast<std::size_t>(row)]]);
}

QVariant JournalRows::data(const QModelIndex& index, int role) const
{
    // The same text serves as display, accessible text and tooltip, so hovering a row shows its
    // whole text.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole) return QVariant();
    return row(index.row());
}

void JournalWindow::showJournal(const rules::Game& game, const player_files::runs::Ghost* ghost)
{
    game_ = &game;
    // The chart gets the worth of every day so far, with the current day and year.
    chart->setDays(game.history.worth, game.day, game.year);
    if (ghost)
        chart->setGhost(ghost->worth, ghostTitle(ghost->name));
    else
        chart->setGhost({}, QString());
    // The description counts the days in the worth history, for example "120 dagar" for 120
    // entries.
    chart->setAccessibleDescription(tr("%n dagar", nullptr, static_cast<int>(game.history.worth.size())));
    // Refilters for the game just set, keeping whatever kind and word are still in the boxes.
    applyFilter();
}

void JournalWindow::focusRows() { rowsView->setFocus(Qt::OtherFocusReason); }

void JournalWindow::applyFilter()
{
    const int choice = kindBox->currentIndex();
    // A choice of -1 (no current item) or 0 means every kind; any other choice is shifted by one
    // into kFilterKinds.
    const int kind = choice <= 0 ? kAllKinds : static_cast<int>(kFilterKinds[choice - 1]);
    rows_->filter(game_ ? &game_->journal : nullptr, kind, wordBox->text().trimmed());
    // The note speaks of the filter only when one is set; an empty journal with no filter shows an
    // empty list without it.
    const bool filtered = kindBox->currentIndex() > 0 || !wordBox->text().trimmed().isEmpty();
    noRowsNote->setVisible(filtered && rows_->rowCount() == 0);
    // The note sits in the list's place, so it is raised above it.
    if (noRowsNote->isVisible()) noRowsNote->raise();
    // The newest row in sight.
    if (const int last = rows_->rowCount() - 1; last >= 0) {
        const QModelIndex newest = rows_->index(last);
        rowsView->setCurrentIndex(newest);
        rowsView->scrollTo(newest, QAbstractItemView::PositionAtBottom);
    }
}

QStringList JournalWindow::shownRows() const
{
    QStringList rows;
    // Goes through row(), so each string is the text the view shows, and an empty one for an index
    // past a journal that has since changed.
    for (int row = 0; row < rows_->rowCount(); ++row) rows << rows_->row(row);
    return rows;
}

void saveChartPicture(const rules::Game& game, StatusLine* status)
{
    const QString path = services::saveFileName(JournalWindow::tr("Spara bild"),
                                                suggestedPath(QStandardPaths::PicturesLocation, game, "png"),
                                                JournalWindow::tr("PNG-bild (*.png)"));
    // An empty path means the dialog was cancelled: nothing is written and nothing is said.
    if (path.isEmpty()) return;
    // The chart drawn on its own at twice its size on screen, its labels
    // readable at 1200 pixels, under a title that says whose game it was.
    WorthChart chart(nullptr);
    // Laid out at 600 by 240 and painted at scale 2, it fills the 1200 by 480 area under the
    // 56-pixel title, making a picture of 1200 by 536.
    chart.resize(600, 240);
    chart.setDays(game.history.worth, game.day, game.year);
    const int titleHeight = 56;
    QImage picture(1200, 480 + titleHeight, QImage::Format_RGB32);
    // Filled with the chart's paper colour, so the title band matches the chart's background.
    picture.fill(WorthChart::paper());
    {
        // The painter lives in its own block, so it ends before the picture is encoded.
        QPainter painter(&picture);
        QFont titleFont = toQFont(msSans(15, true));
        // A fixed pixel size makes the title's height independent of the screen's DPI.
        titleFont.setPixelSize(26);
        painter.setFont(titleFont);
        painter.setPen(QColor(30, 30, 30));
        const QString title = QStringLiteral("Drankbaronen · ") + rules::shown("Name", game.playerName) + QStringLiteral(" (") +
                              QString::fromUtf16(rules::identityRow(game.identity).name) + QStringLiteral(") · ") +
                              JournalWindow::tr("Spelkod %1").arg(rules::codeText(game.code())) + QStringLiteral(" · ") +
                              JournalWindow::tr("%n år", nullptr, game.gameYears);
        painter.drawText(QRect(16, 0, 1200 - 32, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
        // Translating before scaling keeps the offset at 56 pixels; scaling first would double it
        // to 112.
        painter.translate(0, titleHeight);
        painter.scale(2.0, 2.0);
        chart.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    QByteArray bytes;
    // The picture is encoded into memory first, so a failed encoding leaves the file on disk
    // untouched, and then it is written whole.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG") || !writeWhole(path, bytes))
        services::messageBox(JournalWindow::tr("Bilden kunde inte sparas i ") + QDir::toNativeSeparators(path));
    else if (status)
        status->say(JournalWindow::tr("Bilden är sparad: %1").arg(QDir::toNativeSeparators(path)));
}

void saveDayTable(const rules::Game& game, StatusLine* status)
{
    const QString path = services::saveFileName(JournalWindow::tr("Spara tabell"),
                                                suggestedPath(QStandardPaths::DocumentsLocation, game, "csv"),
                                                JournalWindow::tr("CSV-tabell (*.csv)"));
    if (path.isEmpty()) return;
    // As the player's spreadsheet reads it in the game's language: where the
    // decimal separator is a comma, fields are separated by semicolons, and
    // a byte-order mark says the text is UTF-8.
    const QLocale language(installedLanguage() == QStringLiteral("en") ? QLocale::English : QLocale::Swedish);
    const bool decimalComma = language.decimalPoint() == QStringLiteral(",");
    // With a decimal comma the separator is ';' and journalCsv is told so; otherwise the separator
    // is ','.
    if (!writeWhole(path, rules::journalCsv(game.journal, decimalComma ? u';' : u',', decimalComma)))
        services::messageBox(JournalWindow::tr("Tabellen kunde inte sparas i ") + QDir::toNativeSeparators(path));
    else if (status)
        status->say(JournalWindow::tr("Tabellen är sparad: %1").arg(QDir::toNativeSeparators(path)));
}

}  // namespace ui
