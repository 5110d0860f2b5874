#pragma once

#include "documents/PdfContent.h"

class QPrinter;
class QWidget;

// The PDF's layout on paper: the print dialog on A4, then the pages as the PDF has them.
namespace vesk {

enum class PrintOutcome { Printed, Cancelled, Failed };

PrintOutcome printDocument(const PdfDocument& document, QPrinter& printer, QWidget* owner);

// The pages on a printer already set up (a dialog accepted, or a file printer in a test).
bool drawOnPrinter(const PdfDocument& document, QPrinter& printer);

} // namespace vesk
