#pragma once

#include "documents/PdfContent.h"

class QPagedPaintDevice;

// Draws the document on a paged device (a QPdfWriter, or a printer for the same layout on
// paper): the text laid out in the device's printable area, broken into pages, a table row
// never split, the table head repeated, and the page number at the foot of every page.
namespace vesk {

// A4 portrait with margins of 20 mm, as the PDF files have it.
void useDocumentPage(QPagedPaintDevice& device);

// False when the device could not be painted on.
bool drawPdfPages(QPagedPaintDevice& device, const PdfDocument& document);

} // namespace vesk
