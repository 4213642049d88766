#pragma once
// Par as the player's files keep it: the best year the search found for a
// code, played by an identity, kept as a run file in the folder "par" of
// the player's data folder once it has been found (it never changes: the
// same code always gives the same par), so it is worked out once. And the
// codes the player has played to the end, a list "avslutade koder": only
// for those may par's year be watched or raced, so it never spoils a first
// try.

#include "rules/game_code.h"
#include "rules/run.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace player_files::pars {

inline const QString kFolderName = QStringLiteral("par");
inline const QString kEndedCodesFileName = QStringLiteral("avslutade koder");
inline constexpr qsizetype kMostEndedCodes = 10000;

// The file par's run of a code and identity is kept in: the code's text,
// the identity and the run file's suffix ("4GYWY-VC65E-2.drankbaron").
QString fileName(const rules::GameCode& code, int identity);

// Par's run of the code and identity, when it has been kept and reads.
std::optional<rules::Run> read(const rules::GameCode& code, int identity);
// Par's run of the code by any identity (they are the same year).
std::optional<rules::Run> readAny(const rules::GameCode& code);
// Keeps par's run, written whole (no lock: the bytes are the same whoever
// writes them); false when it could not be written.
bool keep(const rules::Run& run, int identity);

// The player has played a game of the code to its end.
QStringList markEnded(const rules::GameCode& code);
bool endedBefore(const rules::GameCode& code);

}  // namespace player_files::pars
