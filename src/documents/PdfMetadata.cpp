/*
 * Appends the document's title, author, subject and creator to finished PDF bytes as an update.
 */
#include "PdfMetadata.h"

#include "pdfattach/PdfUpdate.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// An empty value gives no bytes, so its key is left out of the dictionary.
QByteArray infoEntry(const char* key, const QString& value) {
    if (value.isEmpty()) {
        return {};
    }
    return QByteArray("/") + key + ' ' + pdfTextString(value) + '\n';
}

} // namespace

std::optional<QByteArray> withDocumentInfo(const QByteArray& pdf, const PdfDocument& document) {
    const std::optional<PdfTrailer> trailer = lastTrailer(pdf);
    if (!trailer) {
        return std::nullopt;
    }
    PdfUpdate update(pdf, *trailer);
    // The number is reserved first because both the object and the trailer's reference use it:
    // object 12 is referred to as "12 0 R".
    const qint64 object = update.newObject();
    update.write(object, "<<\n" + infoEntry("Title", document.title) +
                             infoEntry("Author", document.author) +
                             infoEntry("Subject", document.subject) +
                             infoEntry("Creator", document.creator) +
                             infoEntry("Producer", document.creator) + ">>");
    update.setInfo(QByteArray::number(object) + " 0 R");
    return update.finished();
}

} // namespace vesk
