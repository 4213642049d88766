/*
 * Keeps par's runs as one run file per code and identity in the folder "par". It also keeps the
 * list of codes the player has ended, one code a line. Reads go through a reading session.
 * markEnded reads and writes the list within one change session, so the new code is appended to
 * the list as it stands on file.
 */
#include "player_files/pars.h"

#include "player_files/checked_folder.h"
#include "player_files/run_file.h"
#include "player_files/stored_list.h"

#include <QCoreApplication>

namespace player_files::pars {

namespace {

// Allows 32 bytes a line for each of the most codes kept.
constexpr qint64 kLargestRead = 32 * kMostEndedCodes;
const lists::ListFile kEndedCodesFile{kEndedCodesFileName, kEndedCodesFileName + QStringLiteral(".trasig"), kLargestRead,
                                      QT_TRANSLATE_NOOP("PlayerFiles", "Listan över avslutade koder"),
                                      QT_TRANSLATE_NOOP("PlayerFiles", "en ny lista")};

// One code a line, each as a code reads; nothing for anything else.
std::optional<QStringList> readCodes(const QByteArray& bytes)
{
    QStringList codes;
    // Blank lines are skipped. Every other line must read as a code whose text is the line itself,
    // so a trailing CR or any form other than the code's own fails the whole list.
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty()) continue;
        const rules::CodeReading reading = rules::readCode(QString::fromLatin1(line));
        if (!reading.code || rules::codeText(*reading.code) != QString::fromLatin1(line)) return std::nullopt;
        codes << QString::fromLatin1(line);
    }
    if (codes.size() > kMostEndedCodes) return std::nullopt;
    return codes;
}

QByteArray writeCodes(const QStringList& codes)
{
    QByteArray bytes;
    for (const QString& code : codes) bytes += code.toLatin1() + '\n';
    return bytes;
}

}  // namespace

QString fileName(const rules::GameCode& code, int identity)
{
    // The identity is clamped to 1 to 4, so identities 0 and 9 share the files of 1 and 4.
    return rules::codeText(code) + u'-' + QString::number(std::clamp(identity, 1, 4)) + run_files::kSuffix;
}

std::optional<rules::Run> read(const rules::GameCode& code, int identity)
{
    const lists::Session session = lists::Session::forReading();
    const files::Folder folder = files::Folder::open(session.folder(), kFolderName, files::Rule{});
    if (!folder.isOpen()) return std::nullopt;
    // The read is bounded by the largest run file. A missing or unreadable file gives nothing.
    const std::optional<QByteArray> bytes = folder.read(fileName(code, identity), run_files::kLargestFile).bytes;
    if (!bytes) return std::nullopt;
    std::optional<rules::Run> run = run_files::read(*bytes).run;
    // Only par's run of this very code.
    if (!run || run->code != code) return std::nullopt;
    return run;
}

std::optional<rules::Run> readAny(const rules::GameCode& code)
{
    // Identity 1 is tried first, and the first run that reads is returned.
    for (int identity = 1; identity <= 4; ++identity)
        if (std::optional<rules::Run> run = read(code, identity)) return run;
    return std::nullopt;
}

bool keep(const rules::Run& run, int identity)
{
    // Written whole under a name of its own, and the same bytes whoever
    // writes them: no lock is needed, so a game ending meanwhile never
    // waits for par.
    lists::Session session = lists::Session::forReading();
    // A change session is opened only when a reading session is not ready.
    if (!session.ready()) session = lists::Session::forChange();
    if (!session.ready()) return false;
    const files::Folder folder = files::Folder::open(session.folder(), kFolderName, files::Rule{true, true});
    return folder.isOpen() && folder.write(fileName(run.code, identity), run_files::write(run));
}

QStringList markEnded(const rules::GameCode& code)
{
    lists::Session session = lists::Session::forChange();
    if (!session.ready()) return session.told();
    std::optional<QStringList> codes = session.read<QStringList>(kEndedCodesFile, &readCodes);
    if (!codes) return session.told();
    const QString text = rules::codeText(code);
    // A code already listed is not written again.
    if (codes->contains(text)) return session.told();
    codes->append(text);
    // The newest are kept.
    while (codes->size() > kMostEndedCodes) codes->removeFirst();
    session.write(kEndedCodesFile, writeCodes(*codes));
    return session.told();
}

bool endedBefore(const rules::GameCode& code)
{
    lists::Session session = lists::Session::forReading();
    const std::optional<QStringList> codes = session.read<QStringList>(kEndedCodesFile, &readCodes);
    // Also false when the list cannot be read.
    return codes && codes->contains(rules::codeText(code));
}

}  // namespace player_files::pars
