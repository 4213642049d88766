/*
 * Reads and writes save files as CRLF-separated records: sixteen plain records first, then
 * optionally a marker naming the extension and a version. After the marker come sections added by
 * each version in turn: balances and fermenting queue, day history, game id, luck, journal, marks
 * and run. Readers check each count and value range against the rules' limits and refuse the whole
 * file on any bad section, while a file with no marker, or with a record that is no marker, loads
 * as plain records. The writer picks the version from the highest section present and refuses a
 * SavedGame whose sections skip a layer.
 */
#include "player_files/save_file.h"

#include "player_files/journal_records.h"
#include "player_files/records.h"
#include "player_files/run_file.h"
#include "rules/game_code.h"
#include "rules/recipe.h"

#include <QStringDecoder>
#include <QStringList>
#include <QStringEncoder>
#include <algorithm>
#include <limits>

namespace player_files::saves {

using namespace records;
using rules::GameHistory;
using rules::Journal;
using rules::kLeastWorth;
using rules::kMostWorth;
using rules::CodeReading;
using rules::readCode;
using rules::codeText;
namespace recipe = rules::recipe;

std::optional<QByteArray> writeSaveFile(const SaveRecord& record)
{
    QByteArray out;
    // Each record ends with CRLF; the order must match readRecords: identity, name, thirteen
    // numbers, then the weekday, sixteen records in all.
    auto line = [&out] { out += "\r\n"; };
    putNumber(out, record.identity);
    line();
    // A name putText cannot write fails the whole file instead of leaving a record out.
    if (!putText(out, record.playerName)) return std::nullopt;
    line();
    // Each field is widened to long long so one loop writes them all.
    for (long long value : {(long long)record.money, (long long)record.mash,
                            (long long)record.liquor, (long long)record.cabbage,
                            (long long)record.dealers, (long long)record.sugar,
                            (long long)record.yeast, (long long)record.spareCount,
                            (long long)record.stillModel, (long long)record.stillBrowse,
                            (long long)record.stillUses, (long long)record.day,
                            (long long)record.year}) {
        putNumber(out, value);
        line();
    }
    if (!putText(out, record.savedWeekday)) return std::nullopt;
    line();
    return out;
}

namespace {

bool readRecords(RecordReader& in, SaveRecord& r)
{
    // Reads the sixteen records in write order; && stops at the first one that fails, leaving r
    // partly filled.
    return in.number(r.identity) && in.text(r.playerName) && in.number(r.money) &&
                       in.number(r.mash) && in.number(r.liquor) && in.number(r.cabbage) &&
                       in.number(r.dealers) && in.number(r.sugar) && in.number(r.yeast) &&
                       in.number(r.spareCount) && in.number(r.stillModel) &&
                       in.number(r.stillBrowse) && in.number(r.stillUses) && in.number(r.day) &&
                       in.number(r.year) && in.text(r.savedWeekday);
}

// The version in a marker record, 0 when the record is no marker at all
// and -1 when it names the extension but carries no usable version.
int markerVersion(const QString& record)
{
    // With the extension's name written as N: "N 3" gives 3; "N", "N 0", "N 03" and "Nx" give -1;
    // text not starting with N gives 0. Comparing against QString::number refuses leading zeros,
    // signs and padding.
    if (!record.startsWith(kExtensionName)) return 0;
    const QString rest = record.mid(kExtensionName.size());
    if (!rest.startsWith(u' ')) return -1;
    bool ok = false;
    const int version = rest.mid(1).toInt(&ok);
    return ok && version >= 1 && rest.mid(1) == QString::number(version) ? version : -1;
}

// Version 2: liters made and sold, then the worth of every day.
bool readHistory(RecordReader& in, GameHistory& h)
{
    std::int16_t days = 0;
    // The day count is bounded by kMostDays before any worth is read, so the loop below runs at
    // most that many times.
    if (!(in.number(h.litersMade) && in.number(h.litersSold) && in.number(days))) return false;
    if (h.litersMade < 0 || h.litersSold < 0 || days < 0 ||
        static_cast<std::size_t>(days) > GameHistory::kMostDays)
        return false;
    for (int i = 0; i < days; ++i) {
        std::int64_t worth = 0;
        // Each day's worth must lie within kLeastWorth to kMostWorth.
        if (!in.number(worth) || worth < kLeastWorth || worth > kMostWorth) return false;
        h.worth.push_back(worth);
    }
    return true;
}

bool readExtension(RecordReader& in, SaveExtension& x, int version)
{
    std::int16_t count = 0;
    if (!(in.number(x.neutralBalance) && in.number(x.smulleBalance) && in.number(x.mafiaBalance) &&
          in.number(x.gameYears) && in.number(count)))
        return false;
    // Batches are capped at kMostBatches; liters must not be negative, while daysLeft is taken as
    // read.
    if (count < 0 || static_cast<std::size_t>(count) > static_cast<std::size_t>(recipe::kMostBatches)) return false;
    for (int i = 0; i < count; ++i) {
        SavedBatch batch;
        if (!(in.number(batch.daysLeft) && in.number(batch.liters)) || batch.liters < 0) return false;
        x.queue.push_back(batch);
    }
    // Version 1 stops after the queue, version 2 adds the history, and version 3 and later add a
    // game id that must not be negative.
    if (version >= 2 && !readHistory(in, x.history)) return false;
    return version < 3 || (in.number(x.gameId) && x.gameId >= 0);
}

// Stocks and dealers no play can make: below nothing. A game loaded with
// one would sell -5 liters for money, and its next save would not load.
bool playable(const SaveRecord& r)
{
    return r.mash >= 0 && r.liquor >= 0 && r.cabbage >= 0 && r.dealers >= 0 && r.sugar >= 0 && r.yeast >= 0;
}

// Version 4: the code as the game shows it, the day, then each kind's count.
bool readLuck(RecordReader& in, SavedLuck& luck)
{
    std::int16_t kinds = 0;
    if (!(in.text(luck.code) && in.number(luck.year) && in.number(luck.day) && in.number(kinds))) return false;
    // A code of any version of the rules, as long as it is whole.
    const CodeReading reading = readCode(luck.code);
    if (!reading.code || codeText(*reading.code) != luck.code) return false;
    // Kinds are bounded by kMostRollKinds before any count is read.
    if (kinds < 0 || static_cast<std::size_t>(kinds) > SavedLuck::kMostRollKinds) return false;
    for (int i = 0; i < kinds; ++i) {
        std::uint32_t count = 0;
        if (!in.number(count)) return false;
        luck.counts.push_back(count);
    }
    return true;
}

// A fermenting batch's days left, either way, as far as the file keeps
// them (a batch that missed its day counts on below nothing).
constexpr long long kMostBatchDays = 1'000'000'000;
// The actions' records are at most this long.
constexpr qsizetype kActionRecordLength = 64;

// Version 7: the game's run.
bool readRun(RecordReader& in, SavedRun& run)
{
    std::uint8_t partial = 0, cut = 0, outcome = 0;
    std::int16_t batches = 0;
    if (!(in.number(partial) && in.number(cut) && in.number(run.startYear) && in.number(run.startDay) &&
          in.number(batches)))
        return false;
    // The marks must be exactly 0 or 1, and the batch count at most kMostBatches.
    if (partial > 1 || cut > 1 || batches < 0 || batches > recipe::kMostBatches) return false;
    run.partial = partial == 1;
    run.cut = cut == 1;
    for (int i = 0; i < batches; ++i) {
        long long daysLeft = 0;
        std::int32_t liters = 0;
        // daysLeft is bounded both ways by kMostBatchDays, the range putRun clamps to when
        // writing.
        if (!in.number(daysLeft) || !in.number(liters) || daysLeft < -kMostBatchDays || daysLeft > kMostBatchDays ||
            liters < 0)
            return false;
        run.startQueue.push_back({daysLeft, liters});
    }
    rules::RunEnd& end = run.end;
    if (!(in.number(outcome) && in.number(end.year) && in.number(end.day) && in.number(end.worth) &&
          in.number(end.money) && in.number(end.dealers) && in.number(end.litersMade) && in.number(end.litersSold)))
        return false;
    // outcome must be 0 to 2 before the cast to RunOutcome.
    if (outcome > 2 || end.worth < kLeastWorth || end.worth > kMostWorth) return false;
    end.outcome = static_cast<rules::RunOutcome>(outcome);
    std::int32_t months = 0;
    // The month count is bounded by kMostMonths before any check is read.
    if (!in.number(months) || months < 0 || static_cast<std::size_t>(months) > rules::Run::kMostMonths) return false;
    for (std::int32_t i = 0; i < months; ++i) {
        std::uint32_t check = 0;
        if (!in.number(check)) return false;
        run.months.push_back(check);
    }
    std::int32_t actions = 0, records = 0;
    // Records cannot outnumber actions, since putRun puts at least one action in each record.
    if (!in.number(actions) || !in.number(records) || actions < 0 ||
        static_cast<std::size_t>(actions) > rules::Run::kMostActions || records < 0 || records > actions)
        return false;
    QString text;
    for (std::int32_t i = 0; i < records; ++i) {
        QString record;
        // Each record must be non-empty and at most kActionRecordLength characters; the records
        // are joined into one text before parsing.
        if (!in.text(record) || record.isEmpty() || record.size() > kActionRecordLength) return false;
        text += record;
    }
    std::optional<std::vector<rules::Action>> read = run_files::readActionText(text);
    // The parsed actions must number exactly as stated, or the run is refused.
    if (!read || read->size() != static_cast<std::size_t>(actions)) return false;
    run.actions = std::move(*read);
    return true;
}

// The run's records after the marks; false when the run would not read back.
bool putRun(QByteArray& out, const SavedRun& run)
{
    // The limits readRun enforces are checked before anything is written.
    if (run.startQueue.size() > static_cast<std::size_t>(recipe::kMostBatches) ||
        run.months.size() > rules::Run::kMostMonths || run.actions.size() > rules::Run::kMostActions ||
        run.end.worth < kLeastWorth || run.end.worth > kMostWorth)
        return false;
    // Each action whole in a record of at most 64 characters.
    QStringList records;
    QString record;
    // Packs action words greedily: a word that would take the record past 64 characters starts a
    // new one. With a record of 60 characters, an 8-character word gives 68, so the 60 are closed
    // and the new record begins with that word.
    for (const rules::Action& action : run.actions) {
        const QString word = run_files::actionText({action});
        if (!record.isEmpty() && record.size() + word.size() > kActionRecordLength) {
            records << record;
            record.clear();
        }
        record += word;
    }
    if (!record.isEmpty()) records << record;
    // The joined records must parse back to the very same actions, or the run is not written.
    const std::optional<std::vector<rules::Action>> back = run_files::readActionText(records.join(QString()));
    if (!back || *back != run.actions) return false;
    const auto put = [&out](long long value) {
        putNumber(out, value);
        out += "\r\n";
    };
    put(run.partial ? 1 : 0);
    put(run.cut ? 1 : 0);
    put(run.startYear);
    put(run.startDay);
    put(static_cast<long long>(run.startQueue.size()));
    for (const rules::Batch& batch : run.startQueue) {
        // Clamped into the ranges readRun accepts: daysLeft within plus or minus kMostBatchDays,
        // liters from 0 to the int32 maximum.
        put(std::clamp(batch.daysLeft, -kMostBatchDays, kMostBatchDays));
        put(std::clamp<long long>(batch.liters, 0, std::numeric_limits<std::int32_t>::max()));
    }
    const rules::RunEnd& end = run.end;
    // End figures go in the order readRun reads them, outcome first as its number.
    for (long long value : {(long long)end.outcome, (long long)end.year, (long long)end.day, (long long)end.worth,
                            (long long)end.money, (long long)end.dealers, (long long)end.litersMade,
                            (long long)end.litersSold})
        put(value);
    put(static_cast<long long>(run.months.size()));
    for (std::uint32_t check : run.months) put(check);
    put(static_cast<long long>(run.actions.size()));
    // Both counts are written: readRun checks the parse against the action count and reads exactly
    // the record count.
    put(static_cast<long long>(records.size()));
    for (const QString& line : records) {
        // A line putText cannot write fails the run, and the caller then drops the whole file.
        if (!putText(out, line)) return false;
        out += "\r\n";
    }
    return true;
}

}  // namespace

std::optional<SaveRecord> readSaveFile(const QByteArray& bytes)
{
    RecordReader in(bytes);
    SaveRecord r;
    // Only the sixteen plain records are read; anything after them is ignored.
    if (!readRecords(in, r)) return std::nullopt;
    return r;
}

std::optional<SavedGame> readSavedGame(const QByteArray& bytes)
{
    RecordReader in(bytes);
    SavedGame saved;
    // A save with negative stocks or dealers is refused even without an extension.
    if (!readRecords(in, saved.record) || !playable(saved.record)) return std::nullopt;
    // Nothing but whitespace after the plain records means a plain save.
    if (in.onlySpaceLeft()) return saved;
    QString marker;
    // When the next record cannot be read as text, the plain records alone are returned.
    if (!in.text(marker)) return saved;
    const int version = markerVersion(marker);
    if (version == 0) return saved;  // not ours: read as sixteen records
    // A marker naming the extension with a bad version refuses the whole file.
    if (version < 0) return std::nullopt;
    SaveExtension extension;
    if (!readExtension(in, extension, version)) return std::nullopt;
    saved.extension = std::move(extension);
    // Each version reads its own section and all earlier ones, in write order: luck from 4,
    // journal from 5, marks from 6, run from 7.
    if (version >= 4) {
        SavedLuck luck;
        if (!readLuck(in, luck)) return std::nullopt;
        saved.luck = std::move(luck);
    }
    if (version >= 5) {
        Journal journal;
        if (!readJournal(in, journal)) return std::nullopt;
        saved.journal = std::move(journal);
    }
    if (version >= 6) {
        // Each mark 0 or 1.
        std::uint8_t rewound = 0;
        std::uint8_t practice = 0;
        if (!in.number(rewound) || !in.number(practice) || rewound > 1 || practice > 1) return std::nullopt;
        saved.marks = SavedMarks{rewound == 1, practice == 1};
    }
    if (version >= 7) {
        SavedRun run;
        if (!readRun(in, run)) return std::nullopt;
        saved.run = std::move(run);
    }
    return saved;
}

namespace {

// The records and the extension up to the game's identity, under the
// version given.
std::optional<QByteArray> writeExtension(const SaveRecord& record, const SaveExtension& x, int version)
{
    // Starts from the sixteen plain records, so readSaveFile still reads an extended file's first
    // sixteen records.
    std::optional<QByteArray> out = writeSaveFile(record);
    if (!out || x.queue.size() > static_cast<std::size_t>(recipe::kMostBatches)) return std::nullopt;
    auto line = [&out] { *out += "\r\n"; };
    // The marker is the extension's name, a space and the version, as markerVersion expects.
    if (!putText(*out, kExtensionName + u' ' + QString::number(version))) return std::nullopt;
    line();
    for (long long value : {(long long)x.neutralBalance, (long long)x.smulleBalance,
                            (long long)x.mafiaBalance, (long long)x.gameYears,
                            (long long)x.queue.size()}) {
        putNumber(*out, value);
        line();
    }
    for (const SavedBatch& batch : x.queue) {
        putNumber(*out, batch.daysLeft);
        line();
        putNumber(*out, batch.liters);
        line();
    }
    const GameHistory& h = x.history;
    // History and game id are written whatever the version; the callers here pass 3 to 7, each of
    // which reads both.
    if (h.worth.size() > GameHistory::kMostDays) return std::nullopt;
    for (long long value : {(long long)h.litersMade, (long long)h.litersSold, (long long)h.worth.size()}) {
        putNumber(*out, value);
        line();
    }
    for (std::int64_t worth : h.worth) {
        putNumber(*out, worth);
        line();
    }
    putNumber(*out, x.gameId);
    line();
    return out;
}

}  // namespace

std::optional<QByteArray> writeSaveFile(const SaveRecord& record, const SaveExtension& extension)
{
    // A record with an extension but no luck is written as version 3.
    return writeExtension(record, extension, 3);
}

std::optional<QByteArray> writeSaveFile(const SavedGame& saved)
{
    if (!saved.extension) {
        // A later section without an earlier one is refused rather than written under a version
        // that would read it wrongly.
        if (saved.luck || saved.journal || saved.marks || saved.run) return std::nullopt;
        return writeSaveFile(saved.record);
    }
    if (!saved.luck) {
        if (saved.journal || saved.marks || saved.run) return std::nullopt;
        return writeSaveFile(saved.record, *saved.extension);
    }
    const SavedLuck& luck = *saved.luck;
    const CodeReading reading = readCode(luck.code);
    // The luck code must write back to exactly the same text, and counts stay within
    // kMostRollKinds, as readLuck demands.
    if (!reading.code || codeText(*reading.code) != luck.code || luck.counts.size() > SavedLuck::kMostRollKinds)
        return std::nullopt;
    // Marks need a journal and a run needs marks; the version is that of the highest section
    // present: run 7, marks 6, journal 5, luck alone 4.
    if ((saved.marks && !saved.journal) || (saved.run && !saved.marks)) return std::nullopt;
    std::optional<QByteArray> out =
        writeExtension(saved.record, *saved.extension, saved.run ? 7 : saved.marks ? 6 : saved.journal ? 5 : 4);
    // Sections follow in the order readSavedGame reads them: luck's code, year, day, count and
    // counts, then journal, marks and run.
    if (!out || !putText(*out, luck.code)) return std::nullopt;
    *out += "\r\n";
    for (long long value : {(long long)luck.year, (long long)luck.day, (long long)luck.counts.size()}) {
        putNumber(*out, value);
        *out += "\r\n";
    }
    for (std::uint32_t count : luck.counts) {
        putNumber(*out, count);
        *out += "\r\n";
    }
    if (saved.journal && !putJournal(*out, *saved.journal)) return std::nullopt;
    if (saved.marks) {
        putNumber(*out, saved.marks->rewound ? 1 : 0);
        *out += "\r\n";
        putNumber(*out, saved.marks->practice ? 1 : 0);
        *out += "\r\n";
    }
    if (saved.run && !putRun(*out, *saved.run)) return std::nullopt;
    return out;
}

}  // namespace player_files::saves
