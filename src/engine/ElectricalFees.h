#pragma once

#include "CalcState.h"
#include "Outcome.h"

// The electrical services priced as a percentage of the budget value. Each writes
// chosenAmount, rangeText and feeRatioText, and totalMin and totalMax only while
// adjustFactor is 1. The typed value is turned into kuna with exchangeRate.
namespace vesk {

// "Einst": the fee of the chosen category (with nsMultiplier and adjustFactor),
// spread over the included phases; their sum becomes chosenAmount. With no
// category the present chosenAmount is spread. A phase sum beyond 32 bits gives
// TooLarge with its box and leaves the state as it was.
ComputeResult computeElectricalDesignFee(CalcState& state);

// "KonzE": the rate of the bracket of the value in kuna. Never refuses.
Outcome computeElectricalConsultingFee(CalcState& state);

// "NEinst": the rate of the bracket of the value in kuna. Never refuses.
Outcome computeElectricalSupervisionFee(CalcState& state);

} // namespace vesk
