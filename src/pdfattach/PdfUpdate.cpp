/*
 * Reads just enough of a PDF file's structure to add an incremental update, and writes that
 * update. Reading starts at the end: lastTrailer finds the newest trailer, and objectText goes
 * from its cross-reference section back through /Prev until a section lists the object. PdfUpdate
 * then keeps the file's bytes and appends to them: write notes where each object starts, and
 * finished turns those notes into a new section that points back to the old one. Only plain-text
 * cross-reference tables are read; for other structures the readers answer none, and
 * attachedByUpdate then gives up.
 */
#include "PdfUpdate.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads a cross-reference section's lines from `at` on.
class XrefReader {
public:
    XrefReader(const QByteArray& pdf, qint64 at)
        : m_pdf(pdf)
        , m_at(at) {}

    // An empty result may be a blank line or the end of the data; only at() tells them apart, as
    // it turns to -1 at the end and stays there. A last line without a newline counts as the end.
    QByteArray line() {
        const qsizetype end = m_pdf.indexOf('\n', m_at);
        if (m_at < 0 || end < 0) {
            m_at = -1;
            return {};
        }
        QByteArray text = m_pdf.mid(m_at, end - m_at).trimmed();
        m_at = end + 1;
        return text;
    }
    qint64 at() const { return m_at; }

private:
    // A reference, so the bytes must outlive the reader.
    const QByteArray& m_pdf;
    qint64 m_at;
};

// Where object `number` starts by this section; -1 when the section marks it free, none when
// the section does not list it.
std::optional<qint64> offsetInSection(const QByteArray& pdf, qint64 section, qint64 number) {
    XrefReader reader(pdf, section);
    if (reader.line() != "xref") {
        return std::nullopt;
    }
    for (;;) {
        // A range line such as "5 2" says that the next two lines are objects 5 and 6. The line
        // "trailer" has one word, which ends the search with the object not listed.
        const QList<QByteArray> range = reader.line().split(' ');
        if (range.size() != 2) {
            return std::nullopt;
        }
        bool firstRead = false;
        bool countRead = false;
        const qint64 first = range[0].toLongLong(&firstRead);
        const qint64 count = range[1].toLongLong(&countRead);
        // No section lists more objects than the file has bytes.
        if (!firstRead || !countRead || first < 0 || count < 0 || first > pdf.size() ||
            count > pdf.size()) {
            return std::nullopt;
        }
        for (qint64 n = first; n < first + count; ++n) {
            const QByteArray entry = reader.line();
            // Without this a count larger than the lines left would go on reading empty entries
            // past the end.
            if (reader.at() < 0) {
                return std::nullopt;
            }
            if (n == number) {
                // "0000000123 00000 n" gives 123. An entry in use with another generation gives -1
                // too, since objectText and PdfUpdate deal only in generation 0.
                return entry.endsWith(" 00000 n") ? entry.left(10).toLongLong() : -1;
            }
        }
    }
}

std::optional<qint64> previousSection(const QByteArray& pdf, qint64 section) {
    const qsizetype trailer = pdf.indexOf("trailer", section);
    // The search stops at this section's own startxref, so that a /Prev from an update further on
    // is not taken for this one's.
    const qsizetype end = pdf.indexOf("startxref", trailer);
    if (trailer < 0 || end < 0) {
        return std::nullopt;
    }
    static const QRegularExpression kPrev(u"/Prev\\s+(\\d+)"_s);
    const QRegularExpressionMatch prev =
        kPrev.match(QString::fromLatin1(pdf.mid(trailer, end - trailer)));
    if (!prev.hasMatch()) {
        return std::nullopt;
    }
    return prev.captured(1).toLongLong();
}

QByteArray xrefEntry(qint64 offset) {
    // An entry is exactly 20 bytes, as the format requires, which is why a space stands before the
    // newline: ten digits (1234 becomes 0000001234) and ten more characters.
    return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
}

} // namespace

std::optional<PdfTrailer> lastTrailer(const QByteArray& pdf) {
    const qsizetype start = pdf.lastIndexOf("startxref");
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (start < 0 || trailer < 0 || trailer > start) {
        return std::nullopt;
    }
    // Latin-1 turns each byte into one character, so binary bytes in the tail cannot upset the
    // matching.
    const QString tail = QString::fromLatin1(pdf.mid(trailer, pdf.size() - trailer));
    static const QRegularExpression kSize(u"/Size\\s+(\\d+)"_s);
    static const QRegularExpression kRoot(u"/Root\\s+(\\d+\\s+\\d+\\s+R)"_s);
    static const QRegularExpression kInfo(u"/Info\\s+(\\d+\\s+\\d+\\s+R)"_s);
    static const QRegularExpression kStart(u"startxref\\s+(\\d+)"_s);
    const QRegularExpressionMatch size = kSize.match(tail);
    const QRegularExpressionMatch root = kRoot.match(tail);
    // The file's last section, also where it is no table with a trailer of its own.
    const QRegularExpressionMatch offset =
        kStart.match(QString::fromLatin1(pdf.mid(start, pdf.size() - start)));
    if (!size.hasMatch() || !root.hasMatch() || !offset.hasMatch()) {
        return std::nullopt;
    }
    // A trailer without /Info leaves that text empty, and finished then writes no /Info.
    return PdfTrailer{size.captured(1).toLongLong(), root.captured(1).toLatin1(),
                      kInfo.match(tail).captured(1).toLatin1(), offset.captured(1).toLongLong(),
                      tail.contains(u"/Encrypt"_s)};
}

std::optional<QByteArray> objectText(const QByteArray& pdf, const PdfTrailer& trailer,
                                     qint64 number) {
    std::optional<qint64> section = trailer.xrefOffset;
    // A file of many updates still ends its chain: each section lies before the last one.
    for (int hops = 0; section && hops < 1000; ++hops) {
        if (const std::optional<qint64> offset = offsetInSection(pdf, *section, number)) {
            // Marked free in a newer section, the object is gone; an older section may still list
            // it, but is not asked.
            if (*offset < 0) {
                return std::nullopt;
            }
            const QByteArray head = QByteArray::number(number) + " 0 obj";
            const qsizetype end = pdf.indexOf("endobj", *offset);
            // The offset must point exactly at the object's head, such as "12 0 obj"; a table that
            // is off by even one byte gives none, not another object's text.
            if (pdf.mid(*offset, head.size()) != head || end < 0) {
                return std::nullopt;
            }
            const qsizetype body = *offset + head.size();
            return pdf.mid(body, end - body).trimmed();
        }
        section = previousSection(pdf, *section);
    }
    return std::nullopt;
}

QByteArray pdfTextString(const QString& text) {
    // The two bytes FE FF mark the text as big-endian UTF-16. Written in hex, it needs no escaping
    // of brackets or backslashes: "č" becomes <FEFF010D>.
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16.append(static_cast<char>(c.unicode() >> 8));
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

// The next number is read from m_trailer because the parameter has been moved from; m_trailer must
// therefore be declared before m_nextNumber. /Size is one above the highest number in use, so it
// is the first free one.
PdfUpdate::PdfUpdate(QByteArray pdf, PdfTrailer trailer)
    : m_out(std::move(pdf))
    , m_trailer(std::move(trailer))
    , m_nextNumber(m_trailer.size) {
    // Only the end of the file is touched, so the offsets in its older sections stay right.
    if (!m_out.endsWith('\n')) {
        m_out.append('\n');
    }
}

void PdfUpdate::write(qint64 number, const QByteArray& body) {
    // The offset is taken before the object is appended, so it points at its number. Writing a
    // number the file already has, as attachedByUpdate does with the catalog, replaces that object
    // for readers, while the old bytes remain.
    m_offsets.emplace_back(number, m_out.size());
    m_out += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
}

QByteArray PdfUpdate::finished() {
    // Pairs sort by object number first, which puts the section in ascending order whatever the
    // order of writing. Call this once, after the last write, as it appends to the output itself.
    std::sort(m_offsets.begin(), m_offsets.end());
    const qint64 xrefOffset = m_out.size();
    m_out += "xref\n";
    for (const auto& [number, offset] : m_offsets) {
        // Each object gets a range of its own, such as "7 1", so gaps between the numbers need no
        // care.
        m_out += QByteArray::number(number) + " 1\n" + xrefEntry(offset);
    }
    m_out += "trailer\n<<\n/Size " + QByteArray::number(m_nextNumber) + "\n/Root " +
             m_trailer.root + '\n';
    if (!m_trailer.info.isEmpty()) {
        m_out += "/Info " + m_trailer.info + '\n';
    }
    // /Prev leads to the section that was last until now; without it the objects not written again
    // could not be found.
    m_out += "/Prev " + QByteArray::number(m_trailer.xrefOffset) + "\n>>\nstartxref\n" +
             QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return m_out;
}

} // namespace vesk
