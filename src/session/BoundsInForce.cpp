/*
 * Keeps the chosen service's bounds in step with the conversion factor. set() converts them and
 * remembers the row and factor used; keepInForce() and stateInForce() compare that factor with the
 * present one and convert again only when it differs, the first in the state itself, the second in
 * a copy.
 */
#include "BoundsInForce.h"

#include "catalogue/ConvertBounds.h"

namespace vesk {

namespace {

void takeBounds(CalcState& state, const ConvertedBounds& bounds, bool withLimits) {
    state.pvLow = bounds.pvLow;
    state.pvHigh = bounds.pvHigh;
    if (withLimits) {
        state.categoryLimit = bounds.categoryLimit;
    }
}

} // namespace

void BoundsInForce::set(const ServiceRow& row, bool withLimits) {
    const ConvertedBounds bounds = boundsInCurrency(row, m_state.currency.kunaFactor()).bounds;
    takeBounds(m_state, bounds, withLimits);
    m_state.shownRange =
        ValueRange{static_cast<double>(bounds.pvLow), static_cast<double>(bounds.pvHigh)};
    const bool converted = row.family != ServiceFamily::SpatialPlan;
    // The row is kept by pointer, so it must outlive its use here. Spatial plans store null, which
    // exempts them from later conversion.
    m_source = {converted ? &row : nullptr, m_state.currency.kunaFactor(), withLimits};
}

void BoundsInForce::keepInForce() {
    if (m_source.row == nullptr || m_source.kunaFactor == m_state.currency.kunaFactor()) {
        return;
    }
    set(*m_source.row, m_source.withLimits);
}

CalcState BoundsInForce::stateInForce() const {
    CalcState state = m_state;
    if (m_source.row != nullptr && m_source.kunaFactor != m_state.currency.kunaFactor()) {
        // Only the bounds and limits are renewed in the copy; shownRange stays as set() last left
        // it.
        takeBounds(state, boundsInCurrency(*m_source.row, m_state.currency.kunaFactor()).bounds,
                   m_source.withLimits);
    }
    return state;
}

} // namespace vesk
