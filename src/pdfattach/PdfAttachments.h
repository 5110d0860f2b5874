#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Files attached to a PDF document as the format has them (the catalog's /EmbeddedFiles name
// tree of /Filespec dictionaries), which PDF readers list as attachments. qpdf reads them and
// writes them into a document that has names already; one without (as the PDF writer draws it)
// gets them by an incremental update of our own, without loading qpdf (AttachmentUpdate.h).
namespace vesk {

struct PdfAttachment {
    QString fileName; // its name in the reader's list, "ponuda br 3 - 1.vesk"
    QString description;
    QByteArray bytes;

    bool operator==(const PdfAttachment&) const = default;
};

// The document with the files attached after those it has (one of the same name replaced);
// none when the document cannot be read or written again.
std::optional<QByteArray> withAttachments(const QByteArray& pdf,
                                          const std::vector<PdfAttachment>& files);

// The bytes begin as a PDF file does ("%PDF-").
bool looksLikePdf(const QByteArray& bytes);

// Unavailable: the program lacks its part that reads PDF documents (an incomplete installation).
enum class AttachmentOutcome { Read, Unreadable, TooLarge, Unavailable };

struct AttachmentReading {
    AttachmentOutcome outcome = AttachmentOutcome::Read;
    std::vector<PdfAttachment> files; // in the name tree's order
};

// The attached files whose name ends with `suffix` (case aside); any of them larger than
// `sizeLimit` bytes once decoded makes the reading TooLarge, and it is never decoded beyond
// that. A damaged or hostile document reads as Unreadable.
AttachmentReading readAttachments(const QByteArray& pdf, const QString& suffix,
                                  qsizetype sizeLimit);

} // namespace vesk
