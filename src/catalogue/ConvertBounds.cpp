#include "ConvertBounds.h"

#include "engine/BoundConversion.h"

namespace vesk {

std::optional<EntryBounds> convertBounds(const ServiceRow& row, double kunaFactor) {
    const bool unitBased = row.family == ServiceFamily::SpatialPlan;
    const auto bounds = unitBased
                            ? convertKunaBounds(row.lowKn, row.highKn, {0, 0, 0}, 1.0)
                            : convertKunaBounds(row.lowKn, row.highKn, row.limitKn, kunaFactor);
    if (!bounds) {
        return std::nullopt;
    }
    return EntryBounds{bounds->pvLow, bounds->pvHigh, bounds->categoryLimit,
                       rangeTextFor(bounds->pvLow, bounds->pvHigh)};
}

} // namespace vesk
