/*
 * Prices the phases at the lower and upper norm hours, sums them into the totals and carries out
 * the choice of a variant. The order is amounts, totals, choice, fee ratio: storeTotals turns on
 * the price panel that updateFeeRatio looks for, and finishChoice reads the chosen amount its
 * caller has just set. Services without phases go by the chosen norm hours times the hour price
 * instead, and the percentage-priced ones are turned away by the three choose functions.
 * Electrical design has its own path through togglePhase, since its phase amounts come from a fee.
 */
#include "PhaseBreakdown.h"

#include "DriverMessages.h"
#include "ElectricalFees.h"
#include "PhaseFigures.h"
#include "Rounding.h"

#include <cmath>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

template <typename Visit> void forEachPhase(CalcState& state, Visit visit) {
    for (int i = 0; i < state.phaseCount; ++i) {
        visit(state.phases[static_cast<size_t>(i)]);
    }
}

void finishChoice(CalcState& state, PriceVariant variant, TextColour colour) {
    state.selectedVariant = variant;
    state.chosenNsColour = colour;
    state.adjustmentNoteShown = false;
    state.step = Step::Done;
    updateFeeRatio(state);
}

// chosenNs as the phased variants show it: grouped, or a plain 0.
ShownNumber normHourTotal(double total) {
    // Grouped would show a zero as an empty text, so zero is stored with General and reads "0".
    return total != 0.0 ? ShownNumber::of(roundHalfEven(total), NumberPattern::Grouped)
                        : ShownNumber::of(0, NumberPattern::General);
}

} // namespace

void priceChosenNormHours(CalcState& state) {
    // Takes the shown hours, so chosenNs must be set first and the price agrees with the hours on
    // display: 101 hours at 50.25 give 5075.25.
    state.chosenAmount = ShownNumber::of(
        pricedShownNormHours(state.hourPrice, state.chosenNs.shown()), NumberPattern::GroupedCents);
}

bool isPercentagePriced(const CalcState& state) {
    return state.pricing == PricingKind::ElectricalDesign ||
           state.pricing == PricingKind::ElectricalSupervision ||
           state.pricing == PricingKind::ElectricalConsulting;
}

bool hasNoPhases(const CalcState& state) {
    return state.pricing == PricingKind::Consulting || state.supervision;
}

namespace {

// The totals of the price strip from the sums of the phases' amounts; a grid with amounts takes
// a choice.
void storeTotals(CalcState& state, double sumMin, double sumMax) {
    state.totalMin = ShownNumber::of(roundHalfEven(sumMin), NumberPattern::GroupedCents);
    state.totalMax = ShownNumber::of(roundHalfEven(sumMax), NumberPattern::GroupedCents);
    // With an amount already chosen, or for a unit-based plan, new totals leave the step alone;
    // otherwise the user still has to pick a variant.
    if (state.chosenAmount.isEmptyOrZero() && !state.unitBased) {
        state.step = Step::ChooseVariant;
    }
    state.phaseGridEnabled = true;
    state.pricePanelShown = true;
}

// Each phase's lowest and highest amount, after `prepare` has seen the phase; returns their
// sums in the phases' order.
template <typename Prepare>
std::pair<double, double> pricePhases(CalcState& state, Prepare prepare) {
    // Copies, so that writing the phases does not make the compiler read the state again.
    const double price = state.hourPrice;
    const double nsMin = state.nsMin;
    const double nsMax = state.nsMax;
    const int count = state.phaseCount;
    double sumMin = 0.0;
    double sumMax = 0.0;
    for (int i = 0; i < count; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        // Has to come before the pricing: clearPhaseChoice sets `enabled`, which phaseAmount
        // reads, and a phase excluded earlier would otherwise still be priced at 0.
        prepare(phase);
        // Each amount is rounded by itself before it is summed: a 25 % share of 101 hours at 50 is
        // 1262.5 and becomes 1262, so four such phases total 5048, not 5050.
        const double amountMin = phaseAmount(phase.sharePercent, phase.enabled, price, nsMin);
        const double amountMax = phaseAmount(phase.sharePercent, phase.enabled, price, nsMax);
        phase.amountMin = ShownNumber::of(amountMin, NumberPattern::Cents);
        phase.amountMax = ShownNumber::of(amountMax, NumberPattern::Cents);
        sumMin += amountMin;
        sumMax += amountMax;
    }
    return {sumMin, sumMax};
}

} // namespace

void computePhaseAmounts(CalcState& state) {
    pricePhases(state, [](const PhaseRow&) {});
}

void computeTotals(CalcState& state) {
    double sumMin = 0.0;
    double sumMax = 0.0;
    forEachPhase(state, [&](PhaseRow& phase) {
        sumMin += phase.amountMin.orZero();
        sumMax += phase.amountMax.orZero();
    });
    storeTotals(state, sumMin, sumMax);
}

void computePhaseAmountsAndTotals(CalcState& state) {
    const auto [sumMin, sumMax] = pricePhases(state, [](const PhaseRow&) {});
    storeTotals(state, sumMin, sumMax);
}

void pricePhasesAfresh(CalcState& state) {
    // Clears the phases' own choices but not chosenAmount, which storeTotals reads; while that
    // still holds an old amount, the step does not return to ChooseVariant.
    const auto [sumMin, sumMax] = pricePhases(state, clearPhaseChoice);
    storeTotals(state, sumMin, sumMax);
}

ComputeResult chooseLowest(CalcState& state) {
    if (isPercentagePriced(state)) {
        return {Outcome::Nothing, {}};
    }
    if (hasNoPhases(state)) {
        state.chosenNs = ShownNumber::of(roundHalfEven(state.nsMin * state.adjustFactor),
                                         NumberPattern::General);
        priceChosenNormHours(state);
        finishChoice(state, PriceVariant::Lowest, TextColour::Green);
        return {};
    }
    computePhaseAmountsAndTotals(state);
    double total = 0.0;
    forEachPhase(state, [&](PhaseRow& phase) {
        const double ns = phaseShare(phase.sharePercent, phase.enabled, state.nsMin);
        // The total adds hours rounded to tenths and changed by the factor, while the phase keeps
        // its plain share. With 101 hours, four phases of 25 % and a factor of 0.9, each adds 25.2
        // × 0.9 = 22.68; the sum 90.72 shows as 91.
        total += roundHalfEven(ns, 1) * state.adjustFactor;
        phase.amountChosen = phase.amountMin;
        // Stored unrounded: repriceAll compares this value exactly with phaseShare to see whether
        // the variant is untouched.
        phase.ns = ShownNumber::of(ns, NumberPattern::Tenths);
    });
    state.chosenNs = normHourTotal(total);
    state.chosenAmount = state.totalMin;
    finishChoice(state, PriceVariant::Lowest, TextColour::Green);
    return {};
}

ComputeResult chooseHighest(CalcState& state) {
    if (isPercentagePriced(state)) {
        return {Outcome::Nothing, {}};
    }
    if (hasNoPhases(state)) {
        state.chosenNs = ShownNumber::of(roundHalfEven(state.nsMax * state.adjustFactor),
                                         NumberPattern::General);
        priceChosenNormHours(state);
        finishChoice(state, PriceVariant::Highest, TextColour::DarkRed);
        return {};
    }
    // Unlike chooseLowest this does not price the phases again, so amountMax and totalMax must be
    // up to date on entry; togglePhase and repriceAll compute them before they get here.
    double total = 0.0;
    forEachPhase(state, [&](PhaseRow& phase) {
        const double ns = phaseShare(phase.sharePercent, phase.enabled, state.nsMax);
        total += roundHalfEven(ns, 1) * state.adjustFactor;
        phase.amountChosen = phase.amountMax;
        phase.ns = ShownNumber::of(ns, NumberPattern::Tenths);
    });
    state.chosenNs = normHourTotal(total);
    state.chosenAmount = state.totalMax;
    finishChoice(state, PriceVariant::Highest, TextColour::DarkRed);
    return {};
}

ComputeResult chooseMiddle(CalcState& state) {
    if (isPercentagePriced(state)) {
        return {Outcome::Nothing, {}};
    }
    if (hasNoPhases(state)) {
        const double ns = middleNormHours(state.nsMin, state.nsMax);
        state.chosenNs = ShownNumber::of(ns, NumberPattern::General);
        priceChosenNormHours(state);
        state.selectedVariant = PriceVariant::Middle;
        state.step = Step::Done;
        state.adjustmentNoteShown = false;
        updateFeeRatio(state);
        return {};
    }
    const double middle = state.adjustFactor * ((state.nsMin + state.nsMax) / 2.0);
    // Hours are worked out here first and written to the phases only after all have passed the
    // 32-bit checks, so a refusal leaves the state untouched.
    std::array<double, kMaxPhases> phaseNs{};
    // Sums that must stay within 32 bits after every phase; the amount is the lines' own sum.
    double hours = 0.0;
    double amount = 0.0;
    const double price = state.hourPrice;
    const bool wholePrice = price == std::trunc(price);
    // A copy, which writing the phases cannot change for the compiler.
    const int count = state.phaseCount;
    for (int i = 0; i < count; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        // Each phase is rounded to whole hours and the total is their sum: 101 to 150 hours have
        // the middle 125.5, a 25 % phase gets 31.375, so 31, and four of them make 124.
        const double ns = roundHalfEven(phaseShare(phase.sharePercent, phase.enabled, middle));
        phaseNs[static_cast<size_t>(i)] = ns;
        hours = roundHalfEven(hours + ns);
        // At a fractional price the line counts as its label shows it: 31 hours at 40.125 are
        // 1243.875, added as 1243.88.
        const double line = ns * price;
        // Whole hours at a whole price make a whole line, shown as it is and summed exactly.
        amount = wholePrice && std::fabs(line) < kWholeDigitsBelow
                     ? amount + line
                     : addShownAmount(amount, ShownNumber::of(line, NumberPattern::Cents).shown());
        if (!fitsInt32(hours) || !roundsIntoInt32(amount)) {
            return {Outcome::TooLarge, {tooLargeMessage()}};
        }
    }
    for (int i = 0; i < count; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        const double ns = phaseNs[static_cast<size_t>(i)];
        phase.ns = ShownNumber::of(ns, NumberPattern::General);
        phase.amountChosen = ShownNumber::of(ns * price, NumberPattern::Cents);
    }
    state.chosenNs = normHourTotal(hours);
    state.chosenAmount = ShownNumber::of(amount, NumberPattern::Cents);
    finishChoice(state, PriceVariant::Middle, TextColour::Blue);
    return {};
}

ComputeResult chooseVariantAgain(CalcState& state) {
    switch (state.selectedVariant) {
    case PriceVariant::Lowest:
        return chooseLowest(state);
    case PriceVariant::Middle:
        return chooseMiddle(state);
    case PriceVariant::Highest:
        return chooseHighest(state);
    case PriceVariant::None:
        break;
    }
    return {Outcome::Nothing, {}};
}

namespace {

// Electrical design prices its phases from the fee: an excluded phase drops out,
// an included one brings back the whole fee spread over the included phases.
ComputeResult toggleElectricalDesignPhase(CalcState& state, int index) {
    PhaseRow& phase = state.phases[static_cast<size_t>(index)];
    // `enabled` already holds the new state. Excluding a phase zeroes its amounts and leaves the
    // others alone: of 4000, 3500 and 2500, dropping the last leaves a chosen amount of 7500.
    if (phase.enabled) {
        ComputeResult result = computeElectricalDesignFee(state);
        if (result.refused()) {
            return result;
        }
    } else {
        phase.amountMin = ShownNumber::of(0, NumberPattern::Cents);
        phase.amountMax = phase.amountMin;
        phase.amountChosen = phase.amountMin;
    }
    computeTotals(state);
    state.chosenAmount = state.totalMin;
    updateFeeRatio(state);
    // Set after computeTotals, which may have moved the step to ChooseVariant; this fee has no
    // variants to choose from.
    state.step = Step::Done;
    return {};
}

} // namespace

ComputeResult togglePhase(CalcState& state, int phase) {
    if (state.pricing == PricingKind::ElectricalDesign) {
        if (phase < 0 || phase >= state.phaseCount) {
            return {Outcome::Nothing, {}};
        }
        return toggleElectricalDesignPhase(state, phase);
    }
    computePhaseAmountsAndTotals(state);
    if (state.chosenNs.shown() == 0.0) {
        return {};
    }
    return chooseVariantAgain(state);
}

QString feeRatioTextFor(double percent) {
    QString text;
    setNumberText(text, "To je\r", percent, NumberPattern::Percent2, " %\rod PV");
    return text;
}

QString feeRatioText(const CalcState& state) {
    return state.feeRatioShown ? feeRatioTextFor(state.feeRatioPercent) : QString();
}

void updateFeeRatio(CalcState& state) {
    if (state.unitBased) {
        return;
    }
    // The budget test also guards the division. 5000 chosen of a value of 200000 gives 2.5, shown
    // as "2,50".
    if (state.pricePanelShown && state.budget() != 0.0) {
        const double chosen = state.chosenAmount.shown();
        if (chosen != 0.0) {
            state.feeRatioPercent = (chosen * 100.0) / state.budget();
            state.feeRatioShown = true;
            return;
        }
    }
    // Hiding clears the flag and leaves feeRatioPercent with its last value, so read the flag
    // first, as feeRatioText does.
    state.feeRatioShown = false;
}

} // namespace vesk
