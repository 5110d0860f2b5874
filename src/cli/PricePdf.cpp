// The --pdf step of a price run: the report of the calculation as a PDF document, written
// whole at the path given.
#include "PriceRun.h"
#include "documents/CalculationBody.h"
#include "documents/DocumentBoxes.h"
#include "documents/PdfCommands.h"

#include <QFileInfo>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

// Does nothing without --pdf. The two usage errors come before beginStep, so they return without
// touching the boxes.
std::optional<RunEnd> PriceRun::writePdf() {
    if (!m_request->pdfPath) {
        return std::nullopt;
    }
    if (*m_request->pdfPath == u"-") {
        return UsageError{u"--pdf prima ime datoteke: PDF se ne piše na standardni izlaz"_s};
    }
    if (m_pdf.renderer == nullptr) {
        return UsageError{u"--pdf: "_s + (m_pdf.unavailable.isEmpty()
                                              ? u"modul vesk-pdf-writer nije učitan"_s
                                              : m_pdf.unavailable)};
    }
    beginStep(u"pdf"_s, *m_request->pdfPath);
    PositionedBoxes& boxes = m_session.boxes();
    boxes.setPressedButton(ToolbarButton::StoreReport);
    std::optional<WriteFailure> failure;
    // With a zero amount no file is written: the message box is shown in its place and failure
    // stays empty.
    if (chosenAmountShown(m_session.state()) == 0.0) {
        boxes.placeBelowButton(ToolbarButton::StoreReport);
        boxes.showNoNormHours();
    } else {
        PdfDocument document = reportPdfDocument(m_session.state(), m_pdf.office, m_settings.stamp);
        // The PDF carries the calculation file as an attachment named after the PDF.
        // completeBaseName drops only the last suffix, so "ponuda.v2.pdf" holds "ponuda.v2.vesk".
        document.attachments.push_back(
            PdfAttachment{QFileInfo(*m_request->pdfPath).completeBaseName() + u".vesk"_s,
                          u"Izračun"_s, m_job->calculationFile()});
        failure = writePdfFile(document, *m_pdf.renderer, *m_request->pdfPath);
        if (failure) {
            showWriteFailure(boxes, *failure);
        }
    }
    // Releases the button pressed before the check, on all three ways through: refused, failed and
    // written.
    boxes.setPressedButton(std::nullopt);
    return writeEnded(failure);
}

} // namespace vesk::cli
