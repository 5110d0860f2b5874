#pragma once

#include "ServiceRow.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// A row's range and category limits in the entry currency, as selecting it sets them.
namespace vesk {

struct EntryBounds {
    std::int32_t pvLow = 0;
    std::int32_t pvHigh = 0;
    std::array<std::int32_t, 3> categoryLimit{0, 0, 0};
};

// Kuna amounts divided by kunaFactor, rounded half to even; spatial plans keep their
// accounting units and have no limits whatever the factor. A bound beyond 32 bits holds
// every bound within 0 and the largest 32-bit number (kunaBoundsInCurrency).
EntryBounds boundsInCurrency(const ServiceRow& row, double kunaFactor);

// The same, or nothing when a bound leaves 32 bits.
std::optional<EntryBounds> convertBounds(const ServiceRow& row, double kunaFactor);

} // namespace vesk
