/*
 * Connects the menu's document commands to saving, printing and editing the office's details. Each
 * command works on the session's state at that moment, and the window is drawn again afterwards
 * whatever the outcome. The office's details are read from the settings anew for each document and
 * put into the shared output object.
 */
#include "PdfBinding.h"

#include "PrintDocument.h"
#include "commands/Commands.h"
#include "documents/OfficeSettings.h"
#include "documents/PdfCommands.h"
#include "gui/dialogs/OfficeDialog.h"
#include "gui/window/MainWindow.h"
#include "session/CalcSession.h"

#include <QPrinter>
#include <utility>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

// The window becomes the Qt parent and deletes this object. The session, the commands and the
// output are held by reference and must outlive it.
PdfBinding::PdfBinding(MainWindow& window, CalcSession& session, const Commands& commands,
                       DocumentContext context, PdfOutput& output)
    : QObject(&window)
    , m_window(window)
    , m_session(session)
    , m_commands(commands)
    , m_context(std::move(context))
    , m_output(output) {
    const auto bind = [this](MenuCommand command, void (PdfBinding::*run)()) {
        m_window.connectMenuCommand(command, [this, run] {
            (this->*run)();
            m_window.render(m_session.window());
        });
    };
    bind(MenuCommand::SaveReportPdf, &PdfBinding::saveReport);
    bind(MenuCommand::SaveOfferPdf, &PdfBinding::saveOffer);
    bind(MenuCommand::PrintReportDocument, &PdfBinding::printReport);
    bind(MenuCommand::PrintOfferDocument, &PdfBinding::printOffer);
    bind(MenuCommand::OfficeDetails, &PdfBinding::editOffice);
}

// Refreshes the office in the output before handing it over, so use this instead of m_output
// wherever a document is made.
PdfOutput& PdfBinding::output() {
    m_output.office = readOfficeDetails();
    return m_output;
}

void PdfBinding::saveReport() {
    saveReportPdf(m_context, m_session.state(), m_commands.documentButtons().documents(), output());
}

void PdfBinding::saveOffer() {
    saveOfferPdf(m_context, m_session.state(), m_commands.documentButtons().documents(), output());
}

void PdfBinding::printReport() {
    // Without a document nothing is printed, and no message is shown from here.
    if (const auto document = reportDocumentToShow(m_context, m_session.state(), output().office)) {
        print(*document);
    }
}

void PdfBinding::printOffer() {
    if (const auto document =
            offerDocumentToShow(m_context, m_session.state(),
                                m_commands.documentButtons().documents(), output().office)) {
        print(*document);
    }
}

void PdfBinding::print(const PdfDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    // Only a failure is reported; any other outcome ends silently.
    if (printDocument(document, printer, &m_window) == PrintOutcome::Failed) {
        m_context.boxes.showMessage(u"Ispis nije uspio."_s, u"Vesk"_s, MessageIcon::Error);
    }
}

void PdfBinding::editOffice() {
    OfficeDialog dialog(readOfficeDetails(), &m_window);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // When writing fails, the method leaves before m_output is touched, so the output keeps the
    // details it had.
    if (!writeOfficeDetails(dialog.details())) {
        m_context.boxes.showMessage(u"Podaci ureda nisu spremljeni:"_s + kCr +
                                        u"postavke se ne mogu zapisati."_s,
                                    u" Podaci ureda"_s, MessageIcon::Error);
    }
    // Read back from the settings rather than taken from the dialog, so the output carries what
    // was really stored.
    m_output.office = readOfficeDetails();
}

} // namespace vesk
