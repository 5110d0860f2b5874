/*
 * Prepares the printer, asks the user in the print dialog and draws the pages once accepted; a
 * cancelled dialog draws nothing.
 */
#include "PrintDocument.h"

#include "pdf/PdfPages.h"

#include <QPrintDialog>
#include <QPrinter>

namespace vesk {

PrintOutcome printDocument(const PdfDocument& document, QPrinter& printer, QWidget* owner) {
    // The page is set before the dialog opens, so the dialog starts from it.
    useDocumentPage(printer);
    printer.setDocName(document.title);
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral(" Ispis dokumenta"));
    if (dialog.exec() != QDialog::Accepted) {
        return PrintOutcome::Cancelled;
    }
    return drawOnPrinter(document, printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

bool drawOnPrinter(const PdfDocument& document, QPrinter& printer) {
    return drawPdfPages(printer, document);
}

} // namespace vesk
