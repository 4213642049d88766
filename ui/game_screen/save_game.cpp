#include "ui/game_screen/save_game.h"

#include "rules/game.h"
#include "rules/journal.h"
#include "player_files/progress.h"
#include "player_files/save_folder.h"
#include "player_files/saved_game.h"
#include "rules/translation.h"
#include "ui/kit/off_thread.h"
#include "ui/kit/services.h"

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
// folder. The current folder is never changed: the file is written in the
// folder opened and checked before the name was asked for.
QString saveGame(rules::Game& game)
{
    // A saved-game folder that is there as anything but the player's own
    // folder fails the save before a name is asked for, and the player is
    // told which folder and why; a missing one is made once there is a name.
    player_files::files::Folder folder = player_files::saves::openSavesFolder(false);
    const QString refused = player_files::saves::refusalText(folder);
    if (!refused.isEmpty()) {
        services::messageBox(rules::shown("SaveGame", kFailed));
        services::messageBox(refused);
        return QString();
    }
    const QString name =
        services::inputBox(QCoreApplication::translate("SaveGame", "Skriv in i vilket filnamn spelet ska sparas i."));
    if (name.isEmpty()) return QString();
    // The game's own working files have names no save may take.
    if (!isPlainFileName(name) || player_files::files::isWorkingFile(name)) {
        services::messageBox(rules::shown("SaveGame", kFailed));
        return QString();
    }
    if (!folder.isOpen()) {
        folder = player_files::saves::openSavesFolder(true);
        const QString notMade = player_files::saves::refusalText(folder);
        if (!folder.isOpen()) {
            services::messageBox(rules::shown("SaveGame", kFailed));
            if (!notMade.isEmpty()) services::messageBox(notMade);
            return QString();
        }
    }
    switch (folder.entryKind(name)) {
    case player_files::files::Entry::Missing:
        break;
    case player_files::files::Entry::PlainFile:
        // An earlier save of that name is replaced only when the player says so.
        if (!services::question(QCoreApplication::translate("SaveGame", "Det finns redan ett sparat spel som heter ") + name +
                                QCoreApplication::translate("SaveGame", ". Vill du ersätta det?")))
            return QString();
        break;
    case player_files::files::Entry::Other:
        // A link, a folder, a pipe or a device under that name: never
        // written to, never through.
        services::messageBox(rules::shown("SaveGame", kFailed));
        return QString();
    }
    // The save is in the journal it writes; a save that fails is not, but
    // its message is.
    rules::note(game, rules::JournalEvent::Saved);
    if (!player_files::writeSavedGame(game, folder, name)) {
        game.journal.entries.pop_back();
        rules::note(game, rules::JournalEvent::SaveFailed);
        services::messageBox(rules::shown("SaveGame", kFailed));
        return QString();
    }
    // How far the game has come, so that loading an earlier save of it is
    // seen as a rewind.
    for (const QString& sentence : offTheWindowThread([&game] { return player_files::progress::reached(game); }))
        services::messageBox(sentence);
    return name;
}

}  // namespace ui
