#pragma once

#include "PdfContent.h"

#include <QByteArray>
#include <optional>

// Lays a document out as a PDF file's bytes; the platform's drawing library provides it.
namespace vesk {

class PdfRenderer {
public:
    virtual ~PdfRenderer() = default;

    // The whole PDF file; nothing when it could not be drawn.
    virtual std::optional<QByteArray> render(const PdfDocument& document) = 0;
};

} // namespace vesk
