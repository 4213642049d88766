#include "saves/ladda.h"

#include "core/saved_game.h"
#include "saves/save_folder.h"
#include "saves/saves.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/services.h"

using namespace ui;

namespace {

Ladda* instance = nullptr;

// A saved game is under a kilobyte; nothing past this is read.
constexpr qint64 kLargestRead = 1 << 20;

}  // namespace

Ladda& ladda()
{
    if (!instance) {
        instance = new Ladda;
        instance->Load();
    }
    return *instance;
}

void OpenLoadDialog()
{
    Ladda& dialog = ladda();
    dialog.refreshList();
    dialog.Show();
}

Ladda::Ladda() : Form("Ladda", QStringLiteral("Ladda spel"), 5055, 5205, TitleBar::CloseBox)
{
    File1 = addListBox(this, "File1", place(600, 360, 3855, 3600), msSans(9.75));
    Text1 = addTextBox(this, "Text1", place(600, 4050, 3855, 285), msSans(9.75));
    Command1 = addButton(this, "Command1", QStringLiteral("Ladda Spel"), place(600, 4440, 1815, 615), arial(12, true));
    Command2 = addButton(this, "Command2", QStringLiteral("Avsluta"), place(2640, 4440, 1815, 615), arial(12, true));
    File1->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(File1, &QListWidget::itemSelectionChanged, this, &Ladda::File1_Click);
    connect(Command1, &QPushButton::clicked, this, &Ladda::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Ladda::Command2_Click);
}

void Ladda::Load()
{
    // A game loaded before any new game needs the game folder's saves and
    // pictures: make the one move from bin/ if nothing has made it yet.
    services::enterGameFolderOnce();
    refreshList();
}

void Ladda::refreshList()
{
    const QList<QListWidgetItem*> picked = File1->selectedItems();
    const QString keep = picked.isEmpty() ? QString() : picked.first()->text();
    // The folder in use now: the game folder's own saves may have been made
    // or given up since the last showing.
    folder_ = saves::folderInUse();
    // Every saved game, a name with a leading dot too, but only regular
    // files; a missing folder lists nothing.
    const QStringList names = saves::plainFiles(folder_);
    QSignalBlocker quiet(File1);
    File1->clear();
    File1->addItems(names);
    const int row = keep.isEmpty() ? -1 : static_cast<int>(names.indexOf(keep));
    if (row >= 0) File1->setCurrentRow(row);
}

void Ladda::File1_Click()
{
    const QList<QListWidgetItem*> picked = File1->selectedItems();
    if (!picked.isEmpty()) Text1->setText(picked.first()->text());
}

void Ladda::Command2_Click() { Hide(); }

void Ladda::closeRequested() { Hide(); }

// "Ladda Spel": reads the whole file first, so a file that cannot be
// loaded leaves the game as it was.
void Ladda::Command1_Click()
{
    const QList<QListWidgetItem*> picked = File1->selectedItems();
    if (picked.isEmpty()) return;

    const std::optional<QByteArray> bytes =
        saves::readPlainFile(folder_, picked.first()->text(), kLargestRead);
    const std::optional<saves::SavedGame> saved = bytes ? saves::readSavedGame(*bytes) : std::nullopt;
    if (!saved) {
        services::messageBox(QStringLiteral("Något är fel!!!!!!!!!"));
        return;
    }

    rules::loadSavedGame(*saved);
    form2().Show();
    Hide();
    form1().Hide();
}
