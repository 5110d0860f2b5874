#pragma once

#include "engine/CalcState.h"

#include <QJsonObject>
#include <QString>

// "price --target-fee": the fee set against the calculation as it was priced, and the
// command that would make it the calculation's price (the general change where it reaches,
// else a one-off norm-hour price).
namespace vesk::cli {

// Lines for the text output, each ended by "\n", after a blank line.
QString targetFeeText(const CalcState& state, double fee);

QJsonObject targetFeeJson(const CalcState& state, double fee);

} // namespace vesk::cli
