#pragma once

#include "CalcState.h"
#include "Outcome.h"

// The compute driver: checks the typed value against the service's range and
// category limits, then runs the service's formulas and fills the results.
namespace vesk {

ComputeResult computeCalculation(CalcState& state);

// Curves (unless unit-based), phase amounts and totals, from adjustFactor 1.
ComputeResult recomputeDesign(CalcState& state);

// The totals of a service without phases: nsMin and nsMax changed by `factor`, priced at
// hourPrice and rounded half to even, "#,#.00".
void priceNormHourTotals(CalcState& state, double factor);

// Empties every result and names the user's next step.
void clearResults(CalcState& state);

} // namespace vesk
