#pragma once

#include "ServiceRow.h"
#include "engine/BoundConversion.h"

// A row's range and category limits in the entry currency, as selecting it sets them.
namespace vesk {

// Kuna amounts divided by kunaFactor, rounded half to even; spatial plans keep their
// accounting units and have no limits whatever the factor.
BoundsInCurrency boundsInCurrency(const ServiceRow& row, double kunaFactor);

} // namespace vesk
