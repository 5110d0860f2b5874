#pragma once

#include "documents/DocumentContext.h"
#include "pdf/PdfWriterRenderer.h"

#include <QObject>

// Joins the PDF menu items to the documents: "Spremi kao &PDF…" and "Ispis &dokumenta…" of
// the calculation (beside its report) and of the offer (beside closing it), and "Podaci
// &ureda", whose details are read from the settings for every document.
namespace vesk {

class CalcSession;
class Commands;
class FileDialogs;
class MainWindow;

class PdfBinding : public QObject {
    Q_OBJECT
public:
    PdfBinding(MainWindow& window, CalcSession& session, const Commands& commands,
               DocumentContext context, FileDialogs& dialogs);

private:
    void saveReport();
    void saveOffer();
    void printReport();
    void printOffer();
    void editOffice();
    void print(const PdfDocument& document);

    MainWindow& m_window;
    CalcSession& m_session;
    const Commands& m_commands;
    DocumentContext m_context;
    FileDialogs& m_dialogs;
    PdfWriterRenderer m_renderer;
};

} // namespace vesk
