#include "saves/saves.h"

#include "core/calendar.h"
#include "core/game_state.h"
#include "core/module1.h"
#include "core/saved_game.h"
#include "saves/save_folder.h"
#include "ui/services.h"

#include <QFileInfo>

namespace {

const QString kFailed = QStringLiteral("fel i data");

// A save name is a file name inside the saved-game folder, never a path.
bool isPlainFileName(const QString& name)
{
    return name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

// Writes the game under the name in the folder in use and puts the file in
// place whole, so a save that fails keeps the earlier file of that name.
bool writeGame(const QString& folder, const QString& name)
{
    const saves::SavedGame saved = rules::currentSavedGame();
    const std::optional<QByteArray> bytes = saves::writeSaveFile(saved.record, *saved.extension);
    return bytes && saves::prepareFolder(folder) && saves::writePlainFile(folder, name, *bytes);
}

}  // namespace

// "Spara spel": asks for a name and writes the game into the saved-game
// folder. The current folder is never changed: the file is named by its
// path from there.
void SaveGame()
{
    // A saved-game folder that is there as anything but a folder fails the
    // save before a name is asked for; a missing one is made once there is
    // a name.
    const QString folder = saves::folderInUse();
    const QFileInfo info(folder);
    if (info.exists() && !(info.isDir() && info.isExecutable())) {
        services::messageBox(kFailed);
        return;
    }
    const QString name =
        services::inputBox(QStringLiteral("Skriv in i vilket filnamn spelet ska sparas i."));
    if (name.isEmpty()) return;
    if (!isPlainFileName(name)) {
        services::messageBox(kFailed);
        return;
    }
    switch (saves::entryKind(folder, name)) {
    case saves::Entry::Missing:
        break;
    case saves::Entry::PlainFile:
        // An earlier save of that name is replaced only when the player says so.
        if (!services::question(QStringLiteral("Det finns redan ett sparat spel som heter ") + name +
                                QStringLiteral(". Vill du ersätta det?")))
            return;
        break;
    case saves::Entry::Other:
        // A link, a folder, a pipe or a device under that name: never
        // written to, never through.
        services::messageBox(kFailed);
        return;
    }
    game.savedWeekday = calendar::weekday();
    if (!writeGame(folder, name)) services::messageBox(kFailed);
}

namespace saves {

void saveLastPlayed()
{
    if (!rules::gameInProgress()) return;
    writeGame(folderInUse(), kLastPlayed);
}

}  // namespace saves
