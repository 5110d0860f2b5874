#include "KunaRange.h"

#include "catalogue/Catalogue.h"

namespace vesk {

std::optional<ValueRange> kunaRange(const CalcState& state) {
    if (state.unitBased) {
        return std::nullopt;
    }
    // An electrical supervision is chosen as a service of its own, by its code.
    const QString& supervisionCode = state.pricing == PricingKind::ElectricalSupervision
                                         ? state.serviceCode
                                         : state.supervisionKind;
    const ServiceRow* row = state.supervision ? supervisionRowWithCode(supervisionCode)
                                              : firstRowWithCode(state.serviceCode);
    if (row == nullptr) {
        return std::nullopt;
    }
    return ValueRange{static_cast<double>(row->lowKn), static_cast<double>(row->highKn)};
}

} // namespace vesk
