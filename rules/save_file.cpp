#include "rules/save_file.h"

#include "rules/game_code.h"
#include "rules/recipe.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <limits>

namespace rules::saves {
namespace {

const char* const kCodePage = "windows-1252";

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Appends a number record: blank, digits, blank; or minus, digits, blank.
void putNumber(QByteArray& out, long long value)
{
    if (value >= 0) out += ' ';
    out += QByteArray::number(value);
    out += ' ';
}

// Appends a text record, or fails when the text would not read back as it
// is: a character outside the code page, a comma or a line end inside it,
// or blanks in front (the reader skips them).
bool putText(QByteArray& out, const QString& text)
{
    if (text.startsWith(u' ')) return false;
    for (QChar c : text)
        if (c == u',' || c == u'\r' || c == u'\n') return false;
    QStringEncoder encoder(kCodePage);
    const QByteArray bytes = encoder.encode(text);
    if (!encoder.isValid() || encoder.hasError()) return false;
    out += bytes;
    return true;
}

// Reads the records one after the other from the start of the bytes. Every
// read stays within the bytes; a record that cannot be read fails.
class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes) : data_(bytes) {}

    // A whole number, checked against the range of the field it goes into.
    template <typename Field>
    bool number(Field& field)
    {
        const std::optional<long long> value = number();
        if (!value || *value < std::numeric_limits<Field>::min() ||
            *value > std::numeric_limits<Field>::max())
            return false;
        field = static_cast<Field>(*value);
        return true;
    }

    bool text(QString& field)
    {
        if (!startRecord()) return false;
        const qsizetype begin = pos_;
        while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
        // One decoder for the whole file: making one by name costs more
        // than the decoding of a record.
        if (!decoder_.isValid()) return false;
        decoder_.resetState();
        field = decoder_.decode(QByteArrayView(data_).sliced(begin, pos_ - begin));
        closeRecord();
        return true;
    }

    // True when nothing but blanks and line ends is left.
    bool onlySpaceLeft() const
    {
        for (qsizetype i = pos_; i < data_.size(); ++i)
            if (data_[i] != ' ' && !isLineEnd(data_[i])) return false;
        return true;
    }

private:
    // Skips the blanks before a record; false at the end of the bytes.
    bool startRecord()
    {
        while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
        return pos_ < data_.size();
    }

    // Consumes the comma or the line end that closes a record, if any.
    void closeRecord()
    {
        if (pos_ >= data_.size()) return;
        if (data_[pos_] == ',') {
            ++pos_;
        } else if (data_[pos_] == '\r') {
            ++pos_;
            if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
        } else if (data_[pos_] == '\n') {
            ++pos_;
        }
    }

    // An optional minus sign and at least one digit, ended by a blank, a
    // comma, a line end or the end of the bytes.
    std::optional<long long> number()
    {
        if (!startRecord()) return std::nullopt;
        const bool negative = data_[pos_] == '-';
        if (negative) ++pos_;
        // Beyond every field's range; longer digit strings stop here.
        constexpr long long kBeyond = 1LL << 40;
        long long magnitude = 0;
        int digits = 0;
        while (pos_ < data_.size() && data_[pos_] >= '0' && data_[pos_] <= '9') {
            magnitude = std::min(kBeyond, magnitude * 10 + (data_[pos_] - '0'));
            ++digits;
            ++pos_;
        }
        if (digits == 0) return std::nullopt;
        if (pos_ < data_.size()) {
            const char end = data_[pos_];
            if (end != ' ' && end != ',' && !isLineEnd(end)) return std::nullopt;
        }
        while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
        closeRecord();
        return negative ? -magnitude : magnitude;
    }

    const QByteArray& data_;
    qsizetype pos_ = 0;
    QStringDecoder decoder_{kCodePage};
};

}  // namespace

std::optional<QByteArray> writeSaveFile(const SaveRecord& record)
{
    QByteArray out;
    auto line = [&out] { out += "\r\n"; };
    putNumber(out, record.identity);
    line();
    if (!putText(out, record.playerName)) return std::nullopt;
    line();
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
    if (!(in.number(h.litersMade) && in.number(h.litersSold) && in.number(days))) return false;
    if (h.litersMade < 0 || h.litersSold < 0 || days < 0 ||
        static_cast<std::size_t>(days) > GameHistory::kMostDays)
        return false;
    for (int i = 0; i < days; ++i) {
        std::int64_t worth = 0;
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
    if (count < 0 || static_cast<std::size_t>(count) > static_cast<std::size_t>(recipe::kMostBatches)) return false;
    for (int i = 0; i < count; ++i) {
        SavedBatch batch;
        if (!(in.number(batch.daysLeft) && in.number(batch.liters)) || batch.liters < 0) return false;
        x.queue.push_back(batch);
    }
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
    if (kinds < 0 || static_cast<std::size_t>(kinds) > SavedLuck::kMostRollKinds) return false;
    for (int i = 0; i < kinds; ++i) {
        std::uint32_t count = 0;
        if (!in.number(count)) return false;
        luck.counts.push_back(count);
    }
    return true;
}

// A figure of a journal record: digits with an optional minus sign, within
// what the journal keeps.
bool journalNumber(QStringView token, std::int64_t& value, std::int64_t least, std::int64_t most)
{
    if (token.isEmpty() || token.size() > 14) return false;
    for (qsizetype i = 0; i < token.size(); ++i)
        if (!(token[i].isDigit() && token[i].unicode() < 128) && !(i == 0 && token[i] == u'-' && token.size() > 1))
            return false;
    bool ok = false;
    value = token.toLongLong(&ok);
    return ok && value >= least && value <= most;
}

// Splits a record into `count` numbers and the text after them (the
// weekday, which may hold blanks of its own).
bool splitJournalRecord(const QString& record, qsizetype count, std::vector<QStringView>& numbers, QString& rest)
{
    numbers.clear();
    qsizetype pos = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype blank = record.indexOf(u' ', pos);
        if (blank < 0) return false;
        numbers.push_back(QStringView(record).sliced(pos, blank - pos));
        pos = blank + 1;
    }
    rest = record.mid(pos);
    return true;
}

bool readJournalEntry(RecordReader& in, JournalEntry& entry)
{
    QString record;
    if (!in.text(record)) return false;
    std::vector<QStringView> head;
    QString rest;
    if (!splitJournalRecord(record, 4, head, rest)) return false;
    std::int64_t year = 0, day = 0, event = 0, count = 0;
    if (!journalNumber(head[0], year, INT16_MIN, INT16_MAX) || !journalNumber(head[1], day, INT16_MIN, INT16_MAX) ||
        !journalNumber(head[2], event, 1, kLastJournalEvent) ||
        !journalNumber(head[3], count, 0, static_cast<std::int64_t>(Journal::kMostValues)))
        return false;
    std::vector<QStringView> values;
    QString weekday;
    if (!splitJournalRecord(rest, count, values, weekday)) return false;
    entry.year = static_cast<std::int16_t>(year);
    entry.day = static_cast<std::int16_t>(day);
    entry.event = static_cast<JournalEvent>(event);
    for (QStringView token : values) {
        std::int64_t value = 0;
        if (!journalNumber(token, value, -Journal::kMostFigure, Journal::kMostFigure)) return false;
        entry.values.push_back(value);
    }
    // The weekday is written as the file's weekday record is: no blanks in front.
    if (weekday.startsWith(u' ')) return false;
    entry.weekday = weekday;
    return true;
}

bool readDayRecord(RecordReader& in, DayRecord& day)
{
    QString record;
    if (!in.text(record)) return false;
    std::vector<QStringView> figures;
    if (!splitJournalRecord(record, 9, figures, day.weekday) || day.weekday.startsWith(u' ')) return false;
    std::int64_t v[9] = {};
    const std::int64_t i16[2] = {INT16_MIN, INT16_MAX};
    const std::int64_t i32[2] = {INT32_MIN, INT32_MAX};
    for (int i = 0; i < 9; ++i) {
        const std::int64_t* range = i < 2 || i == 5 ? i16 : i32;
        if (!journalNumber(figures[static_cast<std::size_t>(i)], v[i], range[0], range[1])) return false;
    }
    day.year = static_cast<std::int16_t>(v[0]);
    day.day = static_cast<std::int16_t>(v[1]);
    day.money = static_cast<std::int32_t>(v[2]);
    day.liquor = static_cast<std::int32_t>(v[3]);
    day.mash = static_cast<std::int32_t>(v[4]);
    day.dealers = static_cast<std::int16_t>(v[5]);
    day.neutralBalance = static_cast<std::int32_t>(v[6]);
    day.smulleBalance = static_cast<std::int32_t>(v[7]);
    day.mafiaBalance = static_cast<std::int32_t>(v[8]);
    return true;
}

// Version 5: the entries, then the days.
bool readJournal(RecordReader& in, Journal& journal)
{
    std::int32_t entries = 0;
    if (!in.number(entries) || entries < 0 || static_cast<std::size_t>(entries) > Journal::kMostEntries) return false;
    journal.entries.reserve(static_cast<std::size_t>(entries));
    for (std::int32_t i = 0; i < entries; ++i) {
        JournalEntry entry;
        if (!readJournalEntry(in, entry)) return false;
        journal.entries.push_back(std::move(entry));
    }
    std::int32_t days = 0;
    if (!in.number(days) || days < 0 || static_cast<std::size_t>(days) > Journal::kMostDays) return false;
    journal.days.reserve(static_cast<std::size_t>(days));
    for (std::int32_t i = 0; i < days; ++i) {
        DayRecord day;
        if (!readDayRecord(in, day)) return false;
        journal.days.push_back(std::move(day));
    }
    return true;
}

}  // namespace

std::optional<SaveRecord> readSaveFile(const QByteArray& bytes)
{
    RecordReader in(bytes);
    SaveRecord r;
    if (!readRecords(in, r)) return std::nullopt;
    return r;
}

std::optional<SavedGame> readSavedGame(const QByteArray& bytes)
{
    RecordReader in(bytes);
    SavedGame saved;
    if (!readRecords(in, saved.record) || !playable(saved.record)) return std::nullopt;
    if (in.onlySpaceLeft()) return saved;
    QString marker;
    if (!in.text(marker)) return saved;
    const int version = markerVersion(marker);
    if (version == 0) return saved;  // not ours: read as sixteen records
    if (version < 0) return std::nullopt;
    SaveExtension extension;
    if (!readExtension(in, extension, version)) return std::nullopt;
    saved.extension = std::move(extension);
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
    return saved;
}

namespace {

// The records and the extension up to the game's identity, under the
// version given.
std::optional<QByteArray> writeExtension(const SaveRecord& record, const SaveExtension& x, int version)
{
    std::optional<QByteArray> out = writeSaveFile(record);
    if (!out || x.queue.size() > static_cast<std::size_t>(recipe::kMostBatches)) return std::nullopt;
    auto line = [&out] { *out += "\r\n"; };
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

// A weekday ends its journal record, which putText() checks whole; the
// reader takes no blank in front of it.
bool weekdayWritable(const QString& weekday) { return !weekday.startsWith(u' '); }

bool putJournal(QByteArray& out, const Journal& journal)
{
    if (journal.entries.size() > Journal::kMostEntries || journal.days.size() > Journal::kMostDays) return false;
    putNumber(out, static_cast<long long>(journal.entries.size()));
    out += "\r\n";
    for (const JournalEntry& e : journal.entries) {
        const auto event = static_cast<std::uint16_t>(e.event);
        if (!isKnownEvent(event) || e.values.size() > Journal::kMostValues || !weekdayWritable(e.weekday))
            return false;
        QString record = QString::number(e.year) + u' ' + QString::number(e.day) + u' ' + QString::number(event) +
                         u' ' + QString::number(e.values.size()) + u' ';
        for (std::int64_t value : e.values) {
            if (value < -Journal::kMostFigure || value > Journal::kMostFigure) return false;
            record += QString::number(value) + u' ';
        }
        if (!putText(out, record + e.weekday)) return false;
        out += "\r\n";
    }
    putNumber(out, static_cast<long long>(journal.days.size()));
    out += "\r\n";
    for (const DayRecord& d : journal.days) {
        if (!weekdayWritable(d.weekday)) return false;
        QString record;
        for (long long value : {(long long)d.year, (long long)d.day, (long long)d.money, (long long)d.liquor,
                                (long long)d.mash, (long long)d.dealers, (long long)d.neutralBalance,
                                (long long)d.smulleBalance, (long long)d.mafiaBalance})
            record += QString::number(value) + u' ';
        if (!putText(out, record + d.weekday)) return false;
        out += "\r\n";
    }
    return true;
}

}  // namespace

std::optional<QByteArray> writeSaveFile(const SaveRecord& record, const SaveExtension& extension)
{
    return writeExtension(record, extension, 3);
}

std::optional<QByteArray> writeSaveFile(const SavedGame& saved)
{
    if (!saved.extension) {
        if (saved.luck || saved.journal) return std::nullopt;
        return writeSaveFile(saved.record);
    }
    if (!saved.luck) {
        if (saved.journal) return std::nullopt;
        return writeSaveFile(saved.record, *saved.extension);
    }
    const SavedLuck& luck = *saved.luck;
    const CodeReading reading = readCode(luck.code);
    if (!reading.code || codeText(*reading.code) != luck.code || luck.counts.size() > SavedLuck::kMostRollKinds)
        return std::nullopt;
    std::optional<QByteArray> out = writeExtension(saved.record, *saved.extension, saved.journal ? 5 : 4);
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
    return out;
}

SaveRecord saveRecordOf(const Game& s)
{
    return SaveRecord{s.identity,   s.playerName, s.money,      s.mash,       s.liquor,
                      s.cabbage,    s.dealers,    s.sugar,      s.yeast,      s.spareCount,
                      s.stillModel, s.stillBrowse, s.stillUses, s.day,        s.year,
                      s.weekday};
}

void applySaveRecord(const SaveRecord& r, Game& s)
{
    s.identity = r.identity;
    s.playerName = r.playerName;
    s.money = r.money;
    s.mash = r.mash;
    s.liquor = r.liquor;
    s.cabbage = r.cabbage;
    s.dealers = r.dealers;
    s.sugar = r.sugar;
    s.yeast = r.yeast;
    s.spareCount = r.spareCount;
    s.stillModel = r.stillModel;
    s.stillBrowse = r.stillBrowse;
    s.stillUses = r.stillUses;
    s.day = r.day;
    s.year = r.year;
    s.weekday = r.savedWeekday;
}

}  // namespace rules::saves
