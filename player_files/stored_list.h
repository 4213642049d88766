#pragma once
// One way to read, enter and write a list of the player's: Topplista, the
// week's list, the ended games and Statistik all go through here.
//
// A list is a file in the player's data folder (player_files/save_folder.h),
// bounded by one limit that holds for the writer and the reader. A change
// is made in a session that holds the data folder's lock: read, change,
// write whole (player_files/checked_folder.h puts the file in place whole,
// synced, and syncs the folder after the rename). Reading a list to show it
// needs no lock: a file is only ever replaced whole.
//
// What goes wrong is told in one sentence made here (sentence()):
// - a file whose bytes were read but are no list is set aside under a name
//   never used before, and that name is told; a new list begins;
// - a file that cannot be read, or that another user owns, is told and
//   left as it is, and nothing is written over it;
// - a lock another game holds for too long, a lock file that cannot be
//   opened or is another user's: told as what it is.

#include "player_files/checked_folder.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

namespace player_files::lists {

// A list's file and how it is told.
struct ListFile {
    QString name;         // the file in the player's data folder
    QString asideName;    // a broken file is set aside as this, or .1, .2 and on
    qint64 largest = 0;   // the most bytes the writer writes and the reader reads
    const char* what;     // the list in a sentence, as it begins one ("Topplistan")
    const char* fresh;    // what begins when a broken file is set aside ("en ny lista")
};

// What went wrong with a list or its folder.
enum class Trouble {
    None,
    Busy,          // another game held the lock all the time waited
    LockNotOwn,    // the lock file is another user's and could not be set aside
    LockUnusable,  // the lock file could not be opened, or is no file
    Unreadable,    // the file could not be read: left as it is
    NotPlain,      // a folder, a link or a pipe under the list's name: left as it is
    NotOwn,        // the file is another user's: left as it is
    SetAside,      // no list: set aside, and a new one begins
    NotSetAside,   // no list, and it could not be set aside: left as it is
    NotWritten,    // the list could not be written
};

// The sentence that tells the player what went wrong with the list (or
// its lock, at `path`), or "" for Trouble::None.
QString sentence(const ListFile& file, Trouble trouble, const QString& path, const QString& asideAs = QString());

// The player's data folder, opened for the lists; with the lock held, for a
// change.
class Session {
public:
    // To change lists: the folder made when missing, and its lock taken,
    // waited for at most `patience`. A lock file of another user's is set
    // aside and a new one taken (and told).
    static Session forChange(std::chrono::milliseconds patience = files::kLockPatience);
    // To show lists: the folder as it is, no lock. A broken file found is
    // set aside only when the lock can be had at once.
    static Session forReading();

    Session(Session&&) = default;
    Session& operator=(Session&&) = default;

    // The folder is open (and, for a change, the lock is held).
    bool ready() const { return ready_; }
    const files::Folder& folder() const { return folder_; }
    // Sentences for the player, in the order things went wrong.
    const QStringList& told() const { return told_; }
    void tell(const QString& sentence);

    // The list in the file: `parse` gives it from the bytes, or nothing when
    // they are no list. A missing file is an empty list (`empty`). Nothing
    // when the file could not be read (told; the file is to be left as it
    // is).
    template <typename List>
    std::optional<List> read(const ListFile& file, const std::function<std::optional<List>(const QByteArray&)>& parse,
                             List empty = List());

    // Writes the list whole; false (told) when it is larger than its bound
    // or could not be written.
    bool write(const ListFile& file, const QByteArray& bytes);

    // The name a broken file of the list was set aside as in this session;
    // "" when none was.
    QString setAsideAs(const ListFile& file) const { return setAside_.value(file.name); }

    // The file's path, for a sentence.
    QString pathOf(const QString& name) const;

private:
    Session() = default;
    enum class Bytes { Read, Missing, Left };
    // The bytes of the file, or why none: read and within the bound; missing
    // (or set aside just now); or left as it is (told).
    Bytes bytesOf(const ListFile& file, QByteArray& bytes);
    // The lock, when this session does not hold it and it can be had at once.
    files::Lock lockNow() const;
    // A broken file is set aside when the lock is held, and told.
    void setAsideBroken(const ListFile& file, bool locked);

    files::Folder folder_;
    files::Lock lock_;
    bool ready_ = false;
    bool forChange_ = false;
    QStringList told_;
    QHash<QString, QString> setAside_;
};

template <typename List>
std::optional<List> Session::read(const ListFile& file, const std::function<std::optional<List>(const QByteArray&)>& parse,
                                  List empty)
{
    if (!folder_.isOpen()) return empty;
    QByteArray bytes;
    switch (bytesOf(file, bytes)) {
    case Bytes::Missing: return empty;
    case Bytes::Left: return std::nullopt;
    case Bytes::Read: break;
    }
    if (bytes.size() <= file.largest)
        if (std::optional<List> list = parse(bytes)) return list;
    // Only a game that holds the lock moves a file: another game may be
    // putting a whole list in its place right now. A session that only
    // reads takes the lock if it can at once, and reads again under it.
    const files::Lock taken = lockNow();
    if (taken.held()) {
        switch (bytesOf(file, bytes)) {
        case Bytes::Missing: return empty;
        case Bytes::Left: return std::nullopt;
        case Bytes::Read: break;
        }
        if (bytes.size() <= file.largest)
            if (std::optional<List> list = parse(bytes)) return list;
    }
    setAsideBroken(file, lock_.held() || taken.held());
    if (folder_.entryKind(file.name) == files::Entry::Missing) return empty;  // a new list begins
    // A broken file that could not be set aside is left as it is, and
    // nothing is written over it.
    return forChange_ ? std::nullopt : std::optional<List>(empty);
}

}  // namespace player_files::lists
