#include "ui/load_dialog.h"

#include "rules/numeric.h"
#include "player_files/save_folder.h"
#include "player_files/saved_game.h"
#include "ui/kit/services.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace ui {
namespace {

// Where a saved game's details are kept beside its name.
constexpr int kDetailsRole = Qt::UserRole + 1;

// Each saved game on two lines: its name as the list holds it, and under
// it, smaller and greyer, its day, year, money and when it was saved.
class SavedGameRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (!index.data(kDetailsRole).toString().isEmpty()) size.rheight() += detailsFont(option.font).pixelSize() + 4;
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString details = index.data(kDetailsRole).toString();
        if (details.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem nameOnly = option;
        initStyleOption(&nameOnly, index);
        const int detailsHeight = detailsFont(option.font).pixelSize() + 4;
        nameOnly.rect.setBottom(option.rect.bottom() - detailsHeight);
        // The whole row is drawn selected or not, then the two lines on it.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);
        nameOnly.backgroundBrush = Qt::NoBrush;
        nameOnly.state &= ~QStyle::State_HasFocus;
        style->drawControl(QStyle::CE_ItemViewItem, &nameOnly, painter, view);
        painter->save();
        painter->setFont(detailsFont(option.font));
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
        const QRect line(option.rect.left() + 12, option.rect.bottom() - detailsHeight, option.rect.width() - 14,
                         detailsHeight);
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(details, Qt::ElideRight, line.width()));
        painter->restore();
    }

private:
    static QFont detailsFont(QFont font)
    {
        const int pixels = font.pixelSize() > 0 ? font.pixelSize() : 13;
        font.setPixelSize(std::max(8, pixels * 4 / 5));
        font.setBold(false);
        return font;
    }
};

}  // namespace

LoadDialog::LoadDialog(rules::Game& game) : Form("Ladda", tr("Ladda spel"), 5055, 5205, TitleBar::CloseBox), game_(game)
{
    fileList = addListBox(this, "File1", place(600, 360, 3855, 3600), msSans(9.75));
    chosenBox = addTextBox(this, "Text1", place(600, 4050, 3855, 285), msSans(9.75));
    loadButton = addButton(this, "Command1", tr("Ladda Spel"), place(600, 4440, 1815, 615), arial(12, true));
    quitButton = addButton(this, "Command2", tr("Avsluta"), place(2640, 4440, 1815, 615), arial(12, true));
    fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    fileList->setAccessibleName(tr("Sparade spel"));
    fileList->setItemDelegate(new SavedGameRows(fileList));
    chosenBox->setAccessibleName(tr("Valt spel"));
    // It shows the game picked in the list; "Ladda Spel" loads that one, so
    // typing there would be ignored.
    chosenBox->setReadOnly(true);
    setRole(Role::Dialog);

    connect(fileList, &QListWidget::itemSelectionChanged, this, &LoadDialog::showPicked);
    connect(loadButton, &QPushButton::clicked, this, &LoadDialog::loadPicked);
    connect(quitButton, &QPushButton::clicked, this, [this] { hide(); });
}

void LoadDialog::refreshList()
{
    const QList<QListWidgetItem*> picked = fileList->selectedItems();
    const QString keep = picked.isEmpty() ? QString() : picked.first()->text();
    // The folder in use now: the game folder's own saves may have been made
    // or given up since the last showing. The files are read from the
    // folder as it was opened and checked here.
    folder_ = player_files::saves::openSavesFolder(false);
    // Every saved game, a name with a leading dot too, but only regular
    // files and none of the game's working files; a missing folder lists
    // nothing.
    const QStringList names = folder_.plainFiles();
    QSignalBlocker quiet(fileList);
    fileList->clear();
    fileList->addItems(names);
    for (int row = 0; row < fileList->count(); ++row) {
        QListWidgetItem* item = fileList->item(row);
        const QString details = detailsOf(item->text());
        item->setData(kDetailsRole, details);
        if (!details.isEmpty()) item->setData(Qt::AccessibleTextRole, item->text() + QStringLiteral(", ") + details);
    }
    const int row = keep.isEmpty() ? -1 : static_cast<int>(names.indexOf(keep));
    if (row >= 0) fileList->setCurrentRow(row);
    const QString refused = player_files::saves::refusalText(folder_);
    if (!refused.isEmpty()) services::messageBox(refused);
}

// What the file holds, read from it: day, year, money, and when it was
// saved; nothing for a file that does not load.
QString LoadDialog::detailsOf(const QString& name) const
{
    const std::optional<QByteArray> bytes = folder_.read(name, player_files::kLargestSave).bytes;
    const std::optional<player_files::saves::SavedGame> saved = bytes ? player_files::saves::readSavedGame(*bytes) : std::nullopt;
    if (!saved) return QString();
    const QDateTime when = folder_.lastModified(name);
    return tr("dag %1 år %2, %3 kr, sparat %4")
        .arg(saved->record.day)
        .arg(saved->record.year)
        .arg(rules::numberToText(saved->record.money))
        .arg(when.toString(QStringLiteral("yyyy-MM-dd hh:mm")));
}

void LoadDialog::showPicked()
{
    const QList<QListWidgetItem*> picked = fileList->selectedItems();
    if (!picked.isEmpty()) chosenBox->setText(picked.first()->text());
}

// "Ladda Spel": reads the whole file first, so a file that cannot be
// loaded leaves the game as it was.
void LoadDialog::loadPicked()
{
    const QList<QListWidgetItem*> picked = fileList->selectedItems();
    if (picked.isEmpty()) return;

    const std::optional<QByteArray> bytes =
        folder_.read(picked.first()->text(), player_files::kLargestSave).bytes;
    const std::optional<player_files::saves::SavedGame> saved = bytes ? player_files::saves::readSavedGame(*bytes) : std::nullopt;
    if (!saved) {
        services::messageBox(tr("Något är fel!!!!!!!!!"));
        return;
    }

    player_files::loadSavedGame(game_, *saved);
    emit gameLoaded();
}

}  // namespace ui
