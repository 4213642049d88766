#pragma once
// The saved-game file: 16 records, one per line, in Windows-1252 with CR LF
// after every line. Numbers are written as a blank (or a minus sign), the
// digits and a blank; texts as they are.
//
// After the sixteenth record the game appends its own extension in the same
// style: a marker record naming the extension and its version, the three
// bank balances, the game length and the fermentation queue (its count,
// then days left and liters of each batch, oldest first). Version 2 goes on
// with the game's history: liters made, liters sold, the count of days,
// then the worth at the end of each day, oldest first. Version 3 adds the
// game's own identity, a number that no other game has. Version 4 goes on
// with the game's luck: its code, the year and day being played, the count
// of kinds of roll, then how many draws of each kind that day has had.
// Version 5 goes on with the game's journal: the count of entries, then one
// record per entry (year, day, event, the count of its figures, the
// figures, then the weekday, separated by blanks), then the count of days
// and one record per day (year, day, money, liquor, mash, dealers, the
// three balances, then the weekday). Version 6 goes on with the game's marks:
// rewound, then practice, each 0 or 1. Version 7 ends with the game's run
// (rules/run.h): partial and cut (0 or 1 each), the day it began (year,
// day), the count of batches that were fermenting then and days left and
// liters of each, the end (0 playing, 1 ended, 2 died; year, day, worth,
// money, dealers, liters made, liters sold), the count of month checks and
// each check, the count of actions, then the count of records that hold them
// and the records: the actions as a run file writes them before it packs
// them (player_files/run_file.h), at most 64 characters a record, each
// action whole in one. A reader that stops after record 16 reads the file as
// before.
//
// The reader and the writer work on bytes and a record only, with no screen
// or file in sight, so they can be tried on any input on their own.

#include "rules/history.h"
#include "rules/journal.h"
#include "rules/run.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace player_files::saves {

// The fields of a saved game, in file order, with their own widths.
struct SaveRecord {
    std::uint8_t identity = 0;
    QString playerName;
    std::int32_t money = 0;
    std::int32_t mash = 0;
    std::int32_t liquor = 0;
    std::int32_t cabbage = 0;
    std::int16_t dealers = 0;
    std::int32_t sugar = 0;
    std::int32_t yeast = 0;
    std::int16_t spareCount = 0;
    std::uint8_t stillModel = 0;
    std::uint8_t stillBrowse = 0;
    std::int16_t stillUses = 0;
    std::int16_t day = 0;
    std::int16_t year = 0;
    QString savedWeekday;

    bool operator==(const SaveRecord&) const = default;
};

// One batch of fermenting mash.
struct SavedBatch {
    std::int16_t daysLeft = 0;
    std::int32_t liters = 0;

    bool operator==(const SavedBatch&) const = default;
};

// What the extension holds: what the sixteen records leave out.
struct SaveExtension {
    std::int32_t neutralBalance = 0;
    std::int32_t smulleBalance = 0;
    std::int32_t mafiaBalance = 0;
    std::uint8_t gameYears = 0;
    std::vector<SavedBatch> queue;  // oldest first, at most recipe::kMostBatches
    rules::GameHistory history;            // version 2; empty in a file of version 1
    std::int64_t gameId = 0;        // version 3: the game's own identity; 0 in older files

    bool operator==(const SaveExtension&) const = default;
};

// The game's luck (version 4): its code, and the draws of each kind (in the
// order of rules::Roll in rules/random.h) the day being played has had, so the days after a
// load bring what they would have brought without it.
struct SavedLuck {
    QString code;  // as the game shows it; a code of these rules or another's
    std::int16_t year = 0;
    std::int16_t day = 0;
    std::vector<std::uint32_t> counts;  // at most kMostRollKinds

    static constexpr std::size_t kMostRollKinds = 64;

    bool operator==(const SavedLuck&) const = default;
};

// How the game has been played (version 6): rewound to an earlier day, or
// practice (not the player's first game of its code).
struct SavedMarks {
    bool rewound = false;
    bool practice = false;

    bool operator==(const SavedMarks&) const = default;
};

// The game's run (version 7): what the game keeps of it beyond the game's
// own code, identity and name.
struct SavedRun {
    bool partial = false;
    bool cut = false;
    std::int16_t startYear = 2000;
    std::int16_t startDay = 1;
    std::vector<rules::Batch> startQueue;  // at most recipe::kMostBatches
    rules::RunEnd end;
    std::vector<std::uint32_t> months;     // at most rules::Run::kMostMonths
    std::vector<rules::Action> actions;    // at most rules::Run::kMostActions

    bool operator==(const SavedRun&) const = default;
};

// A whole saved game: the records, and the extension when the file has one.
struct SavedGame {
    SaveRecord record;
    std::optional<SaveExtension> extension;
    std::optional<SavedLuck> luck = std::nullopt;  // version 4; only with an extension
    std::optional<rules::Journal> journal = std::nullopt; // version 5; only with the luck
    std::optional<SavedMarks> marks = std::nullopt;        // version 6; only with the journal
    std::optional<SavedRun> run = std::nullopt;            // version 7; only with the marks

    bool operator==(const SavedGame&) const = default;
};

// The marker record that opens the extension: its name, a blank and its
// version ("Drankbaronen tillägg 1"). A later version may add records after
// the ones a reader knows; they are not read.
inline const QString kExtensionName = QStringLiteral("Drankbaronen tillägg");
inline constexpr int kExtensionVersion = 7;

// The file's bytes, or nothing when a text cannot be written so that it
// reads back the same: a character outside Windows-1252, or a comma, a
// carriage return or a line feed, which would end the text early.
std::optional<QByteArray> writeSaveFile(const SaveRecord& record);

// The record a file holds, or nothing when the file is not a whole saved
// game: a record missing before the end, a number record that is not a
// whole number, or a number outside its field's range. Bytes after the
// sixteenth record are not read.
std::optional<SaveRecord> readSaveFile(const QByteArray& bytes);

// The sixteen records followed by the extension: of version 3, which holds
// what a SaveExtension holds.
std::optional<QByteArray> writeSaveFile(const SaveRecord& record, const SaveExtension& extension);

// A whole saved game as it reads back: the records alone, with the
// extension of version 3, with the luck too, of version 4, with the journal
// as well, of version 5, with the marks, of version 6, or with the run, of
// version 7. Nothing when a part comes without the one before it, or cannot
// be written to read back.
std::optional<QByteArray> writeSaveFile(const SavedGame& saved);

// A whole saved game: the sixteen records and, when the marker follows
// them, the extension. Nothing when the records cannot be read, when they
// hold what no play can make (less than nothing of mash, liquor, cabbage,
// sugar, yeast or dealers), or when the marker is there but what follows it
// is not a whole extension of a known version. Bytes after the sixteenth record that do not begin with the
// marker are not read, as before.
std::optional<SavedGame> readSavedGame(const QByteArray& bytes);

}  // namespace player_files::saves
