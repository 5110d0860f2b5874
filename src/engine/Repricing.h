#pragma once

#include "CalcState.h"
#include "Outcome.h"

// Pricing the shown amounts again after the norm-hour price or the currency changed, by
// kind of service: the percentage fees at the present factor, the services without phases
// from their totals, the phased ones from each phase's norm hours.
namespace vesk {

ComputeResult repriceAll(CalcState& state);

// Each phase's chosen amount from its norm hours at hourPrice, and chosenAmount their sum
// rounded after each phase; nothing chosen stays "0".
void repricePhases(CalcState& state);

// The price of a norm hour in the entry currency: kuna divided by kunaFactor, to cents.
double hourPriceInCurrency(double kunaPrice, double kunaFactor);

} // namespace vesk
