#pragma once
// The player's settings: the size of the game, its language, the keys of
// its commands and the tips of the first week. One small text file of the
// player's own, "inställningar" in the player's configuration folder
// (normally ~/.config/drankbaronen), kept like the player's other files
// (player_files/checked_folder.h): the folder a real one of the player's,
// made with mode 0700; the file written whole through a working file
// (mode 0600), read bounded and never through a link.
//
// A settings file that cannot be trusted is never half used: one another
// user owns, one that is no regular file or cannot be read is left as it
// is; one whose bytes are no settings (too large, cut, garbage, a later
// version's) is set aside as "inställningar.trasig" (.1, .2 and on). Either
// way the player is told, and the game goes on with the defaults.
//
// The file, in lines of "word value" after its first line:
//
//   Drankbaronen inställningar 1
//   storlek 150             the size in per cent, or "auto"
//   språk en                "sv", "en" or "system"
//   tangent nästa-dag Ctrl+M  a command's key, where it is not the default
//   tips av                 "auto" (a new player's first game), "på" or "av"
//   sett brännare           a tip already shown, one line each

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace player_files::settings {

inline const QString kFileName = QStringLiteral("inställningar");
inline const QString kSetAsideName = QStringLiteral("inställningar.trasig");
// Far more than the game writes: a key for every command and every tip seen.
inline constexpr qint64 kLargest = 4096;
// The sizes the game offers, in per cent; 0 follows the desktop.
inline constexpr int kSizes[] = {0, 100, 125, 150, 200};
inline constexpr qsizetype kMostKeys = 32;
inline constexpr qsizetype kMostTipsSeen = 32;

struct Settings {
    int size = 0;          // one of kSizes
    QString language;      // "", "sv" or "en"; "" follows the system
    // A command's name and its key in portable text ("Ctrl+M"), for the
    // commands whose key is not the default.
    QMap<QString, QString> keys;
    enum class Tips { Auto, On, Off } tips = Tips::Auto;
    QStringList tipsSeen;  // the names of the tips shown already

    bool operator==(const Settings&) const = default;
};

// The file's bytes for the settings, and the settings in the bytes; nothing
// for bytes that are no settings of this version.
QByteArray toBytes(const Settings& settings);
std::optional<Settings> fromBytes(const QByteArray& bytes);

// The player's configuration folder, as a path (it may not exist yet).
QString configFolder();

// The settings as the file keeps them; the defaults when there is no file
// yet, and when it cannot be trusted (then `told` says why, and `leftAlone`
// asks that nothing be written over it this run).
struct Reading {
    Settings settings;
    QStringList told;
    bool leftAlone = false;
};
Reading read();

// Writes the settings whole; a sentence for the player when they could not
// be written, else "".
QString write(const Settings& settings);

}  // namespace player_files::settings
