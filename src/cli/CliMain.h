#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

// vesk-calc's commands: services, price, batch. `arguments` follow the program name; "batch -"
// reads `input`. Every write to `out` is checked. Returns the exit status (ExitStatus.h).
namespace vesk {
class PdfRenderer;
}

namespace vesk::cli {

struct CliStreams {
    QIODevice& input;
    QIODevice& out;
    QIODevice& err;
    bool errIsTerminal = false; // a batch shows its progress there
};

// What draws the PDF of "price --pdf FILE": none in a run without it, nor when the module
// was not loaded (`unavailable` then says where it was looked for and why).
struct CliPdfWriter {
    PdfRenderer* renderer = nullptr;
    QString unavailable;
};

int runCli(const QStringList& arguments, const CliStreams& streams, const CliPdfWriter& pdf = {});

} // namespace vesk::cli
