#pragma once

// The printer set-up dialog. A confirmed choice becomes the program's printer for this print
// and every later one of the run; a cancelled one leaves the printer as it was, and the
// caller abandons its print. Paper and orientation picked there are not taken over.
namespace vesk {

enum class PrinterChoice { Confirmed, Cancelled };

class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;

    virtual PrinterChoice choosePrinter() = 0;
};

} // namespace vesk
