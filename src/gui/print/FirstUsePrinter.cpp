/*
 * Forwards each printing call to a chooser or sink that is made, together with the printer, by
 * whichever call comes first. Both work on the same QPrinter, so what the chooser sets on it holds
 * for the sink.
 */
#include "FirstUsePrinter.h"

#include "QtPrintSink.h"
#include "QtPrinterChooser.h"

#include <QPrinter>

namespace vesk {

FirstUsePrinter::FirstUsePrinter(QWidget* owner)
    : m_owner(owner) {}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
FirstUsePrinter::~FirstUsePrinter() = default;

void FirstUsePrinter::make() {
    if (m_printer != nullptr) {
        return;
    }
    // The printer comes first, as the other two refer to it; being declared first, it is also
    // destroyed last.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_chooser = std::make_unique<QtPrinterChooser>(*m_printer, m_owner);
    m_sink = std::make_unique<QtPrintSink>(*m_printer);
}

QtPrintSink& FirstUsePrinter::sink() {
    make();
    return *m_sink;
}

PrinterChoice FirstUsePrinter::choosePrinter() {
    make();
    return m_chooser->choosePrinter();
}

std::optional<WriteFailure> FirstUsePrinter::beginDocument(const PageSetup& page) {
    return sink().beginDocument(page);
}

void FirstUsePrinter::setFont(const QString& family, int points) {
    sink().setFont(family, points);
}

void FirstUsePrinter::printLine(const QList<PrintRun>& runs) {
    sink().printLine(runs);
}

void FirstUsePrinter::drawText(int x, int y, const QString& text) {
    sink().drawText(x, y, text);
}

std::optional<WriteFailure> FirstUsePrinter::drawBitmap(int x, int y, const QByteArray& bmp) {
    return sink().drawBitmap(x, y, bmp);
}

std::optional<WriteFailure> FirstUsePrinter::endDocument() {
    return sink().endDocument();
}

} // namespace vesk
