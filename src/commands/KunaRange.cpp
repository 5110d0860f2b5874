/*
 * Finds the catalogue row that a calculation state points at and returns that row's low and high
 * bounds, without reading the bounds held in the state.
 */
#include "KunaRange.h"

#include "catalogue/Catalogue.h"

namespace vesk {

namespace {

constexpr int kSupervisionOptions = 15;

const ServiceRow* supervisionRowOf(const CalcState& state) {
    for (int i = 0; i < kSupervisionOptions; ++i) {
        const ServiceRow* row = supervisionRow(i);
        // A missing row is skipped rather than ending the search, so later options are still
        // tried.
        if (row == nullptr) {
            continue;
        }
        // Under electrical supervision pricing the service code itself names the row; otherwise
        // supervisionKind does.
        const QString& code = state.pricing == PricingKind::ElectricalSupervision
                                  ? state.serviceCode
                                  : state.supervisionKind;
        if (row->code == code) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

std::optional<ValueRange> kunaRange(const CalcState& state) {
    if (state.unitBased) {
        return std::nullopt;
    }
    const ServiceRow* row =
        state.supervision ? supervisionRowOf(state) : firstRowWithCode(state.serviceCode);
    if (row == nullptr) {
        return std::nullopt;
    }
    return ValueRange{static_cast<double>(row->lowKn), static_cast<double>(row->highKn)};
}

} // namespace vesk
