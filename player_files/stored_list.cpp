/*
 * Turns list and lock troubles into sentences for the player and runs a Session over the player's
 * data folder. forChange opens the folder, making it when missing, and takes its lock; a lock file
 * owned by another user is set aside once and the lock is tried again. forReading opens the folder
 * as it is and takes no lock. The header's template read() uses bytesOf, lockNow and
 * setAsideBroken. Every problem reaches the caller through tell() and told(), and write() puts
 * bytes in place only for a ready session that holds the lock.
 */
#include "player_files/stored_list.h"

#include "player_files/save_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace player_files::lists {
namespace {

// A list's name or a sentence's piece, marked where it is written.
QString translated(const char* text) { return QCoreApplication::translate("PlayerFiles", text); }

// Where a lock file of another user's is set aside.
const QString kForeignLockName = QStringLiteral("lås.främmande");

}  // namespace

// Each case fills a fixed translated sentence with the list's translated name, the path with
// native separators and, for SetAside, the name the file went under and what begins instead.
// Unreadable and NotPlain share one sentence, and Busy names no file.
QString sentence(const ListFile& file, Trouble trouble, const QString& path, const QString& asideAs)
{
    const QString what = translated(file.what);
    const QString shown = QDir::toNativeSeparators(path);
    switch (trouble) {
    case Trouble::None: return QString();
    // The lock guards every list at once.
    case Trouble::Busy:
        return QCoreApplication::translate("PlayerFiles", "Listorna hölls upptagna av ett annat spel för länge, så de lämnades orörda. Nästa spel som slutar försöker igen.");
    case Trouble::LockNotOwn:
        return QCoreApplication::translate("PlayerFiles", "Låsfilen %1 ägs av en annan användare och gick inte att lägga undan, så listorna lämnades orörda.")
            .arg(shown);
    case Trouble::LockUnusable:
        return QCoreApplication::translate("PlayerFiles", "Låsfilen %1 gick inte att använda, så listorna lämnades orörda.").arg(shown);
    case Trouble::Unreadable:
    case Trouble::NotPlain:
        return QCoreApplication::translate("PlayerFiles", "%1 %2 gick inte att öppna. Den har lämnats som den är, och inget skrivs i den.").arg(what, shown);
    case Trouble::NotOwn:
        return QCoreApplication::translate("PlayerFiles", "%1 %2 ägs av en annan användare och läses inte. Den har lämnats som den är, och inget skrivs i den.")
            .arg(what, shown);
    case Trouble::SetAside:
        return QCoreApplication::translate("PlayerFiles", "%1 gick inte att läsa. Den har lagts undan som %2 och %3 börjar.").arg(what, asideAs, translated(file.fresh));
    case Trouble::NotSetAside:
        return QCoreApplication::translate("PlayerFiles", "%1 %2 gick inte att läsa och inte heller att lägga undan. Den har lämnats som den är.")
            .arg(what, shown);
    case Trouble::NotWritten: return QCoreApplication::translate("PlayerFiles", "%1 %2 gick inte att skriva.").arg(what, shown);
    }
    return QString();
}

Session Session::forChange(std::chrono::milliseconds patience)
{
    Session session;
    session.forChange_ = true;
    session.folder_ = saves::openPlayerData(true);
    if (!session.folder_.isOpen()) {
        // On refusal the session stays not ready and holds no lock, so its write() always fails.
        session.tell(saves::refusalText(session.folder_));
        return session;
    }
    // Only the lock sentences use this ListFile, and they use just the path, so its bound and
    // wording fields are left empty.
    static const ListFile lockFile{saves::kLockName, kForeignLockName, 0, "", ""};
    session.lock_ = session.folder_.lock(saves::kLockName, patience);
    if (session.lock_.state() == files::LockState::NotOwn) {
        // Left by another user while the folder was open to others: it is
        // no lock of the player's. Set aside, and a lock of the player's own
        // taken in its place.
        const std::optional<QString> aside = session.folder_.setAside(saves::kLockName, kForeignLockName);
        // When the foreign lock file cannot be moved, the state stays NotOwn and the switch below
        // tells LockNotOwn.
        if (aside) {
            session.tell(QCoreApplication::translate("PlayerFiles", "Låsfilen %1 ägdes av en annan användare och har lagts undan som %2.")
                             .arg(QDir::toNativeSeparators(session.pathOf(saves::kLockName)), *aside));
            session.lock_ = session.folder_.lock(saves::kLockName, patience);
        }
    }
    switch (session.lock_.state()) {
    // Only a held lock makes the session ready; every other state is told here.
    case files::LockState::Held: session.ready_ = true; break;
    case files::LockState::Busy:
        session.tell(sentence(lockFile, Trouble::Busy, QString()));
        break;
    case files::LockState::NotOwn:
        session.tell(sentence(lockFile, Trouble::LockNotOwn, session.pathOf(saves::kLockName)));
        break;
    case files::LockState::NotPlain:
    case files::LockState::Unopenable:
        session.tell(sentence(lockFile, Trouble::LockUnusable, session.pathOf(saves::kLockName)));
        break;
    }
    return session;
}

Session Session::forReading()
{
    Session session;
    session.folder_ = saves::openPlayerData(false);
    // A folder that is simply not there yet holds empty lists.
    if (!session.folder_.isOpen()) session.tell(saves::refusalText(session.folder_));
    session.ready_ = session.folder_.isOpen();
    return session;
}

void Session::tell(const QString& sentence)
{
    // Empty sentences, as from Trouble::None, and repeats are dropped, so a problem met on both
    // reads in read() is told once.
    if (!sentence.isEmpty() && !told_.contains(sentence)) told_ << sentence;
}

QString Session::pathOf(const QString& name) const { return QDir(folder_.path()).filePath(name); }

Session::Bytes Session::bytesOf(const ListFile& file, QByteArray& bytes)
{
    // The limit asked for is one past the bound, so a file over the bound can show as longer than
    // largest and fail read()'s size check. A missing file is not told, because it counts as an
    // empty list.
    const files::Folder::Read read = folder_.read(file.name, file.largest + 1);
    switch (read.error) {
    case files::Folder::ReadError::None: bytes = *read.bytes; return Bytes::Read;
    case files::Folder::ReadError::Missing: return Bytes::Missing;
    case files::Folder::ReadError::NotPlain: tell(sentence(file, Trouble::NotPlain, pathOf(file.name))); break;
    case files::Folder::ReadError::NotOwn: tell(sentence(file, Trouble::NotOwn, pathOf(file.name))); break;
    case files::Folder::ReadError::Unreadable: tell(sentence(file, Trouble::Unreadable, pathOf(file.name))); break;
    }
    return Bytes::Left;
}

files::Lock Session::lockNow() const
{
    // A session that already holds the lock gets back an empty Lock that is not held, and read()
    // then counts lock_ instead. Otherwise the lock is tried with no wait, so a reading session
    // never blocks behind a game that is writing.
    return lock_.held() ? files::Lock() : folder_.lock(saves::kLockName, std::chrono::milliseconds(0));
}

void Session::setAsideBroken(const ListFile& file, bool locked)
{
    // Without the lock the file is never moved and is told as NotSetAside. The name it is moved
    // under is kept for setAsideAs().
    if (locked)
        if (const std::optional<QString> aside = folder_.setAside(file.name, file.asideName)) {
            setAside_.insert(file.name, *aside);
            tell(sentence(file, Trouble::SetAside, pathOf(file.name), *aside));
            return;
        }
    tell(sentence(file, Trouble::NotSetAside, pathOf(file.name)));
}

bool Session::write(const ListFile& file, const QByteArray& bytes)
{
    // A reading session never holds lock_, so its writes fail and are told. A list over its bound
    // is refused before anything is written.
    if (ready_ && lock_.held() && bytes.size() <= file.largest && folder_.write(file.name, bytes)) return true;
    tell(sentence(file, Trouble::NotWritten, pathOf(file.name)));
    return false;
}

}  // namespace player_files::lists
