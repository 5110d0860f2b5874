#pragma once

#include "CalcState.h"
#include "Outcome.h"

// The compute driver: checks the typed value against the service's range and
// category limits, then runs the service's formulas and fills the results.
namespace vesk {

ComputeResult computeCalculation(CalcState& state);

// Curves (unless unit-based), phase amounts and totals, from adjustFactor 1.
ComputeResult recomputeDesign(CalcState& state);

// Empties every result and names the user's next step.
void clearResults(CalcState& state);

} // namespace vesk
