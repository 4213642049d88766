#pragma once
// The records of a saved-game file, one after the other: a number record is
// a blank (or a minus sign), the digits and a blank; a text record is the
// text as it is, in Windows-1252. The saved game and the journal inside it
// are written and read through these.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <limits>
#include <optional>

namespace player_files::saves::records {

inline constexpr const char* kCodePage = "windows-1252";

inline bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Appends a number record: blank, digits, blank; or minus, digits, blank.
inline void putNumber(QByteArray& out, long long value)
{
    if (value >= 0) out += ' ';
    out += QByteArray::number(value);
    out += ' ';
}

// Appends a text record, or fails when the text would not read back as it
// is: a character outside the code page, a comma or a line end inside it,
// or blanks in front (the reader skips them).
inline bool putText(QByteArray& out, const QString& text)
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

}  // namespace player_files::saves::records
