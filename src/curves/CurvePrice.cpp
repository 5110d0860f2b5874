#include "CurvePrice.h"

#include "engine/ComputeDriver.h"
#include "engine/ElectricalFees.h"
#include "engine/PhaseBreakdown.h"

namespace vesk {

CurveKind curveKindOf(const CalcState& state) {
    if (state.unitBased) {
        return CurveKind::UnitNormHours;
    }
    return isPercentagePriced(state) ? CurveKind::PercentageFee : CurveKind::NormHours;
}

QString amountCurrency(const CalcState& state) {
    return state.currency.priceLabel();
}

std::optional<CurvePrice> priceAt(const CalcState& state, double value,
                                  std::optional<Category> category, int mapScale) {
    // A new value clears the results and frees every option, as typing it does; a click
    // then starts from adjustFactor 1 without a deviation.
    if (state.topCategory > 0 && (!category || category->number() > state.topCategory)) {
        return std::nullopt;
    }
    CalcState probe = state;
    probe.nsMin = 0.0;
    probe.nsMax = 0;
    probe.budgetValue = value;
    probe.category = category;
    probe.mapScale = mapScale;
    probe.categoryEnabled.fill(true);
    probe.scaleEnabled.fill(true);
    probe.adjustFactor = 1.0;
    probe.nsMultiplier = 1.0;
    clearResults(probe);
    const ComputeResult result = computeCalculation(probe);
    if (result.refused()) {
        return std::nullopt;
    }
    if (curveKindOf(probe) == CurveKind::PercentageFee) {
        if (probe.pricing == PricingKind::ElectricalSupervision) {
            computeElectricalSupervisionFee(probe);
        } else if (probe.pricing == PricingKind::ElectricalConsulting) {
            computeElectricalConsultingFee(probe);
        }
        const double fee = probe.chosenAmount.orZero();
        return CurvePrice{0.0, 0.0, fee, fee};
    }
    // An urban plan without a scale, or a service without curves, gives no price.
    if (!probe.totalMin.value || !probe.totalMax.value) {
        return std::nullopt;
    }
    return CurvePrice{probe.nsMin, static_cast<double>(probe.nsMax), *probe.totalMin.value,
                      *probe.totalMax.value};
}

} // namespace vesk
