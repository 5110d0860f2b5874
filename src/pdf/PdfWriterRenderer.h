#pragma once

#include "documents/PdfRenderer.h"

// The PDF files: QPdfWriter on A4 at 300 dots per inch, the fonts embedded as subsets.
// Needs a QGuiApplication (the offscreen platform will do).
namespace vesk {

class PdfWriterRenderer final : public PdfRenderer {
public:
    std::optional<QByteArray> render(const PdfDocument& document) override;
};

} // namespace vesk
