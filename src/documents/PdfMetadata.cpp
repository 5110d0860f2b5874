/*
 * Adds document information to a finished PDF by appending to it, leaving the existing bytes
 * unchanged. The last trailer supplies the object count, the root and the previous cross-reference
 * offset; from these the new object, its section and a new trailer are written. Offsets are
 * measured on the growing output, so the order of the appends matters.
 */
#include "PdfMetadata.h"

#include <QRegularExpression>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

struct Trailer {
    qint64 size = 0;       // objects numbered below it
    QByteArray root;       // "1 0 R"
    qint64 xrefOffset = 0; // where the last cross-reference section starts
};

// Searches from the end, since the last trailer is the one in force. A file without the "trailer"
// keyword, or with it only after the last "startxref", gives nothing.
std::optional<Trailer> lastTrailer(const QByteArray& pdf) {
    const qsizetype start = pdf.lastIndexOf("startxref");
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (start < 0 || trailer < 0 || trailer > start) {
        return std::nullopt;
    }
    const QString tail = QString::fromLatin1(pdf.mid(trailer, pdf.size() - trailer));
    static const QRegularExpression kSize(u"/Size\\s+(\\d+)"_s);
    static const QRegularExpression kRoot(u"/Root\\s+(\\d+\\s+\\d+\\s+R)"_s);
    static const QRegularExpression kStart(u"startxref\\s+(\\d+)"_s);
    const QRegularExpressionMatch size = kSize.match(tail);
    const QRegularExpressionMatch root = kRoot.match(tail);
    const QRegularExpressionMatch offset = kStart.match(tail);
    if (!size.hasMatch() || !root.hasMatch() || !offset.hasMatch()) {
        return std::nullopt;
    }
    return Trailer{size.captured(1).toLongLong(), root.captured(1).toLatin1(),
                   offset.captured(1).toLongLong()};
}

// An empty value leaves its key out of the dictionary altogether.
QByteArray infoEntry(const char* key, const QString& value) {
    if (value.isEmpty()) {
        return {};
    }
    return QByteArray("/") + key + ' ' + pdfTextString(value) + '\n';
}

} // namespace

// "č" (U+010D) becomes <FEFF010D>. A character beyond 16 bits is written as its two surrogates, as
// UTF-16 requires.
QByteArray pdfTextString(const QString& text) {
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16.append(static_cast<char>(c.unicode() >> 8));
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

std::optional<QByteArray> withDocumentInfo(const QByteArray& pdf, const PdfDocument& document) {
    const std::optional<Trailer> trailer = lastTrailer(pdf);
    if (!trailer) {
        return std::nullopt;
    }
    QByteArray out = pdf;
    if (!out.endsWith('\n')) {
        out.append('\n');
    }
    // Size is one above the highest object number, so it is the next free one: with /Size 12 the
    // new object is 12 and the new size 13.
    const qint64 object = trailer->size;
    const qint64 objectOffset = out.size();
    out += QByteArray::number(object) + " 0 obj\n<<\n";
    out += infoEntry("Title", document.title);
    out += infoEntry("Author", document.author);
    out += infoEntry("Subject", document.subject);
    out += infoEntry("Creator", document.creator);
    out += infoEntry("Producer", document.creator);
    out += ">>\nendobj\n";
    const qint64 xrefOffset = out.size();
    out += "xref\n" + QByteArray::number(object) + " 1\n";
    // A cross-reference entry must be exactly 20 bytes: ten digits of offset, five of generation,
    // the letter, the separators and a two-byte line end, here space and newline.
    out += QByteArray::number(objectOffset).rightJustified(10, '0') + " 00000 n \n";
    // /Prev leads readers to the earlier section, where all the older objects are still found.
    out += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " + trailer->root +
           "\n/Info " + QByteArray::number(object) + " 0 R\n/Prev " +
           QByteArray::number(trailer->xrefOffset) + "\n>>\nstartxref\n" +
           QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return out;
}

} // namespace vesk
