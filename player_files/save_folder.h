#pragma once
// Where the player's data lives, and the one rule every folder of it
// follows (player_files/checked_folder.h does the checking).
//
// The player's data folder is "drankbaronen" in the user's data location
// (normally ~/.local/share/drankbaronen); Topplista and the player's other
// lists live there, and the saves of an installed game in its "sparade
// spel". Each of the two is used only when it is a real folder (never a
// link), owned by the player and writable by nobody else: one the player
// owns with looser modes is tightened to 0700 (with a note in the log),
// anything else is refused, and refusalText() tells the player which folder
// and what is wrong. Both are made with mode 0700 when first needed.
//
// A portable game folder (a build's, or one a player unpacked and owns)
// keeps its saves in its own "sparade spel": that folder is used when it is
// a real folder, not a link, owned by the player and writable by nobody
// else; it is never changed. Otherwise the player's own saves folder is
// used.
//
// Inside a folder the game reads and writes regular files only: never a
// link, a folder, a pipe or a device, and never through a link. Opening a
// folder also removes the working files an earlier run left half-written.

#include "player_files/checked_folder.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace player_files::saves {

// The saved-game folder inside the game folder, and inside the player's
// data folder.
inline const QString kGameFolderSaves = QStringLiteral("sparade spel");

// The lock file in the player's data folder: Topplista and every other
// list of the player's are read, changed and written while it is held, so
// two games of the player's never lose each other's entries.
inline const QString kLockName = QStringLiteral("lås");

// The player's own data folder, as a path (it may not exist yet).
QString playerDataFolder();

// The player's data folder, checked; made when `make` and it is missing
// (the user's data location with it, on a new account).
files::Folder openPlayerData(bool make);

// The saved-game folder in use by the rule above, checked; the game folder
// is the current folder. The player's own is made when `make` and it is
// missing.
files::Folder openSavesFolder(bool make);
// The same for a game folder given by its path (the program may not have
// entered it yet).
files::Folder openSavesFolder(bool make, const QString& gameFolder);

// The path of the saved-game folder in use, as openSavesFolder would open it.
QString folderInUse();
// The same for a game folder given by its path.
QString folderInUse(const QString& gameFolder);

// For the player: the folder that was not used and why, in a sentence.
// Empty for a folder that was simply not there.
QString refusalText(const files::Folder& folder);

// The bytes of a regular file in the folder at the path, at most `most` of
// them; nothing for anything but a regular file, for a link on the way in
// or for a file that cannot be read.
std::optional<QByteArray> readPlainFile(const QString& folder, const QString& name, qint64 most);

}  // namespace player_files::saves
