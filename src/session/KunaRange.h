#pragma once

#include "engine/CalcState.h"

#include <optional>

// The validity range of the chosen service in kuna, as the regulation fixes it, whatever
// currency the state's bounds were last converted into.
namespace vesk {

// From the service's catalogue row; nothing for a spatial plan (its range counts accounting
// units) or a state that names no row.
std::optional<ValueRange> kunaRange(const CalcState& state);

} // namespace vesk
