#pragma once

#include "CalcState.h"
#include "Outcome.h"

#include <vector>

// The norm-hour curves of the spatial plans, priced from the typed number of
// accounting units u (neither kunaFactor nor nsMultiplier enters them).
namespace vesk {

// Fills nsMin and nsMax from the plan's curves; the urban plans "PPUPUN" and
// "PPUPUZ" use the chosen map scale and then put the scale's title into `title`.
// A scale the units rule out is refused (FormulaRefused, formulaRefused set, the
// scale unchosen and disabled, norm hours and title left); the 1:2000 scale first
// appends its reminder box. A plan without curves or without a chosen scale gives
// Nothing and changes nothing.
Outcome evaluateUnitCurves(CalcState& state, std::vector<Message>& messages);

} // namespace vesk
