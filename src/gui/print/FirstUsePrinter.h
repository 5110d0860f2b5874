#pragma once

#include "documents/print/PrintSink.h"
#include "documents/print/PrinterChooser.h"

#include <memory>

class QPrinter;
class QWidget;

// The program's printer, its set-up dialog and its sink, made at the first print: a
// QPrinter loads the platform's print support (CUPS and what it links), which the window
// does not need to show.
namespace vesk {

class QtPrintSink;
class QtPrinterChooser;

class FirstUsePrinter final : public PrinterChooser, public PrintSink {
public:
    // `owner` is the main window, the dialog's parent.
    explicit FirstUsePrinter(QWidget* owner);
    ~FirstUsePrinter() override;
    FirstUsePrinter(const FirstUsePrinter&) = delete;
    FirstUsePrinter& operator=(const FirstUsePrinter&) = delete;

    // True once a print has needed the printer.
    bool isMade() const { return m_printer != nullptr; }

    PrinterChoice choosePrinter() override;
    std::optional<WriteFailure> beginDocument(const PageSetup& page) override;
    void setFont(const QString& family, int points) override;
    void printLine(const QList<PrintRun>& runs) override;
    void drawText(int x, int y, const QString& text) override;
    std::optional<WriteFailure> drawBitmap(int x, int y, const QByteArray& bmp) override;
    std::optional<WriteFailure> endDocument() override;

private:
    void make();
    QtPrintSink& sink();

    QWidget* m_owner;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QtPrinterChooser> m_chooser;
    std::unique_ptr<QtPrintSink> m_sink;
};

} // namespace vesk
