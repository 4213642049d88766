#include "player_files/checked_folder.h"

#include <QDateTime>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcPlayerFiles, "drankbaronen.files")

namespace player_files::files {

namespace testing {
std::function<void(const QString&, const QString&)> beforeRename;
}

namespace {

// When this run of the program began: working files older than that were
// left by a run that has stopped.
timespec realNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}
const timespec kRunStarted = realNow();

bool before(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

QByteArray encoded(const QString& name) { return QFile::encodeName(name); }

// A name the file system holds as it is spelled here: one that is not
// valid in the system's encoding reads back as another name.
std::optional<QString> decoded(const char* raw)
{
    const QString name = QFile::decodeName(raw);
    if (QFile::encodeName(name) != QByteArray(raw)) return std::nullopt;
    return name;
}

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The names in the folder, each once; "." and ".." left out.
QStringList namesIn(int fd)
{
    QStringList names;
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return names;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        if (const std::optional<QString> name = decoded(entry->d_name)) names << *name;
    }
    ::closedir(dir);
    return names;
}

QString workingName()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The process's own number first: two games started from one (a fork)
    // draw the same letters.
    QString name = kWorkingPrefix + QString::number(::getpid()) + u'-';
    for (int i = 0; i < 8; ++i)
        name += QChar::fromLatin1(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    return name;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += wrote;
    }
    return true;
}

// Renames without replacing anything there; false with errno EEXIST when
// the new name is taken.
bool renameNoReplace(int fd, const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(fd, from.constData(), fd, to.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a second name, then the first one
    // goes. A link cannot take a name that is there.
    if (::linkat(fd, from.constData(), fd, to.constData(), 0) != 0) return false;
    ::unlinkat(fd, from.constData(), 0);
    return true;
}

}  // namespace

bool isWorkingFile(const QString& name) { return name.startsWith(kWorkingPrefix); }

Lock& Lock::operator=(Lock&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        state_ = other.state_;
        other.fd_ = -1;
    }
    return *this;
}

Lock::~Lock()
{
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

Folder::Folder(Folder&& other) noexcept : fd_(other.fd_), refusal_(other.refusal_), path_(std::move(other.path_))
{
    other.fd_ = -1;
    other.refusal_ = Refusal::NotOpened;
}

Folder& Folder::operator=(Folder&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        refusal_ = other.refusal_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
        other.refusal_ = Refusal::NotOpened;
    }
    return *this;
}

Folder::~Folder()
{
    if (fd_ >= 0) ::close(fd_);
}

Folder Folder::open(const Folder& parent, const QString& name, Rule rule)
{
    // What is wrong is the parent: it is the one named.
    if (!parent.isOpen()) return Folder(-1, parent.path(), parent.refusal());
    return openAt(parent.fd_, parent.path(), name, rule);
}

Folder Folder::open(const QString& parentPath, const QString& name, Rule rule)
{
    const int parent = ::open(encoded(parentPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) {
        const Refusal why = errno == ENOENT ? (rule.make ? Refusal::NotMade : Refusal::Missing) : Refusal::NotOpened;
        return Folder(-1, joined(parentPath, name), why);
    }
    Folder folder = openAt(parent, parentPath, name, rule);
    ::close(parent);
    return folder;
}

Folder Folder::openAt(int parentFd, const QString& parentPath, const QString& name, Rule rule)
{
    const QString path = joined(parentPath, name);
    const QByteArray raw = encoded(name);
    if (rule.make) ::mkdirat(parentFd, raw.constData(), 0700);

    // What is there, seen without following a link: for the reason given.
    struct stat seen {};
    if (::fstatat(parentFd, raw.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0)
        return Folder(-1, path, errno == ENOENT ? (rule.make ? Refusal::NotMade : Refusal::Missing) : Refusal::NotOpened);
    if (S_ISLNK(seen.st_mode)) return Folder(-1, path, Refusal::Link);
    if (!S_ISDIR(seen.st_mode)) return Folder(-1, path, Refusal::NotAFolder);

    // What was opened is what is checked, and what is used from here on.
    const int fd = ::openat(parentFd, raw.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case ELOOP: return Folder(-1, path, Refusal::Link);
        case ENOTDIR: return Folder(-1, path, Refusal::NotAFolder);
        case ENOENT: return Folder(-1, path, Refusal::Missing);
        default: return Folder(-1, path, Refusal::NotOpened);
        }
    }
    Folder folder(fd, path, Refusal::None);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Folder(-1, path, Refusal::NotOpened);
    if (!S_ISDIR(info.st_mode)) return Folder(-1, path, Refusal::NotAFolder);
    if (info.st_uid != ::geteuid()) return Folder(-1, path, Refusal::OtherOwner);
    if ((info.st_mode & 077) != 0) {
        if (rule.tighten) {
            if (::fchmod(fd, 0700) != 0) return Folder(-1, path, Refusal::OthersMayWrite);
            qCInfo(lcPlayerFiles).noquote() << "The folder" << path << "had mode"
                                            << QString::number(info.st_mode & 07777, 8).rightJustified(4, u'0')
                                            << "and is now 0700: only its owner may use it.";
        } else if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
            return Folder(-1, path, Refusal::OthersMayWrite);
        }
    }
    return folder;
}

Entry Folder::entryKind(const QString& name) const
{
    if (!isOpen()) return Entry::Other;
    struct stat info {};
    if (::fstatat(fd_, encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Entry::Missing : Entry::Other;
    return S_ISREG(info.st_mode) ? Entry::PlainFile : Entry::Other;
}

QStringList Folder::plainFiles() const
{
    QStringList plain;
    if (!isOpen()) return plain;
    for (const QString& name : namesIn(fd_))
        if (!isWorkingFile(name) && entryKind(name) == Entry::PlainFile) plain << name;
    std::sort(plain.begin(), plain.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return plain;
}

Folder::Read Folder::read(const QString& name, qint64 most) const
{
    if (!isOpen()) return {std::nullopt, ReadError::Unreadable};
    const QByteArray raw = encoded(name);
    switch (entryKind(name)) {
    case Entry::Missing: return {std::nullopt, ReadError::Missing};
    case Entry::Other: return {std::nullopt, ReadError::NotPlain};
    case Entry::PlainFile: break;
    }
    // No link is followed and a pipe put there since does not hold the
    // game up; what is opened is checked again before anything is read.
    const int fd = ::openat(fd_, raw.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case ENOENT: return {std::nullopt, ReadError::Missing};
        case ELOOP: return {std::nullopt, ReadError::NotPlain};
        default: return {std::nullopt, ReadError::Unreadable};
        }
    }
    Read result{std::nullopt, ReadError::Unreadable};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = ReadError::Unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        result.error = ReadError::NotPlain;
    } else if (info.st_uid != ::geteuid()) {
        // Put here by another user (before the folder was the player's
        // alone): never read as the player's own.
        result.error = ReadError::NotOwn;
    } else {
        QByteArray data;
        char buffer[4096];
        bool failed = false;
        while (data.size() < most) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                failed = true;
                break;
            }
            if (got == 0) break;
            data.append(buffer, static_cast<qsizetype>(got));
        }
        if (!failed) result = {data.left(most), ReadError::None};
    }
    ::close(fd);
    return result;
}

Folder::Read Folder::readFrom(const QString& name, qint64 offset, qint64 most) const
{
    if (offset <= 0) return read(name, most);
    if (!isOpen()) return {std::nullopt, ReadError::Unreadable};
    const int fd = ::openat(fd_, encoded(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, errno == ENOENT ? ReadError::Missing : ReadError::Unreadable};
    Read result{std::nullopt, ReadError::Unreadable};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
    } else if (!S_ISREG(info.st_mode)) {
        result.error = ReadError::NotPlain;
    } else if (info.st_uid != ::geteuid()) {
        result.error = ReadError::NotOwn;
    } else {
        QByteArray data;
        const qint64 wanted = std::clamp<qint64>(info.st_size - offset, 0, most);
        data.resize(wanted);
        qint64 got = 0;
        bool failed = false;
        while (got < wanted) {
            const ssize_t n = ::pread(fd, data.data() + got, static_cast<size_t>(wanted - got), offset + got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            got += n;
        }
        data.truncate(got);
        if (!failed) result = {data, ReadError::None};
    }
    ::close(fd);
    return result;
}

QDateTime Folder::lastModified(const QString& name) const
{
    struct stat info {};
    if (!isOpen() || ::fstatat(fd_, encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec);
}

bool Folder::remove(const QString& name) const
{
    if (!isOpen() || entryKind(name) != Entry::PlainFile) return false;
    return ::unlinkat(fd_, encoded(name).constData(), 0) == 0;
}

bool Folder::write(const QString& name, const QByteArray& bytes) const
{
    if (!isOpen() || isWorkingFile(name) || entryKind(name) == Entry::Other) return false;
    QByteArray working;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        working = encoded(workingName());
        fd = ::openat(fd_, working.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return false;
        if (fd < 0) continue;
        // Locked while it is written: another game's clean-up leaves a
        // locked working file alone. One that took it away between its
        // making and the lock makes this game begin again under a new name.
        struct stat info {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &info) != 0 || info.st_nlink == 0) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) return false;
    // Each write checked, then the bytes on the disk before the file takes
    // the name: a file in place is always whole.
    bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (written && testing::beforeRename) testing::beforeRename(path_, QFile::decodeName(working));
    // A link or a folder put there while the file was written is not
    // replaced either. The working file keeps its lock until it has its
    // name, and the folder's new entry is on the disk too.
    if (written && entryKind(name) != Entry::Other &&
        ::renameat(fd_, working.constData(), fd_, encoded(name).constData()) == 0) {
        const bool synced = ::fsync(fd_) == 0;
        return ::close(fd) == 0 && synced;
    }
    ::unlinkat(fd_, working.constData(), 0);
    ::close(fd);
    return false;
}

Folder::Appended Folder::append(const QString& name, const QByteArray& head, const QByteArray& bytes) const
{
    if (!isOpen()) return Appended::Failed;
    switch (entryKind(name)) {
    case Entry::Missing: return Appended::Missing;
    case Entry::Other: return Appended::Failed;
    case Entry::PlainFile: break;
    }
    const int fd = ::openat(fd_, encoded(name).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Appended::Missing : Appended::Failed;
    const auto done = [fd](Appended how) {
        ::close(fd);
        return how;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return done(Appended::Failed);
    if (info.st_uid != ::geteuid()) return done(Appended::NotOwn);
    QByteArray first(head.size(), Qt::Uninitialized);
    if (::pread(fd, first.data(), static_cast<size_t>(first.size()), 0) != first.size() || first != head)
        return done(Appended::OtherHead);
    // A line cut short by a game that stopped while appending goes first.
    qint64 end = info.st_size;
    char last = 0;
    while (end > head.size() && ::pread(fd, &last, 1, end - 1) == 1 && last != '\n') --end;
    if (end != info.st_size && ::ftruncate(fd, end) != 0) return done(Appended::Failed);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t wrote = ::pwrite(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written),
                                       end + written);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // Nothing half-added stays behind.
            if (::ftruncate(fd, end) != 0) {}
            return done(Appended::Failed);
        }
        written += wrote;
    }
    return done(::fsync(fd) == 0 ? Appended::Done : Appended::Failed);
}

std::optional<Folder::Identity> Folder::identity(const QString& name) const
{
    struct stat info {};
    if (!isOpen() || ::fstatat(fd_, encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode))
        return std::nullopt;
    return Identity{info.st_size, static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino),
                    static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

std::optional<QString> Folder::setAside(const QString& name, const QString& aside) const
{
    if (!isOpen()) return std::nullopt;
    const QByteArray from = encoded(name);
    for (int number = 0; number < 1000; ++number) {
        const QString to = number == 0 ? aside : aside + u'.' + QString::number(number);
        if (renameNoReplace(fd_, from, encoded(to))) {
            ::fsync(fd_);
            return to;
        }
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

void Folder::removeStaleWorkingFiles() const
{
    if (!isOpen()) return;
    for (const QString& name : namesIn(fd_)) {
        if (!isWorkingFile(name) || name == kFolderLockName) continue;
        const QByteArray raw = encoded(name);
        const int fd = ::openat(fd_, raw.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // A game writing the file holds its lock until the file has its
        // name: such a file is left alone. So is one put there by someone
        // else since, or changed since this run of the program began.
        struct stat opened {};
        struct stat named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            opened.st_uid == ::geteuid() && before(opened.st_mtim, kRunStarted) &&
            ::fstatat(fd_, raw.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == opened.st_ino &&
            named.st_dev == opened.st_dev && ::unlinkat(fd_, raw.constData(), 0) == 0) {
            qCInfo(lcPlayerFiles).noquote() << "Removed" << joined(path_, name)
                                            << ", a file left half-written by an earlier run.";
        }
        ::close(fd);
    }
}

Lock Folder::lock(const QString& name, std::chrono::milliseconds patience) const
{
    if (!isOpen()) return Lock(LockState::Unopenable);
    switch (entryKind(name)) {
    case Entry::Other: return Lock(LockState::NotPlain);
    case Entry::Missing:
    case Entry::PlainFile: break;
    }
    int fd = ::openat(fd_, encoded(name).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    // A folder the player may only read (a read-only medium): a lock file
    // that is there may still be taken.
    if (fd < 0 && (errno == EROFS || errno == EACCES))
        fd = ::openat(fd_, encoded(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Lock(errno == ELOOP ? LockState::NotPlain : LockState::Unopenable);
    Lock lock(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Lock(LockState::Unopenable);
    if (!S_ISREG(info.st_mode)) return Lock(LockState::NotPlain);
    if (info.st_uid != ::geteuid()) return Lock(LockState::NotOwn);
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return Lock(LockState::Unopenable);
        if (std::chrono::steady_clock::now() >= giveUp) return Lock(LockState::Busy);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return lock;
}

}  // namespace player_files::files
