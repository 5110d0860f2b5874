/*
 * Appends records to the caller's byte array. Each kind of field reserves its room through
 * beginField, which puts the separator before every field but a line's first; endLine closes the
 * record and makes the next field a first one again. Bytes are written through raw pointers into
 * the array, which hold only until it grows again.
 */
#include "Csv.h"
#include "ShortestDecimal.h"

#include <algorithm>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char kQuote = '"';

} // namespace

// The new bytes are not initialised, so the caller has to fill all of them or cut off the rest.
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
        *to++ = m_style.separator;
    }
    return to;
}

void CsvLineWriter::field(QStringView text) {
    bool mustQuote = false;
    bool ascii = true;
    qsizetype quotes = 0;
    const QChar separator = QLatin1Char(m_style.separator);
    for (const QChar c : text) {
        quotes += c == u'"' ? 1 : 0;
        mustQuote = mustQuote || c == separator || c == u'\n' || c == u'\r';
        ascii = ascii && c.unicode() < 0x80;
    }
    mustQuote = mustQuote || quotes > 0;
    // Such characters take several bytes in UTF-8, so the room can't be counted from the text's
    // length and the field is encoded first.
    if (!ascii) {
        const QString quoted =
            mustQuote ? u'"' + text.toString().replace(u'"', u"\"\""_s) + u'"' : text.toString();
        const QByteArray bytes = quoted.toUtf8();
        std::copy(bytes.cbegin(), bytes.cend(), beginField(bytes.size()));
        return;
    }
    // Written in place: one growth of the text for the whole field.
    char* to = beginField(text.size() + quotes + (mustQuote ? 2 : 0));
    // The room reserved is exact: a"b has 3 characters, 1 quote to double and 2 around it, 6 bytes
    // in all.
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
    // Empty fields are nothing but the separators between them: three at a line's start take two,
    // and beginField adds one more when a field precedes them.
    std::fill_n(beginField(count - 1), count - 1, m_style.separator);
}

void CsvLineWriter::number(double value) {
    char* const to = beginField(static_cast<qsizetype>(kShortestDecimalRoom));
    char* const end = writeShortestDecimal(to, value);
    if (m_style.decimalPoint != '.') {
        std::replace(to, end, '.', m_style.decimalPoint);
    }
    // Room was taken for the longest number, so the unused tail is cut off.
    m_out.truncate(end - m_out.constData());
}

void CsvLineWriter::endLine() {
    *grow(1) = '\n';
    m_lineStarted = false;
}

QString csvLine(const QStringList& fields, CsvStyle style) {
    QByteArray line;
    CsvLineWriter writer(line, style);
    for (const QString& field : fields) {
        writer.field(field);
    }
    writer.endLine();
    return QString::fromUtf8(line);
}

} // namespace vesk::cli
