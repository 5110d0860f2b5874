/*
 * Reads separated values in two stages. CsvReader pulls blocks from the device and finds where
 * each record ends, looking only at quotes and line ends; csvFields then splits the record's bytes
 * and decodes each field. The CsvRecord form of next() joins both stages, and readCsv repeats it
 * over a whole text. Both stages must follow the same quote rules, or a line break that scan()
 * kept inside a field would be split differently later.
 */
#include "Csv.h"

#include <QBuffer>
#include <QStringDecoder>
#include <algorithm>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char kQuote = '"';
constexpr qint64 kBlockBytes = qint64{64} * 1024;
constexpr QChar kByteOrderMark(0xFEFF);

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Plain ASCII, the common case, reads the same in Latin-1 without the decoder's work; a
// U+FEFF stays as it is, but for the byte-order mark at the text's start.
QString decodedField(QByteArrayView bytes, bool textStart) {
    // Each field on its own, a leading U+FEFF kept (QString::fromUtf8 would drop it).
    QString field =
        isAscii(bytes)
            ? QString::fromLatin1(bytes)
            : QString(QStringDecoder(QStringDecoder::Utf8,
                                     QStringDecoder::Flag::Stateless |
                                         QStringDecoder::Flag::ConvertInitialBom)(bytes));
    if (textStart && field.startsWith(kByteOrderMark)) {
        field.remove(0, 1);
    }
    return field;
}

bool isSeparator(char c) {
    return c == ',' || c == ';' || c == '\t';
}

} // namespace

CsvStyle csvStyleOf(char separator) {
    return CsvStyle{separator, separator == ';' ? ',' : '.'};
}

// Quotes are dropped wherever they stand, not just at a field's edges, and a doubled quote inside
// quotes leaves one. With ";" as separator, a"b;c"d is the single field ab;cd, and "a""b" is a"b.
QStringList csvFields(QByteArrayView bytes, const RawCsvRecord& record, char separator) {
    QStringList fields;
    if (record.problem == CsvProblem::TooLong) {
        return fields;
    }
    const QByteArrayView text = bytes.sliced(record.begin, record.size);
    QByteArray field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == kQuote) {
            if (!quoted) {
                quoted = true;
            } else if (i + 1 < text.size() && text[i + 1] == kQuote) {
                field.append(kQuote);
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == separator && !quoted) {
            // The list is empty only while the first field is being added, so a byte-order mark is
            // removed there and nowhere else.
            fields.append(decodedField(field, record.textStart && fields.isEmpty()));
            field.resize(0);
        } else {
            field.append(c);
        }
    }
    // The last field has no separator after it, so it is added here. A blank line therefore gives
    // one empty field, and "a;" gives "a" and an empty one.
    fields.append(decodedField(field, record.textStart && fields.isEmpty()));
    return fields;
}

std::optional<char> firstCsvSeparator(QByteArrayView record) {
    bool quoted = false;
    for (const char c : record) {
        // A doubled quote flips the state twice and leaves it as it was, so no look at the next
        // byte is needed.
        if (c == kQuote) {
            quoted = !quoted;
        } else if (!quoted && isSeparator(c)) {
            return c;
        }
    }
    return std::nullopt;
}

CsvReader::CsvReader(QIODevice& input, qsizetype maxRecordBytes)
    : m_input(input)
    , m_maxRecordBytes(maxRecordBytes) {}

bool CsvReader::refill() {
    if (m_atEnd) {
        return false;
    }
    // A short text in memory or a small file takes no more than its size.
    const qint64 want = m_input.isSequential()
                            ? kBlockBytes
                            : std::clamp<qint64>(m_input.bytesAvailable(), 1, kBlockBytes);
    // At least one byte is asked for even when the device reports none available, so that the end
    // is learned from read() itself.
    m_block.resize(want);
    const qint64 got = m_input.read(m_block.data(), want);
    // Zero bytes and a failure both end the input for good, as m_atEnd stops later reads; only a
    // negative count sets m_readFailed. The emptied block keeps peek() from returning old bytes.
    if (got <= 0) {
        m_readFailed = got < 0;
        m_atEnd = true;
        m_block.clear();
        m_pos = 0;
        return false;
    }
    m_block.resize(got);
    m_pos = 0;
    m_bytesRead += got;
    return true;
}

// Looks at the next byte without taking it, reading a new block when the current one is used up.
// The cast keeps bytes from 0x80 up positive: 0xFF is returned as 255 and can't be mistaken for
// the -1 of the end.
int CsvReader::peek() {
    if (m_pos >= m_block.size() && !refill()) {
        return -1;
    }
    return static_cast<unsigned char>(m_block[m_pos]);
}

int CsvReader::get() {
    const int c = peek();
    if (c >= 0) {
        ++m_pos;
        ++m_recordBytes;
    }
    return c;
}

// A CR followed by LF ends one line, not two.
void CsvReader::noteLineEnd(char c) {
    // peek() may load the next block here, so a CR LF pair split between two blocks still counts
    // as one line end.
    if (c == '\r' && peek() == '\n') {
        get();
    }
    ++m_line;
}

bool CsvReader::next(CsvRecord& record, char separator) {
    RawCsvRecord raw;
    m_record.resize(0);
    record = CsvRecord();
    if (!next(raw, m_record)) {
        return false;
    }
    record.fields = csvFields(m_record, raw, separator);
    record.line = raw.line;
    record.problem = raw.problem;
    record.quoteLine = raw.quoteLine;
    return true;
}

bool CsvReader::next(RawCsvRecord& record, QByteArray& bytes) {
    if (m_skipping) {
        RawCsvRecord rest;
        m_skipping = false;
        // Finishes the record that went over the limit: nothing is kept and no limit applies. The
        // saved quote state matters, since a line break inside its open quotes must not be taken
        // for its end. Lines are still counted, so the next record's number stays right.
        scan(rest, bytes, m_skipQuoted, false, false);
    }
    record = RawCsvRecord();
    // Checked before a record is started, so a line end that closes the text adds no empty record:
    // "a" and LF make one record, not two.
    if (peek() < 0) {
        return false;
    }
    // Records may share one array: this one starts after what the caller already holds there, and
    // a record that grows too long is cut back to this point only.
    record.begin = bytes.size();
    record.line = m_line;
    record.textStart = !m_started;
    m_started = true;
    m_recordBytes = 0;
    bool quoted = false;
    if (!scan(record, bytes, quoted, true, true)) {
        // The rest of the record is skipped when the next one is asked for.
        record.problem = CsvProblem::TooLong;
        bytes.truncate(record.begin);
        m_skipping = true;
        m_skipQuoted = quoted;
    }
    record.size = bytes.size() - record.begin;
    return true;
}

// Takes the bytes up to the next one that means something at this place (a quote, a line
// end) in the block read, at once.
void CsvReader::takeOrdinaryBytes(QByteArray& bytes, bool keep) {
    // Searches only the block in memory and never refills it; an empty or used-up block gives a
    // count of 0, and scan() then goes on with get().
    const char* const begin = m_block.constData() + m_pos;
    const char* const end = m_block.constData() + m_block.size();
    const char* const stop =
        std::find_if(begin, end, [](char c) { return c == kQuote || c == '\n' || c == '\r'; });
    const auto count = static_cast<qsizetype>(stop - begin);
    if (keep && count > 0) {
        bytes.append(begin, count);
    }
    m_pos += count;
    m_recordBytes += count;
}

// Each turn takes a run of ordinary bytes, then a single byte through get(), which is what loads
// the next block. Quotes stay in the bytes, doubled ones as pairs, because csvFields interprets
// them again. The line end that closes the record is not kept.
bool CsvReader::scan(RawCsvRecord& record, QByteArray& bytes, bool& quoted, bool limited,
                     bool keep) {
    const auto keepByte = [&](char c) {
        if (keep) {
            bytes.append(c);
        }
    };
    for (;;) {
        // Tested twice a turn: here for the single bytes added by the previous turn, below for the
        // run just taken. A record of exactly the limit passes, since its closing line end returns
        // before another test.
        if (limited && m_recordBytes > m_maxRecordBytes) {
            return false;
        }
        takeOrdinaryBytes(bytes, keep);
        if (limited && m_recordBytes > m_maxRecordBytes) {
            return false;
        }
        const int c = get();
        if (c < 0) {
            if (quoted && record.problem == CsvProblem::None) {
                record.problem = CsvProblem::UnclosedQuote;
            }
            return true;
        }
        const char ch = static_cast<char>(c);
        if (ch != kQuote && ch != '\n' && ch != '\r') {
            // The block ended before it.
            keepByte(ch);
        } else if (ch == kQuote) {
            keepByte(ch);
            if (!quoted) {
                quoted = true;
                // Overwritten at each opening quote, so at the end of the input it names the one
                // left open. It means something only together with UnclosedQuote.
                record.quoteLine = m_line;
            } else if (peek() == kQuote) {
                keepByte(static_cast<char>(get()));
            } else {
                quoted = false;
            }
        } else if (!quoted) {
            noteLineEnd(ch);
            return true;
        } else {
            // A line break inside quotes belongs to the field, CR LF as it stands.
            keepByte(ch);
            if (ch == '\r' && peek() == '\n') {
                keepByte(static_cast<char>(get()));
            }
            ++m_line;
        }
    }
}

std::vector<CsvRecord> readCsv(QByteArrayView text) {
    QByteArray bytes = text.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    std::vector<CsvRecord> records;
    CsvRecord record;
    while (reader.next(record)) {
        // The moved-from record can be used again because next() resets it before filling it.
        records.push_back(std::move(record));
    }
    return records;
}

QString csvProblemText(const CsvRecord& record) {
    const QString line = u"redak "_s + QString::number(record.line) + u": "_s;
    switch (record.problem) {
    case CsvProblem::None:
        return {};
    case CsvProblem::UnclosedQuote:
        return line + u"navodnik otvoren u retku "_s + QString::number(record.quoteLine) +
               u" nije zatvoren"_s;
    case CsvProblem::TooLong:
        return line + u"zapis je dulji od "_s + QString::number(kMaxCsvRecordBytes / kMebibyte) +
               u" MiB"_s;
    }
    return {};
}

} // namespace vesk::cli
