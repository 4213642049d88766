#include "ui/load_dialog.h"

#include "rules/save_folder.h"
#include "rules/saved_game.h"
#include "ui/kit/services.h"

namespace ui {
namespace {

// A saved game is under a kilobyte; nothing past this is read.
constexpr qint64 kLargestRead = 1 << 20;

}  // namespace

LoadDialog::LoadDialog(rules::Game& game) : Form("Ladda", tr("Ladda spel"), 5055, 5205, TitleBar::CloseBox), game_(game)
{
    File1 = addListBox(this, "File1", place(600, 360, 3855, 3600), msSans(9.75));
    Text1 = addTextBox(this, "Text1", place(600, 4050, 3855, 285), msSans(9.75));
    Command1 = addButton(this, "Command1", tr("Ladda Spel"), place(600, 4440, 1815, 615), arial(12, true));
    Command2 = addButton(this, "Command2", tr("Avsluta"), place(2640, 4440, 1815, 615), arial(12, true));
    File1->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(File1, &QListWidget::itemSelectionChanged, this, &LoadDialog::showPicked);
    connect(Command1, &QPushButton::clicked, this, &LoadDialog::loadPicked);
    connect(Command2, &QPushButton::clicked, this, [this] { Hide(); });
}

void LoadDialog::refreshList()
{
    const QList<QListWidgetItem*> picked = File1->selectedItems();
    const QString keep = picked.isEmpty() ? QString() : picked.first()->text();
    // The folder in use now: the game folder's own saves may have been made
    // or given up since the last showing. The files are read from the
    // folder as it was opened and checked here.
    folder_ = rules::saves::openSavesFolder(false);
    // Every saved game, a name with a leading dot too, but only regular
    // files and none of the game's working files; a missing folder lists
    // nothing.
    const QStringList names = folder_.plainFiles();
    QSignalBlocker quiet(File1);
    File1->clear();
    File1->addItems(names);
    const int row = keep.isEmpty() ? -1 : static_cast<int>(names.indexOf(keep));
    if (row >= 0) File1->setCurrentRow(row);
    const QString refused = rules::saves::refusalText(folder_);
    if (!refused.isEmpty()) services::messageBox(refused);
}

void LoadDialog::showPicked()
{
    const QList<QListWidgetItem*> picked = File1->selectedItems();
    if (!picked.isEmpty()) Text1->setText(picked.first()->text());
}

// "Ladda Spel": reads the whole file first, so a file that cannot be
// loaded leaves the game as it was.
void LoadDialog::loadPicked()
{
    const QList<QListWidgetItem*> picked = File1->selectedItems();
    if (picked.isEmpty()) return;

    const std::optional<QByteArray> bytes =
        folder_.read(picked.first()->text(), kLargestRead).bytes;
    const std::optional<rules::saves::SavedGame> saved = bytes ? rules::saves::readSavedGame(*bytes) : std::nullopt;
    if (!saved) {
        services::messageBox(tr("Något är fel!!!!!!!!!"));
        return;
    }

    rules::loadSavedGame(game_, *saved);
    emit gameLoaded();
}

}  // namespace ui
