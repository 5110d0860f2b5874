#pragma once

#include "PriceCommand.h"

#include <QStringList>

// "vesk-calc register": the register of offers listed (a table, or JSON) and filtered, the
// status of one entry changed, or the register rebuilt from the documents.
namespace vesk::cli {

CommandOutput runRegisterCommand(const QStringList& arguments, const QString& programVersion);

} // namespace vesk::cli
