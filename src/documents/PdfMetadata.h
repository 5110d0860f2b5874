#pragma once

#include "PdfContent.h"
#include "pdfattach/PdfUpdate.h"

#include <QByteArray>
#include <optional>

// The document information of a PDF file (title, author, subject, creator), set by an
// incremental update appended to the file as the PDF format provides: a new information
// dictionary, a cross-reference section for it and a trailer that points to both.
namespace vesk {

// The file with the document's metadata; nothing when the bytes end in no readable trailer.
std::optional<QByteArray> withDocumentInfo(const QByteArray& pdf, const PdfDocument& document);

} // namespace vesk
