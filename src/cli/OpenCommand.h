#pragma once

#include "CliSettings.h"
#include "PriceCommand.h"

#include <QStringList>

// "vesk-calc open FILE [--json] [--report FILE|-]": the job file replayed as the window
// opens it, printed as "price" prints a calculation. When the figures recomputed now differ
// from the stored ones, both stand on standard error and the status is kResultsDiffer.
namespace vesk::cli {

CommandOutput runOpenCommand(const QStringList& arguments, const CliSettings& settings);

} // namespace vesk::cli
