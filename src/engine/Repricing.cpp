#include "Repricing.h"

#include "ComputeDriver.h"
#include "ElectricalFees.h"
#include "PhaseBreakdown.h"
#include "PhaseFigures.h"
#include "Rounding.h"

namespace vesk {
namespace {

// The percentage fees that never refuse.
void runBracketFee(CalcState& state) {
    if (state.pricing == PricingKind::ElectricalSupervision) {
        computeElectricalSupervisionFee(state);
    } else if (state.pricing == PricingKind::ElectricalConsulting) {
        computeElectricalConsultingFee(state);
    }
}

// The fee at the present factor. While a general change is in force the fee leaves the
// totals alone; they are taken in the new price and currency as the change would take them.
ComputeResult repriceFee(CalcState& state) {
    if (state.pricing == PricingKind::ElectricalDesign) {
        ComputeResult result = computeElectricalDesignFee(state);
        if (!result.refused() && state.adjustFactor != 1.0) {
            state.totalMin = state.chosenAmount;
            state.totalMax = state.chosenAmount;
        }
        return result;
    }
    if (state.adjustFactor != 1.0) {
        CalcState unadjusted = state;
        unadjusted.adjustFactor = 1.0;
        runBracketFee(unadjusted);
        state.totalMin = unadjusted.totalMin;
        state.totalMax = unadjusted.totalMax;
    }
    runBracketFee(state);
    return {};
}

// The lowest or highest variant whose phase norm hours nothing has changed since: its
// amounts are the bound's own, so a new price chooses it again.
bool keepsBoundVariant(const CalcState& state) {
    if (state.selectedVariant != PriceVariant::Lowest &&
        state.selectedVariant != PriceVariant::Highest) {
        return false;
    }
    const double bound = state.selectedVariant == PriceVariant::Lowest
                             ? state.nsMin
                             : static_cast<double>(state.nsMax);
    for (int i = 0; i < state.phaseCount; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        if (phase.ns.orZero() != phaseShare(phase.sharePercent, phase.enabled, bound)) {
            return false;
        }
    }
    return true;
}

} // namespace

ComputeResult repriceAll(CalcState& state) {
    if (isPercentagePriced(state)) {
        return repriceFee(state);
    }
    if (hasNoPhases(state)) {
        priceNormHourTotals(state, state.adjustFactor);
        // chosenNs carries the general factor already; the amount takes it once.
        if (state.selectedVariant != PriceVariant::None) {
            priceChosenNormHours(state);
        }
        updateFeeRatio(state);
        return {};
    }
    if (keepsBoundVariant(state)) {
        computePhaseAmountsAndTotals(state);
        return chooseVariantAgain(state);
    }
    repricePhases(state);
    computePhaseAmountsAndTotals(state);
    updateFeeRatio(state);
    return {};
}

void repricePhases(CalcState& state) {
    double total = 0.0;
    for (int i = 0; i < state.phaseCount; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        phase.amountChosen = ShownNumber::of(
            phasePrice(state.hourPrice, phase.ns.orZero(), phase.enabled), NumberPattern::Cents);
        total = addShownAmount(total, phase.amountChosen.shown());
    }
    // Nothing chosen stays "0", which the conversions read as nothing to convert.
    state.chosenAmount = total != 0.0 ? ShownNumber::of(total, NumberPattern::Cents)
                                      : ShownNumber::of(0, NumberPattern::General);
}

double hourPriceInCurrency(double kunaPrice, double kunaFactor) {
    return roundHalfEven(kunaPrice / kunaFactor, 2);
}

} // namespace vesk
