#include "ui/game_screen/save_game.h"

#include "rules/game.h"
#include "rules/save_folder.h"
#include "rules/saved_game.h"
#include "rules/translation.h"
#include "ui/kit/services.h"

#include <QFileInfo>

namespace ui {
namespace {

const QString kFailed = QStringLiteral(QT_TRANSLATE_NOOP("SaveGame", "fel i data"));

// A save name is a file name inside the saved-game folder, never a path.
bool isPlainFileName(const QString& name)
{
    return name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

}  // namespace

// "Spara spel": asks for a name and writes the game into the saved-game
// folder. The current folder is never changed: the file is named by its
// path from there.
void saveGame(rules::Game& game)
{
    // A saved-game folder that is there as anything but a folder fails the
    // save before a name is asked for; a missing one is made once there is
    // a name.
    const QString folder = rules::saves::folderInUse();
    const QFileInfo info(folder);
    if (info.exists() && !(info.isDir() && info.isExecutable())) {
        services::messageBox(rules::shown("SaveGame", kFailed));
        return;
    }
    const QString name =
        services::inputBox(QCoreApplication::translate("SaveGame", "Skriv in i vilket filnamn spelet ska sparas i."));
    if (name.isEmpty()) return;
    if (!isPlainFileName(name)) {
        services::messageBox(rules::shown("SaveGame", kFailed));
        return;
    }
    switch (rules::saves::entryKind(folder, name)) {
    case rules::saves::Entry::Missing:
        break;
    case rules::saves::Entry::PlainFile:
        // An earlier save of that name is replaced only when the player says so.
        if (!services::question(QCoreApplication::translate("SaveGame", "Det finns redan ett sparat spel som heter ") + name +
                                QCoreApplication::translate("SaveGame", ". Vill du ersätta det?")))
            return;
        break;
    case rules::saves::Entry::Other:
        // A link, a folder, a pipe or a device under that name: never
        // written to, never through.
        services::messageBox(rules::shown("SaveGame", kFailed));
        return;
    }
    if (!rules::writeSavedGame(game, folder, name)) services::messageBox(rules::shown("SaveGame", kFailed));
}

}  // namespace ui
