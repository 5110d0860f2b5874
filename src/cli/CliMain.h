#pragma once

#include "PriceCommand.h"

#include <QIODevice>
#include <QStringList>

// vesk-calc's commands: services, price, batch. `arguments` follow the program name;
// `input` is read by "batch -". Returns what goes to standard output and standard error,
// and the exit status.
namespace vesk::cli {

// `pdf` draws the PDF of "price --pdf FILE".
CommandOutput runCli(const QStringList& arguments, QIODevice& input, PdfRenderer* pdf = nullptr);

} // namespace vesk::cli
