#pragma once

#include "CliSettings.h"
#include "PriceCommand.h"

#include <QStringList>

// "vesk-calc curve": the regulation's curves of a service, sampled from the same session as
// "price" takes it (the price options say the service, the currency and, with --value, the
// job to mark). --csv prints one curve, --svg FILE draws them all, and otherwise they are
// printed as JSON.
namespace vesk::cli {

CommandOutput runCurveCommand(const QStringList& arguments, const CliSettings& settings);

} // namespace vesk::cli
