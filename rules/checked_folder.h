#pragma once
// A folder of the player's data, opened once and checked on what was
// opened: a real folder (never a link, and no link followed on the way in),
// owned by the player and writable by nobody else. Every file in it is then
// opened relative to that open folder, without following a link and
// without waiting, so nothing can swap the folder or a file for another
// between the check and the use.
//
// This is the one way the game touches the player's data: the saves, the
// silent save, Topplista and any later file of the player's (a statistics
// file opens its folder with rules/save_folder.h and then reads, writes,
// locks and sets aside through the same calls Topplista uses).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace rules::files {

// What a name in a folder is, seen without following a link.
enum class Entry { Missing, PlainFile, Other };

// Why a folder is not used.
enum class Refusal {
    None,
    Missing,         // not there (and not to be made)
    NotMade,         // missing, and could not be made
    Link,            // a symbolic link
    NotAFolder,      // a file, a pipe, a device
    OtherOwner,      // another user's
    OthersMayWrite,  // the group or everybody may write in it
    NotOpened,       // there, but it could not be opened
};

// How a folder is opened.
struct Rule {
    bool make = false;     // made with mode 0700 when missing
    bool tighten = false;  // the player's own folder with loose modes becomes 0700 (with a note in the log)
};

// The names the game gives its own working files while it writes a file
// in place: they begin with this and are never a saved game. A player's
// save name cannot begin with it.
inline const QString kWorkingPrefix = QStringLiteral(".drankbaronen~");
bool isWorkingFile(const QString& name);

// An exclusive advisory lock on a lock file in a checked folder, held
// until the object goes; two games of one player (two processes) take
// turns on it.
class Lock {
public:
    Lock() = default;
    explicit Lock(int descriptor) : fd_(descriptor) {}
    Lock(Lock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Lock& operator=(Lock&& other) noexcept;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

class Folder {
public:
    // No folder: every read, write and lock fails.
    Folder() = default;
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    // The folder `name` inside `parent` (a checked folder), or inside the
    // folder at `parentPath` (opened as it is: the user's data location may
    // well be a link of the user's own making). The last step never follows
    // a link.
    static Folder open(const Folder& parent, const QString& name, Rule rule);
    static Folder open(const QString& parentPath, const QString& name, Rule rule);

    bool isOpen() const { return fd_ >= 0; }
    Refusal refusal() const { return refusal_; }
    // The folder's path, for messages and the log.
    const QString& path() const { return path_; }

    Entry entryKind(const QString& name) const;
    // The names of the regular files, sorted by name without regard to
    // case; links, folders, pipes, devices and the game's working files
    // are left out.
    QStringList plainFiles() const;

    // The bytes of a regular file, at most `most` of them; why not, when
    // they could not be read.
    enum class ReadError { None, Missing, NotPlain, Unreadable };
    struct Read {
        std::optional<QByteArray> bytes;
        ReadError error = ReadError::None;
    };
    Read read(const QString& name, qint64 most) const;

    // Puts the bytes in place under the name, whole or not at all, as a
    // file only the player may read and write (a working file first, then
    // renamed). Refused when the name is there as anything but a regular
    // file, before and after the bytes are written.
    bool write(const QString& name, const QByteArray& bytes) const;

    // When a regular file was last written; invalid for anything else.
    QDateTime lastModified(const QString& name) const;

    // Removes a regular file; anything else under the name stays.
    bool remove(const QString& name) const;

    // Moves the file out of the way as `aside`, or when that is taken as
    // `aside`.1, .2 and on: never replacing anything. The name it got, or
    // nothing when it could not be moved.
    std::optional<QString> setAside(const QString& name, const QString& aside) const;

    // Removes the working files left behind by a run that stopped between
    // writing a file and putting it in place: those last changed before
    // this run of the program began (a working file of another game
    // running now is left alone).
    void removeStaleWorkingFiles() const;

    // Waits, for a few seconds at most, for the lock on the lock file
    // `name` (made when missing); a lock that is not held when that fails.
    Lock lock(const QString& name) const;

private:
    Folder(int descriptor, QString path, Refusal refusal) : fd_(descriptor), refusal_(refusal), path_(std::move(path)) {}
    static Folder openAt(int parentFd, const QString& parentPath, const QString& name, Rule rule);

    int fd_ = -1;
    Refusal refusal_ = Refusal::NotOpened;
    QString path_;
};

}  // namespace rules::files
