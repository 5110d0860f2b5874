#pragma once

#include "PdfAttachments.h"

// Files attached by an incremental update of our own, for a document with no names in its
// catalog yet (the one the PDF writer has just drawn): no PDF library is loaded for it.
namespace vesk {

// The document with the files attached (of two with one name, the later); none when its
// catalog already has names or attached files, or its structure is not one this update
// knows: qpdf attaches those.
std::optional<QByteArray> attachedByUpdate(const QByteArray& pdf,
                                           const std::vector<PdfAttachment>& files);

} // namespace vesk
