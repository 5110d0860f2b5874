#pragma once

#include "CalcState.h"
#include "Outcome.h"

// Spreading nsMin and nsMax over the phases, the totals of the price strip and
// the three variants the user can choose. Amounts are in the entry currency.
namespace vesk {

// Each phase's lowest and highest amount (amountMin, amountMax), from nsMin and nsMax.
void computePhaseAmounts(CalcState& state);
// totalMin and totalMax, the sums of the phases' amounts; the grid then takes a choice.
void computeTotals(CalcState& state);
// The two above in one pass over the phases.
void computePhaseAmountsAndTotals(CalcState& state);

// A phase as a new computation starts it: nothing chosen, taking part in the price.
inline void clearPhaseChoice(PhaseRow& phase) {
    phase.amountChosen = ShownNumber::of(0, NumberPattern::General);
    phase.ns = ShownNumber::of(0, NumberPattern::General);
    phase.enabled = true;
}
// The phases of a new computation: each one's choice cleared as clearPhaseChoice does, its
// amounts and the totals computed, in one pass over the phases.
void pricePhasesAfresh(CalcState& state);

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
