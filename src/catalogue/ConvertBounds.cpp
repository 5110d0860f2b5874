#include "ConvertBounds.h"

#include "engine/BoundConversion.h"

namespace vesk {
namespace {

BoundsInCurrency rowBounds(const ServiceRow& row, double kunaFactor) {
    if (row.family == ServiceFamily::SpatialPlan) {
        return kunaBoundsInCurrency(row.lowKn, row.highKn, {0, 0, 0}, 1.0);
    }
    return kunaBoundsInCurrency(row.lowKn, row.highKn, row.limitKn, kunaFactor);
}

EntryBounds entryBounds(const ConvertedBounds& bounds) {
    return EntryBounds{bounds.pvLow, bounds.pvHigh, bounds.categoryLimit};
}

} // namespace

EntryBounds boundsInCurrency(const ServiceRow& row, double kunaFactor) {
    return entryBounds(rowBounds(row, kunaFactor).bounds);
}

std::optional<EntryBounds> convertBounds(const ServiceRow& row, double kunaFactor) {
    const BoundsInCurrency converted = rowBounds(row, kunaFactor);
    if (!converted.fits) {
        return std::nullopt;
    }
    return entryBounds(converted.bounds);
}

} // namespace vesk
