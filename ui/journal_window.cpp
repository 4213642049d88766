#include "ui/journal_window.h"

#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/journal.h"
#include "ui/kit/services.h"
#include "ui/kit/worth_chart.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

namespace ui {
namespace {

// The filter's choices, in the order of the box; -1 is every kind.
constexpr int kAllKinds = -1;
const rules::JournalKind kFilterKinds[] = {rules::JournalKind::Money, rules::JournalKind::Production,
                                           rules::JournalKind::Sales, rules::JournalKind::Banks,
                                           rules::JournalKind::Dangers};

// A file name of the game's own: its code, so two games' reports differ.
QString suggestedPath(QStandardPaths::StandardLocation where, const rules::Game& game, const char* extension)
{
    QString folder = QStandardPaths::writableLocation(where);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Drankbaronen-") + rules::codeText(game.code()) + u'.' +
                                 QLatin1String(extension));
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

JournalWindow::JournalWindow() : Form("Dagbok", tr("Dagbok"), 10800, 8640, TitleBar::CloseBox)
{
    setRole(Role::Dialog);
    const Font rows = msSans(8.25, true);
    Chart = new WorthChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setGeometry(place(180, 120, 10440, 2100));
    Chart->setAccessibleName(tr("Förmögenheten dag för dag"));
    Chart->setToolTip(tr("Pengar och banker vid slutet av varje dag; de streckade linjerna är årsskiften."));

    QLabel* showing = addLabel(this, "Label1", tr("Visa:"), place(180, 2340, 720, 315), msSans(9.75, true));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(place(900, 2310, 2700, 345));
    Combo1->setFont(toQFont(msSans(9.75, true)));
    Combo1->addItems({tr("Allt"), tr("Pengar"), tr("Tillverkning"), tr("Försäljning"), tr("Banker"), tr("Faror")});
    Combo1->setAccessibleName(tr("Visa"));
    showing->setBuddy(Combo1);
    QLabel* search = addLabel(this, "Label2", tr("Sök:"), place(3840, 2340, 720, 315), msSans(9.75, true));
    Text1 = addTextBox(this, "Text1", place(4560, 2310, 3060, 345), msSans(9.75, true));
    Text1->setAccessibleName(tr("Sök i dagboken"));
    Text1->setToolTip(tr("Visar bara raderna som innehåller ordet."));
    search->setBuddy(Text1);

    List1 = new QListView(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(place(180, 2760, 10440, 4920));
    List1->setFont(toQFont(rows));
    rows_ = new JournalRows(List1);
    List1->setModel(rows_);
    List1->setAccessibleName(tr("Dagboken"));
    List1->setUniformItemSizes(true);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);

    Command2 = addButton(this, "Command2", tr("Spara bild"), place(180, 7860, 2415, 555), arial(11.25, true));
    Command2->setToolTip(tr("Sparar diagrammet som en PNG-bild."));
    Command3 = addButton(this, "Command3", tr("Spara tabell"), place(2760, 7860, 2415, 555), arial(11.25, true));
    Command3->setToolTip(tr("Sparar dagarna som en CSV-tabell: år, dag, veckodag, förmögenhet, pengar, sprit, mäsk, langare, bankerna och händelserna."));
    Command1 = addButton(this, "Command1", tr("Stäng"), place(8205, 7860, 2415, 555), arial(11.25, true));
    Command1->setToolTip(tr("Stänger dagboken (Esc)."));

    connect(Combo1, &QComboBox::currentIndexChanged, this, &JournalWindow::applyFilter);
    connect(Text1, &QLineEdit::textChanged, this, &JournalWindow::applyFilter);
    connect(Command1, &QPushButton::clicked, this, [this] { Hide(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (game_) saveChartPicture(*game_);
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (game_) saveDayTable(*game_);
    });
    setTabOrder(Combo1, Text1);
    setTabOrder(Text1, List1);
    setTabOrder(List1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command1);
}

void JournalRows::filter(const rules::Journal* journal, int kind, const QString& word)
{
    beginResetModel();
    journal_ = journal;
    shown_.clear();
    if (journal) {
        shown_.reserve(journal->entries.size());
        for (std::size_t i = 0; i < journal->entries.size(); ++i) {
            const rules::JournalEntry& entry = journal->entries[i];
            if (kind != kAllKinds && static_cast<int>(rules::kindOf(entry.event)) != kind) continue;
            if (!word.isEmpty() && !rules::journalRow(entry).contains(word, Qt::CaseInsensitive)) continue;
            shown_.push_back(i);
        }
    }
    endResetModel();
}

int JournalRows::rowCount(const QModelIndex& parent) const
{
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
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole) return QVariant();
    return row(index.row());
}

void JournalWindow::showJournal(const rules::Game& game)
{
    game_ = &game;
    Chart->setDays(game.history.worth, game.day, game.year);
    Chart->setAccessibleDescription(tr("%1 dagar").arg(game.history.worth.size()));
    applyFilter();
}

void JournalWindow::applyFilter()
{
    const int choice = Combo1->currentIndex();
    const int kind = choice <= 0 ? kAllKinds : static_cast<int>(kFilterKinds[choice - 1]);
    rows_->filter(game_ ? &game_->journal : nullptr, kind, Text1->text().trimmed());
    // The newest row in sight.
    if (const int last = rows_->rowCount() - 1; last >= 0) {
        const QModelIndex newest = rows_->index(last);
        List1->setCurrentIndex(newest);
        List1->scrollTo(newest, QAbstractItemView::PositionAtBottom);
    }
}

QStringList JournalWindow::shownRows() const
{
    QStringList rows;
    for (int row = 0; row < rows_->rowCount(); ++row) rows << rows_->row(row);
    return rows;
}

void saveChartPicture(const rules::Game& game)
{
    const QString path = services::saveFileName(JournalWindow::tr("Spara bild"),
                                                suggestedPath(QStandardPaths::PicturesLocation, game, "png"),
                                                JournalWindow::tr("PNG-bild (*.png)"));
    if (path.isEmpty()) return;
    // The chart drawn on its own, large enough to read.
    WorthChart chart(nullptr);
    chart.resize(1200, 480);
    chart.setDays(game.history.worth, game.day, game.year);
    QImage picture(chart.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    chart.render(&picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG") || !writeWhole(path, bytes))
        services::messageBox(JournalWindow::tr("Bilden kunde inte sparas i ") + QDir::toNativeSeparators(path));
}

void saveDayTable(const rules::Game& game)
{
    const QString path = services::saveFileName(JournalWindow::tr("Spara tabell"),
                                                suggestedPath(QStandardPaths::DocumentsLocation, game, "csv"),
                                                JournalWindow::tr("CSV-tabell (*.csv)"));
    if (path.isEmpty()) return;
    if (!writeWhole(path, rules::journalCsv(game.journal)))
        services::messageBox(JournalWindow::tr("Tabellen kunde inte sparas i ") + QDir::toNativeSeparators(path));
}

}  // namespace ui
