#pragma once

#include "engine/CalcState.h"

#include <optional>

// The validity range of the chosen service in kuna, as the regulation fixes it, whatever
// currency the state's bounds were last converted into.
namespace vesk {

struct KunaRange {
    double low = 0.0;
    double high = 0.0;
};

// From the service's catalogue row; nothing for a spatial plan (its range counts accounting
// units) or a state that names no row.
std::optional<KunaRange> kunaRange(const CalcState& state);

} // namespace vesk
