#pragma once
// The run file (".drankbaron"): a game's run (rules/run.h) as a small text
// that can be sent to a friend, pasted into a chat or an e-mail and read
// back, and played again to prove the game (player_files/runs.h).
//
// The first line names the format and its version ("Drankbaronen spelbevis
// 1"); after it come words of printable ASCII between blanks and line ends,
// in lines of at most 64 characters, and no word longer but the player's
// name, so the text survives being wrapped, indented or sent with other
// line ends: only the words count. In order:
//
//   code 43FHX-SZQFT game 123456789012 identity 3
//   name Slukaren                 the name, UTF-8 with every byte but a
//                                 letter A-Z, a-z or a digit written %XX;
//                                 "-" for no name
//   marks straight,first          straight or rewound, first or practice,
//                                 then partial and cut when they hold
//   start 2000 1 fermenting 0     the day the run begins; the batches that
//                                 were fermenting, "days/liters" each
//   end ended 2005 1 worth 345360 money 780
//   dealers 33 made 1795 sold 1605
//                                 playing, ended or died, on that year and
//                                 day, and the figures
//   months 60                     the check at the end of each month, seven
//   0f3k9qz ...                   characters each (0-9 and a-z without i, l,
//                                 o, u: 32 bits)
//   actions 5296                  the actions, packed, 64 characters a line
//   p1s60y1c5mdN...
//   check 1v8d0ra                 a check of all the words above, as read
//
// The actions are written one letter each, with a number or an amount
// (rules/run.h) right after it where the action has one:
//
//   d[N] day (N times, 2 or more)   s sugar    y yeast    c cabbage   (amount)
//   pN still N    m mash    x distil    t street    l dealers    w double
//   kN bank N     i deposit (amount)    a deposit all
//   o withdraw (amount)     e withdraw all     g give    r run
//
// and packed: a capital letter begins a repeat of earlier text, two numbers
// (how far back it begins, and its length) in digits of 13, A to M for a
// digit with more to follow and N to Z for the last one. A five-year game
// is 1 to 3 KB.
//
// A run file is untrusted input: at most kLargestFile bytes are read, every
// word is checked against what the writer writes, the unpacked actions stop
// at their bounds, and nothing in it is ever used as a path.

#include "rules/run.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace player_files::run_files {

inline const QString kSuffix = QStringLiteral(".drankbaron");
inline constexpr int kFormatVersion = 1;
// The most bytes a run file is: the most actions a run keeps, with the
// longest amounts, unpacked; far beyond what a game writes.
inline constexpr qint64 kLargestFile = 4 << 20;
// The most characters the unpacked actions are.
inline constexpr qsizetype kLongestActionText = static_cast<qsizetype>(rules::Run::kMostActions) * (1 + rules::kMostAmountLength);

// The actions as one word, a letter each with its number or amount; and
// back, nothing unless the text is exactly what actionText writes for them.
QString actionText(const std::vector<rules::Action>& actions);
std::optional<std::vector<rules::Action>> readActionText(QStringView text);

// The actions' text packed with repeats of earlier text; and unpacked,
// nothing when the packed text is not one (or unpacks to more than `most`
// characters).
QString pack(const QString& text);
std::optional<QString> unpack(QStringView packed, qsizetype most = kLongestActionText);

// The run as a run file.
QByteArray write(const rules::Run& run);

// Why a text is not a run file that can be read.
enum class Problem {
    None,
    TooLarge,       // more than kLargestFile bytes
    NotARunFile,    // its first line is no run file's
    LaterFormat,    // a run file of a later version of the format
    Damaged,        // a word is missing, wrong or changed, or the check fails
};
struct Reading {
    std::optional<rules::Run> run;
    Problem problem = Problem::None;
};
// The run a run file holds, or why none. Blank lines and blanks before the
// first line and after the last word are let be. A run of rules other than
// these (a code of a later version) reads: it is the verifier that refuses it.
Reading read(const QByteArray& bytes);

// What to tell the player, in the player's language; "" for None.
QString problemText(Problem problem);

}  // namespace player_files::run_files
