#pragma once

#include "documents/OfficeDetails.h"

// What "price --pdf FILE" draws with: the renderer of a program that starts Qt Gui for it
// (none in a run without --pdf), and the office's heading from the settings.
namespace vesk {
class PdfRenderer;
}

namespace vesk::cli {

struct CliPdf {
    PdfRenderer* renderer = nullptr;
    OfficeDetails office;
    QString unavailable; // why there is no renderer: where its module was looked for
};

} // namespace vesk::cli
