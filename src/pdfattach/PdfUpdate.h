#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// An incremental update of a PDF file, as the format provides: objects appended after the
// file's end, a cross-reference section for them and a trailer that points back to the
// previous one. The file's own bytes stay as they were.
namespace vesk {

struct PdfTrailer {
    qint64 size = 0;       // objects numbered below it
    QByteArray root;       // "1 0 R"
    QByteArray info;       // "5 0 R"; empty when the file has no information dictionary
    qint64 xrefOffset = 0; // where the last cross-reference section starts
    bool encrypted = false;
};

// The trailer at the file's end; none when the bytes end in no readable trailer.
std::optional<PdfTrailer> lastTrailer(const QByteArray& pdf);

// The text between "obj" and "endobj" of object `number` (generation 0), found through the
// file's cross-reference tables; none when they do not lead to it.
std::optional<QByteArray> objectText(const QByteArray& pdf, const PdfTrailer& trailer,
                                     qint64 number);

// A text as a PDF text string: UTF-16BE with its byte-order mark, in hexadecimal.
QByteArray pdfTextString(const QString& text);

class PdfUpdate {
public:
    PdfUpdate(QByteArray pdf, PdfTrailer trailer);

    // A number for an object the update adds.
    qint64 newObject() { return m_nextNumber++; }
    // Writes object `number` (new, or one of the file's, which it then replaces).
    void write(qint64 number, const QByteArray& body);
    void setInfo(const QByteArray& reference) { m_trailer.info = reference; }

    // The file with the objects written, their cross-reference section and the new trailer.
    QByteArray finished();

private:
    QByteArray m_out;
    PdfTrailer m_trailer;
    qint64 m_nextNumber;
    std::vector<std::pair<qint64, qint64>> m_offsets; // object number, where it starts
};

} // namespace vesk
