/*
 * Opens the folders where the player's data and saved games live, each checked by files::Folder,
 * and clears half-written working files from any folder that opens. The game folder's own "sparade
 * spel" is tried first with a default files::Rule. Only when it does not open is the player's data
 * folder opened, and its saves folder inside it, made when asked. folderInUse follows the same
 * order to name a path without opening the data folder, and refusalText turns a folder's refusal
 * into a sentence for the player.
 */
#include "player_files/save_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace player_files::saves {
namespace {

const QString kDataFolderName = QStringLiteral("drankbaronen");

// Qt may return an empty string here when the location cannot be found, which the mkpath step
// below guards against.
QString dataLocation() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

// The game folder's own saves: used as they are, never made or changed.
files::Folder openGameFolderSaves(const QString& gameFolder)
{
    files::Folder own = files::Folder::open(gameFolder, kGameFolderSaves, files::Rule{});
    if (own.isOpen()) own.removeStaleWorkingFiles();
    return own;
}

}  // namespace

QString playerDataFolder() { return QDir(dataLocation()).filePath(kDataFolderName); }

files::Folder openPlayerData(bool make)
{
    const QString data = dataLocation();
    // The user's data location itself may be missing on a new account; it
    // is the user's own, link or not.
    if (make && !data.isEmpty()) QDir().mkpath(data);
    files::Folder folder = files::Folder::open(data, kDataFolderName, files::Rule{make, true});
    if (folder.isOpen()) folder.removeStaleWorkingFiles();
    return folder;
}

// The current folder stands in for the game folder, so the result depends on where the program was
// started.
files::Folder openSavesFolder(bool make) { return openSavesFolder(make, QDir::currentPath()); }

files::Folder openSavesFolder(bool make, const QString& gameFolder)
{
    files::Folder own = openGameFolderSaves(gameFolder);
    if (own.isOpen()) return own;
    // The saves folder is opened through the data Folder itself rather than through a joined path,
    // so it is checked inside the folder that was checked.
    const files::Folder data = openPlayerData(make);
    files::Folder saves = files::Folder::open(data, kGameFolderSaves, files::Rule{make, true});
    if (saves.isOpen()) saves.removeStaleWorkingFiles();
    return saves;
}

QString folderInUse() { return folderInUse(QDir::currentPath()); }

QString folderInUse(const QString& gameFolder)
{
    const files::Folder own = openGameFolderSaves(gameFolder);
    // A path is given even when that folder does not exist yet.
    return own.isOpen() ? own.path() : QDir(playerDataFolder()).filePath(kGameFolderSaves);
}

QString refusalText(const files::Folder& folder)
{
    const QString path = QDir::toNativeSeparators(folder.path());
    // None and Missing give an empty text, so a folder that is simply absent is not reported.
    switch (folder.refusal()) {
    case files::Refusal::None:
    case files::Refusal::Missing:
        return QString();
    case files::Refusal::NotMade:
        return QCoreApplication::translate("PlayerData", "Mappen %1 gick inte att skapa, så spelet sparar inget där.").arg(path);
    case files::Refusal::Link:
        return QCoreApplication::translate("PlayerData", "Mappen %1 används inte: den är en länk och inte en riktig mapp.").arg(path);
    case files::Refusal::NotAFolder:
        return QCoreApplication::translate("PlayerData", "Mappen %1 används inte: där finns något annat än en mapp.").arg(path);
    case files::Refusal::OtherOwner:
        return QCoreApplication::translate("PlayerData", "Mappen %1 används inte: den ägs av en annan användare.").arg(path);
    case files::Refusal::OthersMayWrite:
        return QCoreApplication::translate("PlayerData", "Mappen %1 används inte: andra användare kan skriva i den.").arg(path);
    case files::Refusal::NotOpened:
        return QCoreApplication::translate("PlayerData", "Mappen %1 används inte: den gick inte att öppna.").arg(path);
    }
    return QString();
}

std::optional<QByteArray> readPlainFile(const QString& folder, const QString& name, qint64 most)
{
    const QFileInfo where(folder);
    // The path is split into its parent and last part, for example "/home/a/sparade spel" into
    // "/home/a" and "sparade spel".
    const files::Folder opened = files::Folder::open(where.path(), where.fileName(), files::Rule{});
    return opened.read(name, most).bytes;
}

}  // namespace player_files::saves
