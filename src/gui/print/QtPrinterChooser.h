#pragma once

#include "documents/print/PrinterChooser.h"

class QPrinter;
class QWidget;

// QPrintDialog over the program's printer. The dialog works on a copy of the printer's choice,
// so a cancelled dialog changes nothing; a confirmed one hands over the printer, or the PDF
// file where no printer is installed, and keeps the program's paper and orientation.
namespace vesk {

class QtPrinterChooser final : public PrinterChooser {
public:
    // `printer` is the program's printer for the run; `owner` the main window.
    QtPrinterChooser(QPrinter& printer, QWidget* owner);

    PrinterChoice choosePrinter() override;

private:
    QPrinter& m_printer;
    QWidget* m_owner;
};

} // namespace vesk
