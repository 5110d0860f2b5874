#pragma once

#include "CalcState.h"
#include "FeeBrackets.h"
#include "Outcome.h"

#include <optional>
#include <span>

// The electrical services priced as a percentage of the budget value. Each writes
// chosenAmount, shownRange and the fee ratio, and totalMin and totalMax only while
// adjustFactor is 1. The typed value is turned into kuna with exchangeRate.
namespace vesk {

// The fee of electrical design ("Einst") in a category for a budget value in the entry
// currency at `exchangeRate` kuna a unit, in that currency: rounded half to even in kuna,
// then divided back. Nothing for no category.
std::optional<double> electricalDesignFee(std::optional<Category> category, double budget,
                                          double exchangeRate, double multiplier,
                                          double adjustFactor);

// A bracketed percentage fee ("KonzE", "NEinst") in the entry currency, rounded half to even:
// the rate of the bracket that holds the value in kuna.
double bracketFee(std::span<const FeeBracket> brackets, double budget, double exchangeRate,
                  double adjustFactor);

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
