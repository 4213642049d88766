#pragma once
// Where saved games live, and the only ways the game touches that folder.
//
// A portable game folder (a build's, or one a player unpacked and owns)
// keeps its saves in its own "sparade spel": that folder is used when it is
// a real folder, not a link, owned by the player and writable by nobody
// else. Otherwise, as for an installed game, saves go to the player's own
// folder "drankbaronen/sparade spel" in the user's data location (normally
// ~/.local/share/drankbaronen/sparade spel), made with mode 0700 when first
// needed.
//
// Inside the folder the game reads and writes regular files only: never a
// link, a folder, a pipe or a device, and never through a link.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace rules::saves {

// The saved-game folder inside the game folder.
inline const QString kGameFolderSaves = QStringLiteral("sparade spel");

// The player's own data folder ("drankbaronen" in the user's data location),
// where the saves of an installed game and other files of the player live.
QString playerDataFolder();

// The folder in use, by the rule above, as an absolute path; the game folder
// is the current folder. It may not exist yet.
QString folderInUse();
// The same for a game folder given by its path.
QString folderInUse(const QString& gameFolder);

// Makes the folder when it is missing (the player's own with mode 0700).
// False when it cannot be made, or is there as anything but a real folder.
bool prepareFolder(const QString& folder);

// What a name in the folder is, seen without following a link.
enum class Entry { Missing, PlainFile, Other };
Entry entryKind(const QString& folder, const QString& name);

// The names of the regular files in the folder, sorted by name without
// regard to case; links, folders, pipes and devices are left out.
QStringList plainFiles(const QString& folder);

// The bytes of a regular file, at most `most` of them. Opened without
// following a link and without waiting: anything but a regular file gives
// nothing, and so does a file that cannot be read.
std::optional<QByteArray> readPlainFile(const QString& folder, const QString& name, qint64 most);

// Puts the bytes in place under the name, whole or not at all, as a file
// only the player may read and write. Refused when the name is there as
// anything but a regular file.
bool writePlainFile(const QString& folder, const QString& name, const QByteArray& bytes);

}  // namespace rules::saves
