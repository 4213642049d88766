/*
 * Reads and writes a saved game's journal through RecordReader, putNumber and putText: a count
 * record, that many entry records, another count record, then that many day records. Each entry or
 * day is one text record of figures, each followed by a single blank, ending in the weekday.
 * readJournal takes a figure only as plain ASCII digits within its field's range, and putJournal
 * refuses any journal whose records would not read back. Both stop at the first failing record, so
 * on false the caller must drop the partly read journal or the bytes already appended.
 */
#include "player_files/journal_records.h"

#include <cstdint>
#include <vector>

namespace player_files::saves {

using namespace records;
using rules::DayRecord;
using rules::Journal;
using rules::JournalEntry;
using rules::JournalEvent;
using rules::isKnownEvent;
using rules::kLastJournalEvent;

namespace {

// A figure of a journal record: digits with an optional minus sign, within
// what the journal keeps.
bool journalNumber(QStringView token, std::int64_t& value, std::int64_t least, std::int64_t most)
{
    // At most 14 characters, so toLongLong cannot overflow before the range check. Every character
    // must be an ASCII digit, except a minus sign in front of at least one digit: "-", "+5", " 5"
    // and non-ASCII digits all fail.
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
    // Every one of the count numbers must be followed by a blank. The views point into record and
    // hold only while it lives. Two blanks in a row give an empty number, which journalNumber then
    // refuses.
    numbers.clear();
    qsizetype pos = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype blank = record.indexOf(u' ', pos);
        if (blank < 0) return false;
        numbers.push_back(QStringView(record).sliced(pos, blank - pos));
        pos = blank + 1;
    }
    // The rest is everything after the last blank taken, and it may be empty. With count 2, "500
    // -7 Monday" gives "500" and "-7" and the rest "Monday".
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
    // Year and day must fit int16, the event must be 1 to kLastJournalEvent and the count 0 to
    // Journal::kMostValues. The casts below rely on these bounds.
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
        // When a figure fails, entry is left partly filled, and readJournal drops it along with
        // the whole journal.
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
        // Year, day and dealers (figures 0, 1 and 5) must fit int16, and the six others int32,
        // matching the casts below.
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

}  // namespace

// Version 5: the entries, then the days.
bool readJournal(RecordReader& in, Journal& journal)
{
    std::int32_t entries = 0;
    // The count is checked before reserve, so a damaged count cannot reserve more than
    // Journal::kMostEntries entries. Any failing entry fails the whole journal and leaves it
    // partly filled.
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

namespace {

// A weekday ends its journal record, which putText() checks whole; the
// reader takes no blank in front of it.
bool weekdayWritable(const QString& weekday) { return !weekday.startsWith(u' '); }

}  // namespace

bool putJournal(QByteArray& out, const Journal& journal)
{
    if (journal.entries.size() > Journal::kMostEntries || journal.days.size() > Journal::kMostDays) return false;
    putNumber(out, static_cast<long long>(journal.entries.size()));
    out += "\r\n";
    for (const JournalEntry& e : journal.entries) {
        const auto event = static_cast<std::uint16_t>(e.event);
        if (!isKnownEvent(event) || e.values.size() > Journal::kMostValues || !weekdayWritable(e.weekday))
            return false;
        // The record takes the shape the reader splits: year, day, event and count, then each
        // figure, every one followed by one blank, then the weekday. With two figures: "1998 12 3
        // 2 500 -7 Monday".
        QString record = QString::number(e.year) + u' ' + QString::number(e.day) + u' ' + QString::number(event) +
                         u' ' + QString::number(e.values.size()) + u' ';
        for (std::int64_t value : e.values) {
            // A figure the reader would refuse fails here, and out keeps the records already
            // appended.
            if (value < -Journal::kMostFigure || value > Journal::kMostFigure) return false;
            record += QString::number(value) + u' ';
        }
        // putText refuses a comma, a line end or a character outside Windows-1252 anywhere in the
        // record, the weekday included. The reader's closeRecord consumes the CR LF after it.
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

}  // namespace player_files::saves
