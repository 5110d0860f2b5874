#pragma once

#include "CliSettings.h"
#include "PriceCommand.h"

#include <QString>

// "vesk-calc batch": one calculation per CSV row, written back as CSV with the row's inputs
// followed by the results or the refusal. A bad row is reported in its own line and the
// others go on. Status 0 when every row was priced, 2 when a row was refused or bad, 1 when
// the input cannot be read or its header names an unknown column.
namespace vesk::cli {

CommandOutput runBatchCommand(const QString& csvText, const CliSettings& settings);

// The result columns that follow the inputs.
QStringList batchResultColumns();

} // namespace vesk::cli
