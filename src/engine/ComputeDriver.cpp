/*
 * Runs the compute command on the one calculation state. The value is first checked against the
 * service's range, then plans counted in units branch off, then the category limits are applied,
 * and the pricing kind chooses the route for the rest. Each route evaluates its curves, which
 * leave norm hours in the state, and turns them into totals or phase amounts. Refusals come back
 * as an outcome with messages, while the figures are written into the state itself. Choices made
 * from earlier figures are cleared along the way, so the order of clearing, pricing and showing
 * the panel matters.
 */
#include "ComputeDriver.h"

#include "DesignCurves.h"
#include "DriverMessages.h"
#include "ElectricalFees.h"
#include "PhaseBreakdown.h"
#include "PhaseFigures.h"
#include "Rounding.h"
#include "SpatialPlanCurves.h"
#include "SupervisionCurves.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

ComputeResult refusal(Outcome outcome, Message message) {
    return ComputeResult{outcome, {std::move(message)}};
}

void disableCategories(CalcState& state, int upTo) {
    for (int k = 0; k < upTo; ++k) {
        state.categoryEnabled[static_cast<size_t>(k)] = false;
    }
}

// The regulation rules out the lowest categories from given budget values on.
// A row with only the first limit ("GNkanal") refuses category I from it upwards.
bool refuseCategoryByLimits(CalcState& state) {
    const double value = state.budget();
    const auto& limit = state.categoryLimit;
    const std::optional<Category> k = state.category;
    if (limit[0] != 0 && value >= limit[0] && (limit[1] == 0 || value <= limit[1]) &&
        k == Category::I) {
        state.category.reset();
        state.categoryEnabled[0] = false;
        return true;
    }
    if (limit[1] != 0 && value >= limit[1] && (k == Category::I || k == Category::II)) {
        disableCategories(state, 2);
        return true;
    }
    // The test for a chosen category must come before the dereference. With a third limit of 300,
    // a value of 300 refuses III and lets IV pass.
    if (limit[2] != 0 && value >= limit[2] && k && *k <= Category::III) {
        disableCategories(state, 3);
        return true;
    }
    return false;
}

ComputeResult computeConsulting(CalcState& state) {
    // The user is sent to the variants only while no amount is chosen; a consulting fee computed
    // again leaves an existing choice and its step alone.
    if (state.chosenAmount.isEmptyOrZero()) {
        state.step = Step::ChooseVariant;
    }
    ComputeResult result;
    result.outcome = evaluateCurves(state, result.messages);
    // Only a refusal stops here; another outcome is still priced and its messages are handed on.
    if (result.refused()) {
        return result;
    }
    priceNormHourTotals(state, state.adjustFactor);
    state.pricePanelShown = true;
    return result;
}

ComputeResult computeSupervision(CalcState& state) {
    ComputeResult result;
    result.outcome = evaluateSupervisionCurves(state, result.messages);
    // Anything but Done returns before the totals and the chosen variant are replaced.
    if (result.outcome != Outcome::Done) {
        return result;
    }
    // A supervision computed anew leaves a general change out of its totals.
    priceNormHourTotals(state, 1.0);
    state.chosenNs = ShownNumber::of(0, NumberPattern::General);
    state.chosenAmount = ShownNumber::of(0, NumberPattern::General);
    state.pricePanelShown = true;
    state.step = Step::ChooseVariant;
    updateFeeRatio(state);
    return result;
}

// A plan without curves to evaluate (an urban plan with no scale) keeps its results.
ComputeResult computeUnits(CalcState& state) {
    ComputeResult result;
    result.outcome = evaluateUnitCurves(state, result.messages);
    state.formulaRefused = false;
    if (result.outcome != Outcome::Done) {
        return result;
    }
    // For a unit-based service recomputeDesign skips its own curves and prices the norm hours just
    // evaluated. Its messages go after those of the unit curves, and its outcome replaces theirs.
    ComputeResult design = recomputeDesign(state);
    result.messages.insert(result.messages.end(), design.messages.begin(), design.messages.end());
    result.outcome = design.outcome;
    // Has to come after recomputeDesign, which hides the panel while clearing the strip's choice.
    state.pricePanelShown = true;
    return result;
}

void clearAmounts(CalcState& state) {
    // Only the rows in use are emptied; names, shares and enabled marks stay.
    for (int i = 0; i < state.phaseCount; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        phase.amountMin = ShownNumber::empty(NumberPattern::Cents);
        phase.amountMax = ShownNumber::empty(NumberPattern::Cents);
    }
    state.totalMin = ShownNumber::empty(NumberPattern::GroupedCents);
    state.totalMax = ShownNumber::empty(NumberPattern::GroupedCents);
}

// The choice of the price strip, without the phases' own (see clearPhaseChoice).
void clearStripChoice(CalcState& state) {
    state.chosenNs = ShownNumber::of(0, NumberPattern::General);
    state.chosenAmount = ShownNumber::of(0, NumberPattern::General);
    state.selectedVariant = PriceVariant::None;
    state.pricePanelShown = false;
    state.phaseGridEnabled = false;
    // The step goes back to the input this kind of service needs: units, a value alone, or a value
    // with a category.
    if (state.unitBased) {
        state.step = Step::UnitsThenCompute;
    } else if (state.pricing == PricingKind::ElectricalSupervision) {
        state.step = Step::ValueThenCompute;
    } else {
        state.step = Step::ValueThenCategory;
    }
    updateFeeRatio(state);
}

void clearChoice(CalcState& state) {
    for (int i = 0; i < state.phaseCount; ++i) {
        clearPhaseChoice(state.phases[static_cast<size_t>(i)]);
    }
    clearStripChoice(state);
}

} // namespace

void priceNormHourTotals(CalcState& state, double factor) {
    // Prices the norm hours already in the state, so the curves must have run first. The caller
    // passes the factor, since a new supervision uses 1.0 instead of the stored adjustment.
    state.totalMin = ShownNumber::of(pricedNormHours(state.hourPrice, state.nsMin, factor),
                                     NumberPattern::GroupedCents);
    state.totalMax = ShownNumber::of(pricedNormHours(state.hourPrice, state.nsMax, factor),
                                     NumberPattern::GroupedCents);
}

ComputeResult computeCalculation(CalcState& state) {
    const double value = state.budget();
    // Both bounds belong to the range. A missing value counts as 0 and is refused whenever the
    // lower bound is above 0.
    if (value < state.pvLow || value > state.pvHigh) {
        return refusal(Outcome::OutOfRange, outOfRangeMessage(state.unitBased));
    }
    // Units leave before the category limits, which are amounts of money and cannot be compared
    // with them.
    if (state.unitBased) {
        return computeUnits(state);
    }
    if (refuseCategoryByLimits(state)) {
        return refusal(Outcome::CategoryRefused, aboveCategoryMessage());
    }
    if (state.pricing == PricingKind::ElectricalDesign) {
        return computeElectricalDesignFee(state);
    }
    if (state.pricing == PricingKind::ElectricalSupervision ||
        state.pricing == PricingKind::ElectricalConsulting) {
        return {Outcome::Nothing, {}};
    }
    // Asked before the supervision flag, so a consulting service with that flag set still takes
    // this route.
    if (state.pricing == PricingKind::Consulting) {
        return computeConsulting(state);
    }
    if (state.supervision) {
        return computeSupervision(state);
    }
    return recomputeDesign(state);
}

ComputeResult recomputeDesign(CalcState& state) {
    // A design computed anew starts without the earlier general adjustment.
    state.adjustFactor = 1.0;
    // The phases' choice is cleared with their amounts below, unless the curves refuse.
    clearStripChoice(state);
    ComputeResult result;
    if (!state.unitBased) {
        result.outcome = evaluateCurves(state, result.messages);
        if (result.refused()) {
            // A refusal never reaches pricePhasesAfresh, so the amounts and phase choices of the
            // earlier value are emptied here; otherwise they would stand beside a value they do
            // not belong to.
            clearResults(state);
            state.formulaRefused = false;
            return result;
        }
    }
    pricePhasesAfresh(state);
    return result;
}

void clearResults(CalcState& state) {
    clearAmounts(state);
    clearChoice(state);
}

} // namespace vesk
