#pragma once
// What the tests of the player's files and of the screens share: a file's
// bytes and mode, a file written by hand, files given to another user (as
// root).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test_files {

// Nobody: the user a test gives a file to, as root.
inline constexpr uid_t kOtherUser = 65534;

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as the file, making its folder when missing.
inline void putFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

inline mode_t modeOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

inline bool setMode(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }
inline bool giveTo(const QString& path, uid_t user) { return ::lchown(QFile::encodeName(path).constData(), user, user) == 0; }

// Every entry below the folder, and the folder, given to the user.
inline bool giveAllTo(const QString& folder, uid_t user)
{
    bool ok = giveTo(folder, user);
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink())
            ok = giveAllTo(entry.filePath(), user) && ok;
        else
            ok = giveTo(entry.filePath(), user) && ok;
    }
    return ok;
}

// The names in the folder, hidden ones too, sorted.
inline QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace test_files
