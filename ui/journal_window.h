#pragma once
// The Dagbok: the game's journal, oldest first, one row for each thing that
// happened, each row beginning with the year and day as the game screen
// writes them. It opens on the newest row, can show one kind only (money,
// production, sales, banks, dangers) or the rows with a word typed in, and
// shows the worth chart of the days so far above the list. The report can
// be saved from it: the chart as a picture, the days as a table.

#include "player_files/runs.h"
#include "ui/kit/controls.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QListView>

namespace rules {
class Game;
struct Journal;
}

namespace ui {

class StatusLine;
class WorthChart;

// The journal's rows that the filter lets through, each told only when the
// view shows it: a journal of thousands of lines opens as fast as a short one.
class JournalRows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // Every entry of the kind (-1: every kind) that holds the word (none: all).
    void filter(const rules::Journal* journal, int kind, const QString& word);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QString row(int row) const;

private:
    const rules::Journal* journal_ = nullptr;
    std::vector<std::size_t> shown_;  // the entries shown, oldest first
};

class JournalWindow : public Form {
    Q_OBJECT
public:
    JournalWindow();

    // Fills the window from the game's journal, in the language shown now.
    // The ghost the game races, if any, is drawn on the chart beside it.
    void showJournal(const rules::Game& game, const player_files::runs::Ghost* ghost = nullptr);
    // The rows the filter lets through, as shown.
    QStringList shownRows() const;

    // The keyboard's focus on the rows.
    void focusRows();

protected:
    void closeRequested() override { hide(); }

private:
    WorthChart* chart;      // the worth of every day so far
    QComboBox* kindBox;      // the kind shown: all, money, production, sales, banks, dangers
    QLineEdit* wordBox;       // a word the rows must hold
    QListView* rowsView;       // the journal's rows
    QPushButton* savePictureButton;  // "Spara bild": the chart as a PNG picture
    QPushButton* saveTableButton;  // "Spara tabell": the days as a CSV file
    QPushButton* closeButton;        // "Stäng"
    StatusLine* statusLine;          // "Bilden är sparad ...", for a few seconds
    QLabel* noRowsNote;              // "no event passes the filter", over the empty list

    void applyFilter();

    const rules::Game* game_ = nullptr;
    JournalRows* rows_;
};

// Saving the report, from the Dagbok and the end screen: the chart as a PNG
// picture, the days as a CSV table, where the player picks in a file
// dialog (the Pictures and Documents folders to begin with). The player is
// told when the file cannot be written.
// Each says on the status line given that the file was saved, and where.
void saveChartPicture(const rules::Game& game, StatusLine* status);
void saveDayTable(const rules::Game& game, StatusLine* status);

}  // namespace ui
