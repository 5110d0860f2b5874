/*
 * Carries a general percentage change, or norm hours set for single phases, through to amounts and
 * the fee ratio. recomputeAdjusted reads adjustFactor from the state, so the factor must be stored
 * before the call. For services with phases the order is spreading, summing and pricing: the sum
 * and the prices both read the norm hours of the phases. Percentage-priced services go back to
 * their fee functions instead.
 */
#include "NormHourChanges.h"

#include "ElectricalFees.h"
#include "PhaseBreakdown.h"
#include "PhaseFigures.h"
#include "Rounding.h"

namespace vesk {
namespace {

constexpr double kLargestChangeRate = 0.5;

// Only the messages are taken over; the outcome of the first result stays as it was.
void appendMessages(ComputeResult& into, const ComputeResult& from) {
    into.messages.insert(into.messages.end(), from.messages.begin(), from.messages.end());
}

// The services without phases: the chosen variant's norm hours at the factor, then priced.
ComputeResult recomputeWithoutPhases(CalcState& state) {
    ComputeResult result;
    switch (state.selectedVariant) {
    case PriceVariant::Lowest:
        result = chooseLowest(state);
        break;
    case PriceVariant::Highest:
        result = chooseHighest(state);
        break;
    case PriceVariant::Middle:
        // The middle is scaled and then rounded to whole hours: 101 at factor 1.1 is 111.1 and
        // becomes 111.
        state.chosenNs = ShownNumber::of(
            roundHalfEven(middleNormHours(state.nsMin, state.nsMax) * state.adjustFactor),
            NumberPattern::General);
        break;
    case PriceVariant::None:
        // With no variant chosen there is nothing to price, so the amounts and the ratio keep
        // their values.
        return result;
    }
    priceChosenNormHours(state);
    updateFeeRatio(state);
    return result;
}

} // namespace

std::optional<double> generalChangeFactor(double ratePercent, bool increase) {
    const double factor = increase ? 1.0 + ratePercent / 100.0 : 1.0 - ratePercent / 100.0;
    // A rate of 50 passes and 50.5 does not. The factor test catches negative rates: -100 as an
    // increase gives 0 and is turned away.
    if (ratePercent / 100.0 > kLargestChangeRate || factor <= 0.0) {
        return std::nullopt;
    }
    return factor;
}

ComputeResult dropGeneralChange(CalcState& state) {
    state.adjustFactor = 1.0;
    // A service with phases cannot go through recomputeAdjusted here, as that starts from
    // chosenNs, which already contains the change: 100 raised to 110 would stay 110 at factor 1.
    ComputeResult result =
        isPercentagePriced(state) ? recomputeAdjusted(state) : chooseVariantAgain(state);
    state.adjustmentNoteShown = false;
    return result;
}

ComputeResult recomputeAdjusted(CalcState& state) {
    if (state.pricing == PricingKind::ElectricalDesign) {
        ComputeResult result = computeElectricalDesignFee(state);
        if (!result.refused()) {
            // The fee function leaves the totals alone at any factor but 1, so the changed amount
            // is copied here.
            state.totalMin = state.chosenAmount;
            state.totalMax = state.chosenAmount;
        }
        return result;
    }
    if (state.pricing == PricingKind::ElectricalSupervision) {
        computeElectricalSupervisionFee(state);
        return {};
    }
    if (state.pricing == PricingKind::ElectricalConsulting) {
        computeElectricalConsultingFee(state);
        return {};
    }
    if (hasNoPhases(state)) {
        return recomputeWithoutPhases(state);
    }
    // chosenNs must hold the unadjusted hours on entry, because the sum below overwrites it. Two
    // calls in a row at 1.1 would take 100 to 110 and then to 121.
    spreadNormHours(state, state.chosenNs.orZero() * state.adjustFactor);
    sumPhaseNormHours(state);
    pricePhaseNormHours(state);
    return {};
}

void spreadNormHours(CalcState& state, double ns) {
    for (int i = 0; i < state.phaseCount; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        phase.ns = ShownNumber::of(roundHalfEven(phaseShare(phase.sharePercent, phase.enabled, ns)),
                                   NumberPattern::General);
    }
}

void sumPhaseNormHours(CalcState& state) {
    double sum = 0.0;
    for (int i = 0; i < state.phaseCount; ++i) {
        sum += state.phases[static_cast<size_t>(i)].ns.orZero();
    }
    state.chosenNs = ShownNumber::of(roundHalfEven(sum), NumberPattern::Grouped);
}

void pricePhaseNormHours(CalcState& state) {
    double total = 0.0;
    for (int i = 0; i < state.phaseCount; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        // Each amount is rounded half to even before it is added: 152.5 becomes 152 and 153.5
        // becomes 154.
        const double amount =
            roundHalfEven(phasePrice(state.hourPrice, phase.ns.orZero(), phase.enabled));
        phase.amountChosen = ShownNumber::of(amount, NumberPattern::Cents);
        total += amount;
    }
    state.chosenAmount = ShownNumber::of(total, NumberPattern::Cents);
    updateFeeRatio(state);
}

void roundPhaseNormHours(CalcState& state) {
    double totalNs = 0.0;
    double totalAmount = 0.0;
    for (int i = 0; i < state.phaseCount; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        const double ns = roundHalfEven(phase.ns.shown());
        phase.ns = ShownNumber::of(ns, NumberPattern::General);
        phase.amountChosen = ShownNumber::of(ns * state.hourPrice, NumberPattern::Cents);
        // The running total is rounded at every step, which can differ from rounding once. Two
        // phases of 4 at factor 1.1 give 4, then 8, where 8.8 would give 9.
        totalNs = roundHalfEven(totalNs + ns * state.adjustFactor);
        totalAmount = addShownAmount(totalAmount, phase.amountChosen.shown());
    }
    state.chosenNs = ShownNumber::of(totalNs, NumberPattern::Grouped);
    state.chosenAmount = ShownNumber::of(totalAmount, NumberPattern::Cents);
    updateFeeRatio(state);
}

ComputeResult setPhaseNormHours(CalcState& state, int index, double ns) {
    ComputeResult result;
    if (index < 0 || index >= state.phaseCount) {
        return {Outcome::Nothing, {}};
    }
    PhaseRow& phase = state.phases[static_cast<size_t>(index)];
    phase.ns = ShownNumber::of(ns, NumberPattern::General);
    const ShownNumber amount = ShownNumber::of(ns * state.hourPrice, NumberPattern::Cents);
    // Every variant other than Lowest, including Middle and None, writes the upper amount.
    if (state.selectedVariant == PriceVariant::Lowest) {
        phase.amountMin = amount;
    } else {
        phase.amountMax = amount;
    }
    phase.amountChosen = amount;
    if (ns == 0.0) {
        phase.enabled = false;
        appendMessages(result, togglePhase(state, index));
    }
    sumPhaseNormHours(state);
    // Pricing replaces the amountChosen set above with a rounded one, while amountMin or amountMax
    // keeps the product as first stored.
    pricePhaseNormHours(state);
    return result;
}

} // namespace vesk
