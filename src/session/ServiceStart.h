#pragma once

#include "BoundsInForce.h"
#include "SessionCore.h"
#include "ValueInput.h"
#include "WorkingCurrency.h"
#include "catalogue/ServiceRow.h"
#include "engine/CalcState.h"

// What every choice of a service works with, and the steps each takes on the calculation.
namespace vesk {

struct ServiceSteps {
    SessionCore& core;
    BoundsInForce& bounds;
    ValueInput& input;
    WorkingCurrency& currency;
};

// What the rest of the calculation reads from the chosen row.
void takeServiceOf(CalcState& state, const ServiceRow& row);
// The phase frame, the category and scale frames and the price strip.
void hideRegions(CalcState& state);

} // namespace vesk
