#include "saves/saves.h"

#include "core/game_state.h"
#include "saves/savefile.h"
#include "ui/form2.h"
#include "ui/services.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kFailed = QStringLiteral("fel i data");

// A save name is a file name inside the saved-game folder, never a path.
bool isPlainFileName(const QString& name)
{
    return name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

// Writes the game under the name and puts the file in place whole, so a
// save that fails keeps the earlier file of that name as it was.
bool writeGame(const QString& name)
{
    const std::optional<QByteArray> bytes = saves::writeSaveFile(saves::saveRecordOf(game));
    if (!bytes) return false;
    if (!QDir::current().mkpath(kSavedGamesFolder)) return false;
    QSaveFile file(QDir::current().filePath(kSavedGamesFolder + u'/' + name));
    // Unbuffered, so a short write shows here and not after the file is in
    // place: closing a buffered file drops the error of its last write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(*bytes) != bytes->size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

}  // namespace

// "Spara spel": asks for a name and writes the game into the saved-game
// folder. The current folder is never changed: the file is named by its
// path from there.
void SaveGame()
{
    // A saved-game folder the game cannot enter fails the save before a
    // name is asked for; a missing one is made once there is a name.
    const QFileInfo folder(QDir::current().filePath(kSavedGamesFolder));
    if (folder.exists() && !(folder.isDir() && folder.isExecutable())) {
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
    // The weekday lives only on the game screen; the file carries it.
    game.savedWeekday = form2().Label20->text();
    if (!writeGame(name)) services::messageBox(kFailed);
}
