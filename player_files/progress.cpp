/*
 * Keeps two progress lists as tab-separated lines read and written through list sessions: the
 * furthest day each game identity has reached, and the first game of each code. Each reader
 * refuses the whole file on any line not in the exact form its writer gives. Each writer drops the
 * oldest lines beyond kMostKept. reached and markLoaded keep a day through keepReached within one
 * change session, and markBegun keeps codes the same way. What the session told is returned unless
 * the data folder itself could not be opened.
 */
#include "player_files/progress.h"

#include "player_files/save_folder.h"
#include "player_files/statistics.h"
#include "rules/game.h"
#include "rules/game_code.h"

#include <QByteArray>
#include <QList>
#include <utility>

namespace player_files::progress {
namespace {

// One line each, of at most 20 + 6 + 6 or 11 + 20 characters.
constexpr qint64 kLargestRead = kMostKept * 40;
const lists::ListFile kFurthestFile{kFurthestFileName, kFurthestFileName + QStringLiteral(".trasig"), kLargestRead,
                                    QT_TRANSLATE_NOOP("PlayerFiles", "Listan över hur långt spelen kommit"),
                                    QT_TRANSLATE_NOOP("PlayerFiles", "en ny lista")};
const lists::ListFile kCodesFile{kCodesFileName, kCodesFileName + QStringLiteral(".trasig"), kLargestRead,
                                 QT_TRANSLATE_NOOP("PlayerFiles", "Listan över spelade koder"),
                                 QT_TRANSLATE_NOOP("PlayerFiles", "en ny lista")};

// Lines of a key and figures between tabs, oldest first.
template <typename Line>
using Lines = QList<Line>;

// Only a number in the very form QByteArray::number writes is taken: "05", "+5", " 5", "-0" and an
// empty field are refused.
std::optional<long long> whole(const QByteArray& field)
{
    bool ok = false;
    const long long value = field.toLongLong(&ok);
    if (!ok || field != QByteArray::number(value)) return std::nullopt;
    return value;
}

struct Furthest {
    std::int64_t gameId = 0;
    Reached day;
};

std::optional<Lines<Furthest>> readFurthest(const QByteArray& bytes)
{
    Lines<Furthest> lines;
    // An empty file is an empty list. Any other file must end in a line end, so a cut last line
    // fails.
    if (bytes.isEmpty()) return lines;
    if (!bytes.endsWith('\n')) return std::nullopt;
    // Chopping the final line end before splitting leaves no trailing empty line. An empty line
    // inside still has one field and fails.
    for (const QByteArray& line : bytes.chopped(1).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3 || lines.size() >= kMostKept) return std::nullopt;
        const auto id = whole(fields[0]);
        const auto year = whole(fields[1]);
        const auto day = whole(fields[2]);
        if (!id || !year || !day || *id <= 0 || *year < INT16_MIN || *year > INT16_MAX || *day < INT16_MIN ||
            *day > INT16_MAX)
            return std::nullopt;
        lines << Furthest{*id, {static_cast<std::int16_t>(*year), static_cast<std::int16_t>(*day)}};
    }
    return lines;
}

QByteArray writeFurthest(const Lines<Furthest>& lines)
{
    QByteArray out;
    for (qsizetype i = std::max<qsizetype>(0, lines.size() - kMostKept); i < lines.size(); ++i)
        out += QByteArray::number(lines[i].gameId) + '\t' + QByteArray::number(lines[i].day.year) + '\t' +
               QByteArray::number(lines[i].day.day) + '\n';
    return out;
}

struct FirstTry {
    QString code;
    std::int64_t gameId = 0;
};

std::optional<Lines<FirstTry>> readCodes(const QByteArray& bytes)
{
    Lines<FirstTry> lines;
    if (bytes.isEmpty()) return lines;
    if (!bytes.endsWith('\n')) return std::nullopt;
    for (const QByteArray& line : bytes.chopped(1).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 2 || lines.size() >= kMostKept) return std::nullopt;
        const QString code = QString::fromLatin1(fields[0]);
        const rules::CodeReading reading = rules::readCode(code);
        const auto id = whole(fields[1]);
        if (!reading.code || rules::codeText(*reading.code) != code || !id || *id <= 0) return std::nullopt;
        lines << FirstTry{code, *id};
    }
    return lines;
}

QByteArray writeCodes(const Lines<FirstTry>& lines)
{
    QByteArray out;
    for (qsizetype i = std::max<qsizetype>(0, lines.size() - kMostKept); i < lines.size(); ++i)
        out += lines[i].code.toLatin1() + '\t' + QByteArray::number(lines[i].gameId) + '\n';
    return out;
}

Reached dayOf(const rules::Game& game) { return {game.year, game.day}; }

// Keeps the game's day in the session's list when it is further.
void keepReached(lists::Session& session, const rules::Game& game)
{
    // A game without an identity, or a session not ready, keeps nothing. An unreadable list is
    // left unwritten.
    if (!session.ready() || game.gameId == 0) return;
    std::optional<Lines<Furthest>> lines = session.read<Lines<Furthest>>(kFurthestFile, &readFurthest);
    if (!lines) return;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        if ((*lines)[i].gameId != game.gameId) continue;
        // Reached compares year, then day. With 1998/200 kept, a game at 1998/150 or 1998/200
        // writes nothing.
        if (dayOf(game) <= (*lines)[i].day) return;
        // The newest news last: a game played on stays among the kept.
        lines->removeAt(i);
        break;
    }
    // A game not yet listed, or one at a further day, goes last, because writeFurthest drops lines
    // from the front.
    lines->append(Furthest{game.gameId, dayOf(game)});
    session.write(kFurthestFile, writeFurthest(*lines));
}

// What went wrong, for the player; a data folder refused is told where the
// player's lists are shown and entered, not again at every step of a game.
QStringList toldOf(const lists::Session& session) { return session.folder().isOpen() ? session.told() : QStringList(); }

}  // namespace

QStringList reached(const rules::Game& game)
{
    // Without an identity no session is opened and nothing is told.
    if (game.gameId == 0) return {};
    lists::Session session = lists::Session::forChange();
    keepReached(session, game);
    return toldOf(session);
}

std::optional<Reached> furthest(std::int64_t gameId)
{
    lists::Session session = lists::Session::forReading();
    // Also nothing when the list cannot be read. Identities on file are above 0, so 0 never finds
    // a day.
    const std::optional<Lines<Furthest>> lines = session.read<Lines<Furthest>>(kFurthestFile, &readFurthest);
    if (!lines) return std::nullopt;
    for (const Furthest& line : *lines)
        if (line.gameId == gameId) return line.day;
    return std::nullopt;
}

QStringList markLoaded(rules::Game& game)
{
    if (game.gameId == 0) return {};
    lists::Session session = lists::Session::forChange();
    if (session.ready()) {
        const std::optional<Lines<Furthest>> lines = session.read<Lines<Furthest>>(kFurthestFile, &readFurthest);
        if (lines)
            for (const Furthest& line : *lines)
                if (line.gameId == game.gameId && dayOf(game) < line.day) game.rewound = true;
        // The day is then kept in the same session. A rewound day is not further, so the list
        // stays as it was.
        keepReached(session, game);
    }
    return toldOf(session);
}

QStringList markBegun(rules::Game& game)
{
    lists::Session session = lists::Session::forChange();
    if (!session.ready()) return toldOf(session);
    std::optional<Lines<FirstTry>> lines = session.read<Lines<FirstTry>>(kCodesFile, &readCodes);
    if (!lines) return toldOf(session);
    const QString code = rules::codeText(game.code());
    for (const FirstTry& line : *lines)
        if (line.code == code) {
            // The first game of the code, loaded again, has the same identity and is not practice;
            // any other game of the code is.
            game.practice = line.gameId != game.gameId;
            return toldOf(session);
        }
    // A code not yet listed is kept with this game as its first try.
    lines->append(FirstTry{code, game.gameId});
    session.write(kCodesFile, writeCodes(*lines));
    return toldOf(session);
}

bool nothingPlayed()
{
    const files::Folder folder = saves::openPlayerData(false);
    // No data folder yet: nothing has been played.
    if (!folder.isOpen()) return folder.refusal() == files::Refusal::Missing;
    // A list that is missing is skipped. One whose size cannot be had counts as played, so only
    // missing or empty lists leave nothing played.
    for (const QString& name : {kFurthestFileName, kCodesFileName, statistics::kFileName}) {
        if (folder.entryKind(name) == files::Entry::Missing) continue;
        const std::optional<files::Folder::Identity> file = folder.identity(name);
        if (!file || file->size > 0) return false;
    }
    return true;
}

}  // namespace player_files::progress
