/*
 * Attaches files to a PDF document and reads them back, choosing who does the work. Writing tries
 * attachedByUpdate first and turns to qpdf_files only when that gives none; reading goes to
 * qpdf_files alone. The rest converts between Qt's types and the standard strings that qpdf_files
 * takes and returns.
 */
#include "PdfAttachments.h"

#include "AttachmentUpdate.h"
#include "QpdfFiles.h"

namespace vesk {

namespace {

// The length is passed along in both conversions, so zero bytes in a PDF or an attachment do not
// cut it short.
std::string bytesOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

QByteArray bytesOf(const std::string& bytes) {
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

} // namespace

bool looksLikePdf(const QByteArray& bytes) {
    return bytes.startsWith("%PDF-");
}

std::optional<QByteArray> withAttachments(const QByteArray& pdf,
                                          const std::vector<PdfAttachment>& files) {
    if (std::optional<QByteArray> updated = attachedByUpdate(pdf, files)) {
        return updated;
    }
    // Names and descriptions cross as UTF-8, which toStdString writes and fromStdString reads
    // back, so letters such as č survive both ways.
    std::vector<qpdf_files::NamedFile> named;
    named.reserve(files.size());
    for (const PdfAttachment& file : files) {
        named.push_back(
            {file.fileName.toStdString(), file.description.toStdString(), bytesOf(file.bytes)});
    }
    const std::optional<std::string> written = qpdf_files::attach(bytesOf(pdf), named);
    return written ? std::optional(bytesOf(*written)) : std::nullopt;
}

AttachmentReading readAttachments(const QByteArray& pdf, const QString& suffix,
                                  qsizetype sizeLimit) {
    std::vector<qpdf_files::NamedFile> found;
    // Called with an attachment's name alone; an empty suffix would accept every name.
    const auto wanted = [&](const std::string& name) {
        return QString::fromStdString(name).endsWith(suffix, Qt::CaseInsensitive);
    };
    AttachmentReading reading;
    // The limit becomes unsigned here, so sizeLimit must not be negative. Every outcome but Read
    // returns with no files, whatever was already put into found.
    switch (qpdf_files::read(bytesOf(pdf), wanted, static_cast<std::size_t>(sizeLimit), found)) {
    case qpdf_files::Outcome::Unreadable:
        reading.outcome = AttachmentOutcome::Unreadable;
        return reading;
    case qpdf_files::Outcome::TooLarge:
        reading.outcome = AttachmentOutcome::TooLarge;
        return reading;
    case qpdf_files::Outcome::Unavailable:
        reading.outcome = AttachmentOutcome::Unavailable;
        return reading;
    case qpdf_files::Outcome::Read:
        break;
    }
    for (const qpdf_files::NamedFile& file : found) {
        reading.files.push_back(PdfAttachment{QString::fromStdString(file.name),
                                              QString::fromStdString(file.description),
                                              bytesOf(file.bytes)});
    }
    return reading;
}

} // namespace vesk
