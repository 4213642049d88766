#pragma once
// The saved-game file: 16 records, one per line, in Windows-1252 with CR LF
// after every line. Numbers are written as a blank (or a minus sign), the
// digits and a blank; texts as they are.
//
// The reader and the writer work on bytes and a record only, with no screen
// or file in sight, so they can be tried on any input on their own.

#include "core/game_state.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace saves {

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

// The file's bytes, or nothing when a text cannot be written so that it
// reads back the same: a character outside Windows-1252, or a comma, a
// carriage return or a line feed, which would end the text early.
std::optional<QByteArray> writeSaveFile(const SaveRecord& record);

// The record a file holds, or nothing when the file is not a whole saved
// game: a record missing before the end, a number record that is not a
// whole number, or a number outside its field's range. Bytes after the
// sixteenth record are not read.
std::optional<SaveRecord> readSaveFile(const QByteArray& bytes);

// The saved fields of the game, and back.
SaveRecord saveRecordOf(const GameState& state);
void applySaveRecord(const SaveRecord& record, GameState& state);

}  // namespace saves
