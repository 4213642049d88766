#pragma once
// A folder of the player's data, opened once and checked on what was
// opened: a real folder (never a link, and no link followed on the way in),
// owned by the player and writable by nobody else. Every file in it is then
// opened relative to that open folder, without following a link and
// without waiting, so nothing can swap the folder or a file for another
// between the check and the use.
//
// This is the one way the game touches the player's data: the saves, the
// silent save, and the player's lists (player_files/stored_list.h reads,
// enters and writes every list through it). A file that another user owns
// is never read as the player's own.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

namespace player_files::files {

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
// save name cannot begin with it. A working file is locked for as long as
// it is being written, so another game can tell a file being written from
// one left behind.
inline const QString kWorkingPrefix = QStringLiteral(".drankbaronen~");
bool isWorkingFile(const QString& name);

// The lock file of a saves folder: hidden among the working files, never
// removed as one.
inline const QString kFolderLockName = kWorkingPrefix + QStringLiteral("lås");

// How a lock came out.
enum class LockState {
    Held,        // this game holds it
    Busy,        // another game of the player's held it all the time waited
    NotOwn,      // the lock file is another user's: it is not used
    NotPlain,    // the name is a folder, a link, a pipe: not used
    Unopenable,  // the lock file could not be made or opened (a read-only folder)
};

// An exclusive advisory lock on a lock file in a checked folder, held
// until the object goes; two games of one player (two processes) take
// turns on it.
class Lock {
public:
    Lock() = default;
    explicit Lock(LockState state) : state_(state) {}
    explicit Lock(int descriptor) : fd_(descriptor), state_(LockState::Held) {}
    Lock(Lock&& other) noexcept : fd_(other.fd_), state_(other.state_) { other.fd_ = -1; }
    Lock& operator=(Lock&& other) noexcept;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();
    bool held() const { return fd_ >= 0; }
    LockState state() const { return state_; }

private:
    int fd_ = -1;
    LockState state_ = LockState::Unopenable;
};

// How long a game waits for another game of the player's to finish with a
// lock: the other holds it for one read and one write.
inline constexpr std::chrono::milliseconds kLockPatience{10000};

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
    enum class ReadError { None, Missing, NotPlain, Unreadable, NotOwn };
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

    // Adds the bytes at the end of a regular file of the player's whose
    // first bytes are `head` and whose last byte ends a line; the bytes of
    // a line cut short by a game that stopped while appending are cut off
    // first. The bytes are on the disk before it returns.
    enum class Appended { Done, Missing, NotOwn, OtherHead, Failed };
    Appended append(const QString& name, const QByteArray& head, const QByteArray& bytes) const;

    // The size of a regular file, and which file it is; nothing for
    // anything else.
    struct Identity {
        qint64 size = 0;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 changedNs = 0;
        bool operator==(const Identity&) const = default;
    };
    std::optional<Identity> identity(const QString& name) const;

    // The bytes of a regular file from `offset` on, at most `most`.
    Read readFrom(const QString& name, qint64 offset, qint64 most) const;

    // Removes the working files left behind by a run that stopped between
    // writing a file and putting it in place: those nobody is writing (no
    // game holds their lock) that were last changed before this run of the
    // program began.
    void removeStaleWorkingFiles() const;

    // Waits, for `patience` at most, for the lock on the lock file `name`
    // (made when missing); a lock that is not held, saying why, when that
    // fails. A lock file of another user's is never used.
    Lock lock(const QString& name, std::chrono::milliseconds patience = kLockPatience) const;

private:
    Folder(int descriptor, QString path, Refusal refusal) : fd_(descriptor), refusal_(refusal), path_(std::move(path)) {}
    static Folder openAt(int parentFd, const QString& parentPath, const QString& name, Rule rule);

    int fd_ = -1;
    Refusal refusal_ = Refusal::NotOpened;
    QString path_;
};

// For tests: called while a file is being written, its bytes on the disk
// and its working file locked, just before it takes its name (the folder's
// path and the working file's name).
namespace testing {
extern std::function<void(const QString& folder, const QString& working)> beforeRename;
}

}  // namespace player_files::files
