#pragma once

#include "OfficeDetails.h"
#include "PdfRenderer.h"
#include "print/FileDialogs.h"

// What saving a PDF needs besides the calculation: the drawing, the save dialog and the
// office's heading.
namespace vesk {

struct PdfOutput {
    PdfRenderer& renderer;
    FileDialogs& dialogs;
    OfficeDetails office;
};

} // namespace vesk
