/*
 * Sorts services by pricing kind. The tests do not imply one another: ElectricalConsulting fails
 * writesNormHours yet passes writesPhaseNormHours, and the supervision flag drops the phases
 * whatever the pricing kind.
 */
#include "ServiceKind.h"

namespace vesk {

bool writesWithoutPhases(const CalcState& state) {
    return state.pricing == PricingKind::Consulting ||
           state.pricing == PricingKind::ElectricalConsulting || state.supervision;
}

bool writesNormHours(const CalcState& state) {
    return state.pricing != PricingKind::ElectricalSupervision &&
           state.pricing != PricingKind::ElectricalDesign &&
           state.pricing != PricingKind::ElectricalConsulting;
}

bool writesPhaseNormHours(const CalcState& state) {
    return state.pricing != PricingKind::ElectricalDesign;
}

} // namespace vesk
