#pragma once

#include "documents/DocumentContext.h"
#include "documents/PdfOutput.h"

#include <QObject>

// Joins the PDF menu items to the documents: "Spremi kao &PDF…" and "Ispis &dokumenta…" of
// the calculation (beside its report) and of the offer (beside closing it), and "Podaci
// &ureda", whose details are read from the settings for every document. `output` is the one
// the question after closing an offer saves with too.
namespace vesk {

class CalcSession;
class Commands;
class MainWindow;

class PdfBinding : public QObject {
    Q_OBJECT
public:
    PdfBinding(MainWindow& window, CalcSession& session, const Commands& commands,
               DocumentContext context, PdfOutput& output);

private:
    void saveReport();
    void saveOffer();
    void printReport();
    void printOffer();
    void editOffice();
    void print(const PdfDocument& document);
    // The output with the office's details as the settings hold them now.
    PdfOutput& output();

    MainWindow& m_window;
    CalcSession& m_session;
    const Commands& m_commands;
    DocumentContext m_context;
    PdfOutput& m_output;
};

} // namespace vesk
