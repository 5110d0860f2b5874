/*
 * Seeds a temporary QPrinter with the document name and current destination, then runs the print
 * dialog on it. After acceptance just the destination is written back to the shared printer, as a
 * printer name or as a PDF file.
 */
#include "QtPrinterChooser.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

QtPrinterChooser::QtPrinterChooser(QPrinter& printer, QWidget* owner)
    : m_printer(printer)
    , m_owner(owner) {
    // A name set by the caller wins; it also becomes the proposed PDF file's name.
    if (m_printer.docName().isEmpty()) {
        m_printer.setDocName(u"Vesk"_s);
    }
}

PrinterChoice QtPrinterChooser::choosePrinter() {
    QPrinter candidate;
    candidate.setDocName(m_printer.docName());
    if (m_printer.outputFormat() == QPrinter::NativeFormat) {
        candidate.setPrinterName(m_printer.printerName());
    } else if (!m_printer.outputFileName().isEmpty()) {
        candidate.setOutputFileName(m_printer.outputFileName());
    } else if (candidate.outputFormat() == QPrinter::PdfFormat) {
        // No printer installed: propose a file, not the bare folder the dialog would.
        candidate.setOutputFileName(QDir::home().filePath(m_printer.docName() + u".pdf"_s));
    }
    QPrintDialog dialog(&candidate, m_owner);
    if (dialog.exec() != QDialog::Accepted) {
        return PrinterChoice::Cancelled;
    }
    if (candidate.outputFormat() == QPrinter::NativeFormat) {
        // An empty file name returns the printer to native output after an earlier PDF choice.
        m_printer.setOutputFileName(QString());
        m_printer.setPrinterName(candidate.printerName());
    } else {
        // Set explicitly, because a file name without the .pdf suffix does not select the format.
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(candidate.outputFileName());
    }
    return PrinterChoice::Confirmed;
}

} // namespace vesk
