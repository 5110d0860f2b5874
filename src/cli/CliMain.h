#pragma once

#include <QIODevice>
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

// `pdf` draws the PDF of "price --pdf FILE"; none in a run without it.
int runCli(const QStringList& arguments, const CliStreams& streams, PdfRenderer* pdf = nullptr);

} // namespace vesk::cli
