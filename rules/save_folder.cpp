#include "rules/save_folder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rules::saves {
namespace {

std::optional<struct stat> statNoFollow(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return info;
}

// A real folder (no link) of the player's, which nobody else may write to.
bool isPlayersOwnFolder(const QString& path)
{
    const std::optional<struct stat> info = statNoFollow(path);
    return info && S_ISDIR(info->st_mode) && info->st_uid == ::geteuid() &&
           (info->st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Makes one folder with mode 0700 unless it is there; true when it is then
// a real folder.
bool makePrivateFolder(const QString& path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST) return false;
    const std::optional<struct stat> info = statNoFollow(path);
    return info && S_ISDIR(info->st_mode);
}

QString personalSavesFolder() { return QDir(playerDataFolder()).filePath(kGameFolderSaves); }

}  // namespace

QString playerDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("drankbaronen"));
}

QString folderInUse() { return folderInUse(QDir::currentPath()); }

QString folderInUse(const QString& gameFolder)
{
    const QString own = QDir(gameFolder).absoluteFilePath(kGameFolderSaves);
    return isPlayersOwnFolder(own) ? own : personalSavesFolder();
}

bool prepareFolder(const QString& folder)
{
    if (folder == personalSavesFolder()) {
        // The user's data location itself may be missing on a new account.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (data.isEmpty() || !QDir().mkpath(data)) return false;
        return makePrivateFolder(playerDataFolder()) && makePrivateFolder(folder);
    }
    return makePrivateFolder(folder);
}

Entry entryKind(const QString& folder, const QString& name)
{
    const std::optional<struct stat> info = statNoFollow(QDir(folder).filePath(name));
    if (!info) return errno == ENOENT ? Entry::Missing : Entry::Other;
    return S_ISREG(info->st_mode) ? Entry::PlainFile : Entry::Other;
}

QStringList plainFiles(const QString& folder)
{
    const QStringList names = QDir(folder).entryList(
        QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QStringList plain;
    for (const QString& name : names)
        if (entryKind(folder, name) == Entry::PlainFile) plain << name;
    return plain;
}

std::optional<QByteArray> readPlainFile(const QString& folder, const QString& name, qint64 most)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
    // No link is followed and a pipe does not hold the game up; what is
    // opened is checked before anything is read.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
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
        if (!failed) bytes = data.left(most);
    }
    ::close(fd);
    return bytes;
}

bool writePlainFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    if (entryKind(folder, name) == Entry::Other) return false;
    QSaveFile file(QDir(folder).filePath(name));
    // Unbuffered, so a short write shows here and not after the file is in
    // place: closing a buffered file drops the error of its last write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const bool written = ::fchmod(file.handle(), 0600) == 0 && file.write(bytes) == bytes.size();
    // A link put there while the file was written is not replaced either.
    if (!written || entryKind(folder, name) == Entry::Other) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

}  // namespace rules::saves
