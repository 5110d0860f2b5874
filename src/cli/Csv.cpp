/*
 * Reads CSV as a stream of bytes and writes it straight onto the end of a byte array. In the
 * reader, next() starts a record and scan() runs the quote state machine, taking bytes through
 * peek() and get() from a block that refill() replaces. Work is done on raw bytes, and a field is
 * decoded only when it ends. The writer keeps one bit of state, whether the line has begun, which
 * decides the commas.
 */
#include "Csv.h"

#include "ShortestDecimal.h"

#include <QBuffer>
#include <algorithm>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char kQuote = '"';
constexpr qint64 kBlockBytes = qint64{64} * 1024;
constexpr QChar kByteOrderMark(0xFEFF);

} // namespace

CsvReader::CsvReader(QIODevice& input, qsizetype maxRecordBytes)
    : m_input(input)
    , m_maxRecordBytes(maxRecordBytes)
    , m_decoder(QStringDecoder::Utf8,
                QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom) {}

bool CsvReader::refill() {
    // Once the end or an error has been met, the device is not read again.
    if (m_atEnd) {
        return false;
    }
    // A short text in memory or a small file takes no more than its size.
    const qint64 want = m_input.isSequential()
                            ? kBlockBytes
                            : std::clamp<qint64>(m_input.bytesAvailable(), 1, kBlockBytes);
    m_block.resize(want);
    const qint64 got = m_input.read(m_block.data(), want);
    if (got <= 0) {
        m_readFailed = got < 0;
        m_atEnd = true;
        m_block.clear();
        m_pos = 0;
        return false;
    }
    m_block.resize(got);
    m_pos = 0;
    // Counts what was taken from the device, which may run ahead of the records handed out by up
    // to a block.
    m_bytesRead += got;
    return true;
}

int CsvReader::peek() {
    // May replace the block, so no pointer into it may be kept across a call.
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

void CsvReader::endField(CsvRecord& record) {
    // A record being skipped still comes through here, to set m_started and clear the field, but
    // gains no fields.
    if (record.problem != CsvProblem::TooLong) {
        // Plain ASCII, the common case, reads the same in Latin-1 without the decoder's work.
        const bool ascii = std::all_of(m_field.cbegin(), m_field.cend(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        QString field = ascii ? QString::fromLatin1(m_field) : QString(m_decoder(m_field));
        if (!m_started && field.startsWith(kByteOrderMark)) {
            field.remove(0, 1);
        }
        record.fields.append(std::move(field));
    }
    m_started = true;
    m_field.clear();
}

// A CR followed by LF ends one line, not two.
void CsvReader::noteLineEnd(char c) {
    // The peek may fetch the next block, so a CR LF split between two blocks is still one line
    // end.
    if (c == '\r' && peek() == '\n') {
        get();
    }
    ++m_line;
}

bool CsvReader::next(CsvRecord& record) {
    // Runs to the end of the record given up last time, from the quote state it stopped in,
    // without a limit. Lines are still counted, so the next record's number stays right.
    if (m_skipping) {
        CsvRecord rest;
        rest.problem = CsvProblem::TooLong;
        m_skipping = false;
        scan(rest, m_skipQuoted, false);
    }
    record = CsvRecord();
    // A line end at the end of the text makes no extra record, but an empty line is a record with
    // one empty field.
    if (peek() < 0) {
        return false;
    }
    // The records of a file mostly have as many fields as the one before.
    record.fields.reserve(m_lastFieldCount);
    record.line = m_line;
    m_recordBytes = 0;
    m_field.clear();
    bool quoted = false;
    // A record over the limit is still returned as true, with its problem set, so a caller can
    // report it and go on.
    if (!scan(record, quoted, true)) {
        // The rest of the record is skipped when the next one is asked for.
        record.problem = CsvProblem::TooLong;
        record.fields.clear();
        m_field.clear();
        m_skipping = true;
        m_skipQuoted = quoted;
    }
    // Not more than a usual record: a block holds thousands of records.
    m_lastFieldCount = std::min<qsizetype>(record.fields.size(), 64);
    return true;
}

// Takes the bytes up to the next one that means something at this place (a quote, a line
// end, outside quotes a comma) in the block read, at once.
void CsvReader::takeOrdinaryBytes(bool quoted, bool keep) {
    const char* const begin = m_block.constData() + m_pos;
    const char* const end = m_block.constData() + m_block.size();
    const char* const stop = std::find_if(begin, end, [quoted](char c) {
        return c == kQuote || c == '\n' || c == '\r' || (!quoted && c == ',');
    });
    const auto count = static_cast<qsizetype>(stop - begin);
    // While skipping, bytes are passed over and counted but not stored, so memory does not grow
    // with the record.
    if (keep && count > 0) {
        const qsizetype at = m_field.size();
        m_field.resize(at + count);
        std::copy(begin, stop, m_field.data() + at);
    }
    m_pos += count;
    m_recordBytes += count;
}

bool CsvReader::scan(CsvRecord& record, bool& quoted, bool limited) {
    const bool keep = record.problem != CsvProblem::TooLong;
    for (;;) {
        // Catches growth by single bytes from get(), such as a long run of commas.
        if (limited && m_recordBytes > m_maxRecordBytes) {
            return false;
        }
        takeOrdinaryBytes(quoted, keep);
        // Checked before the line end is taken: a record of exactly the limit passes, one byte
        // more does not.
        if (limited && m_recordBytes > m_maxRecordBytes) {
            return false;
        }
        const int c = get();
        // The end of the input closes the last record as a line end would. One with an open quote
        // keeps its fields and is marked.
        if (c < 0) {
            endField(record);
            if (quoted && record.problem == CsvProblem::None) {
                record.problem = CsvProblem::UnclosedQuote;
            }
            return true;
        }
        const char ch = static_cast<char>(c);
        if (quoted) {
            if (ch != kQuote) {
                // A line break inside quotes belongs to the field and is kept as written, CR LF
                // included; only the line count moves on.
                if (ch == '\n' || ch == '\r') {
                    if (keep) {
                        m_field.append(ch);
                    }
                    if (ch == '\r' && peek() == '\n') {
                        get();
                        if (keep) {
                            m_field.append('\n');
                        }
                    }
                    ++m_line;
                } else if (keep) {
                    // Reached when the bulk copy stopped at the end of a block: get() then fetched
                    // the next block and its first byte.
                    m_field.append(ch);
                }
            } else if (peek() == kQuote) {
                get();
                // Two quotes inside a quoted field stand for one.
                if (keep) {
                    m_field.append(kQuote);
                }
            } else {
                quoted = false;
            }
            continue;
        }
        // A quote opens anywhere in a field, not just at its start: ab"c,d"e reads as abc,de.
        if (ch == kQuote) {
            quoted = true;
            record.quoteLine = m_line;
        } else if (ch == ',') {
            endField(record);
        } else if (ch == '\n' || ch == '\r') {
            noteLineEnd(ch);
            endField(record);
            return true;
        } else if (keep) {
            m_field.append(ch);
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
        // The moved-from record can be used again because next() assigns a fresh one first.
        records.push_back(std::move(record));
    }
    return records;
}

// The pointer holds only until the text grows again, and the new bytes are not set, so the caller
// must fill or truncate them.
char* CsvLineWriter::grow(qsizetype count) {
    const qsizetype at = m_out.size();
    m_out.resize(at + count);
    return m_out.data() + at;
}

char* CsvLineWriter::beginField(qsizetype room) {
    const bool first = !m_lineStarted;
    m_lineStarted = true;
    char* to = grow(room + (first ? 0 : 1));
    if (!first) {
        *to++ = ',';
    }
    return to;
}

void CsvLineWriter::field(QStringView text) {
    bool mustQuote = false;
    bool ascii = true;
    // Counted to size the field exactly: a"b has 3 characters, 1 quote to double and 2 around it,
    // 6 bytes for "a""b".
    qsizetype quotes = 0;
    for (const QChar c : text) {
        quotes += c == u'"' ? 1 : 0;
        mustQuote = mustQuote || c == u',' || c == u'\n' || c == u'\r';
        ascii = ascii && c.unicode() < 0x80;
    }
    mustQuote = mustQuote || quotes > 0;
    // Outside ASCII a character takes more than one byte, so the length is known only after
    // encoding.
    if (!ascii) {
        const QString quoted =
            mustQuote ? u'"' + text.toString().replace(u'"', u"\"\""_s) + u'"' : text.toString();
        const QByteArray bytes = quoted.toUtf8();
        std::copy(bytes.cbegin(), bytes.cend(), beginField(bytes.size()));
        return;
    }
    // Written in place: one growth of the text for the whole field.
    char* to = beginField(text.size() + quotes + (mustQuote ? 2 : 0));
    if (mustQuote) {
        *to++ = kQuote;
    }
    for (const QChar c : text) {
        if (c == u'"') {
            *to++ = kQuote;
        }
        *to++ = static_cast<char>(c.unicode());
    }
    if (mustQuote) {
        *to = kQuote;
    }
}

void CsvLineWriter::emptyFields(qsizetype count) {
    if (count <= 0) {
        return;
    }
    // Empty fields are just separators. After one field, a count of 3 adds one comma from
    // beginField() and two here; at the start of a line it adds two in all.
    std::fill_n(beginField(count - 1), count - 1, ',');
}

void CsvLineWriter::number(double value) {
    char* const to = beginField(static_cast<qsizetype>(kShortestDecimalRoom));
    // The most room a number can need is taken first, then the text is cut back to where the
    // digits ended.
    m_out.truncate(writeShortestDecimal(to, value) - m_out.constData());
}

void CsvLineWriter::endLine() {
    *grow(1) = '\n';
    m_lineStarted = false;
}

QString csvLine(const QStringList& fields) {
    QByteArray line;
    CsvLineWriter writer(line);
    for (const QString& field : fields) {
        writer.field(field);
    }
    writer.endLine();
    return QString::fromUtf8(line);
}

QString csvProblemText(const CsvRecord& record) {
    const QString line = u"line "_s + QString::number(record.line) + u": "_s;
    switch (record.problem) {
    case CsvProblem::None:
        return {};
    case CsvProblem::UnclosedQuote:
        return line + u"the quote opened on line "_s + QString::number(record.quoteLine) +
               u" is not closed"_s;
    case CsvProblem::TooLong:
        return line + u"the record is longer than "_s +
               QString::number(kMaxCsvRecordBytes / kMebibyte) + u" MiB"_s;
    }
    return {};
}

} // namespace vesk::cli
