/*
 * Renders a document into PDF bytes in memory, returning nothing when painting fails or no bytes
 * result.
 */
#include "PdfWriterRenderer.h"

#include "PdfPages.h"

#include <QBuffer>
#include <QPdfWriter>

namespace vesk {

namespace {
constexpr int kDotsPerInch = 300;
}

std::optional<QByteArray> PdfWriterRenderer::render(const PdfDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer while its buffer is still open, so the file is
        // finished before bytes is examined.
        QPdfWriter writer(&buffer);
        writer.setResolution(kDotsPerInch);
        writer.setTitle(document.title);
        writer.setCreator(document.creator);
        useDocumentPage(writer);
        if (!drawPdfPages(writer, document)) {
            return std::nullopt;
        }
    }
    buffer.close();
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace vesk
