/*
 * Gives spatial plans a factor of 1.0 and zero limits, so kunaFactor affects the other families
 * alone.
 */
#include "ConvertBounds.h"

namespace vesk {

BoundsInCurrency boundsInCurrency(const ServiceRow& row, double kunaFactor) {
    if (row.family == ServiceFamily::SpatialPlan) {
        return kunaBoundsInCurrency(row.lowKn, row.highKn, {0, 0, 0}, 1.0);
    }
    return kunaBoundsInCurrency(row.lowKn, row.highKn, row.limitKn, kunaFactor);
}

} // namespace vesk
