#pragma once

#include "catalogue/ServiceRow.h"
#include "engine/CalcState.h"

// The steps every choice of a service takes on the calculation.
namespace vesk {

// What the rest of the calculation reads from the chosen row.
void takeServiceOf(CalcState& state, const ServiceRow& row);
// The phase frame, the category and scale frames and the price strip.
void hideRegions(CalcState& state);

} // namespace vesk
