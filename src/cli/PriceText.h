#pragma once

#include "documents/ProgramStamp.h"
#include "engine/CalcState.h"

#include <QString>

// The calculation as the report body shows it, one line after another, each ended by "\n".
namespace vesk::cli {

QString priceText(const CalcState& state, const ProgramStamp& stamp);

} // namespace vesk::cli
