#pragma once

#include "CalcState.h"
#include "Outcome.h"

// Spreading nsMin and nsMax over the phases, the totals of the price strip and
// the three variants the user can choose. Amounts are in the entry currency.
namespace vesk {

void computePhaseAmounts(CalcState& state);
void computeTotals(CalcState& state);

// The variants do nothing for the percentage-priced services. The middle variant
// sums into 32-bit whole numbers and refuses with TooLarge when they overflow.
ComputeResult chooseLowest(CalcState& state);
ComputeResult chooseMiddle(CalcState& state);
ComputeResult chooseHighest(CalcState& state);

// Runs the operation of `selectedVariant` again (nothing for None).
ComputeResult chooseVariantAgain(CalcState& state);

// After the user changed phases[i].enabled.
ComputeResult togglePhase(CalcState& state, int phase);

// Shows the chosen amount as a percent of the value while the price panel shows a non-zero
// amount of a non-zero value, else hides it; a unit-based plan keeps the ratio it has.
void updateFeeRatio(CalcState& state);

// The services priced by a percentage of the budget value, without norm hours.
bool isPercentagePriced(const CalcState& state);

// Consulting ("KonzA") and supervision have norm hours but no phases.
bool hasNoPhases(const CalcState& state);

// A service without phases: chosenAmount = the shown chosenNs × hourPrice, to the cent.
void priceChosenNormHours(CalcState& state);

// "To je", CR, the percentage with "0.00", " %", CR, "od PV".
QString feeRatioTextFor(double percent);

// The text of lblOdnos: the ratio while it is shown, else empty.
QString feeRatioText(const CalcState& state);

} // namespace vesk
