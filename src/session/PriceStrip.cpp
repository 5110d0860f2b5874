/*
 * Applies clicks on a shown result to the shared state, runs the matching engine step and passes
 * its result to showAll, which shows the boxes in turn. Both handlers hold a RenderOnReturn from
 * before their checks, so the window model is marked stale even when the click changes nothing.
 */
#include "PriceStrip.h"

#include "RenderOnReturn.h"
#include "engine/PhaseBreakdown.h"

namespace vesk {

void PriceStrip::chooseVariant(PriceVariant variant) {
    const RecordedEntry recorded(m_core.recorder(), RecordedAction::Variant,
                                 [&] { return QJsonArray{static_cast<int>(variant)}; });
    const RenderOnReturn rendered{m_core};
    if (!m_state.pricePanelShown) {
        return;
    }
    switch (variant) {
    case PriceVariant::None:
        return;
    case PriceVariant::Lowest:
        m_core.showAll(chooseLowest(m_state));
        break;
    case PriceVariant::Middle:
        m_core.showAll(chooseMiddle(m_state));
        break;
    case PriceVariant::Highest:
        m_core.showAll(chooseHighest(m_state));
        break;
    }
}

void PriceStrip::phaseIncludedClicked(int row, bool included) {
    const RecordedEntry recorded(m_core.recorder(), RecordedAction::PhaseIncluded, [&] {
        return QJsonArray{row, included};
    });
    const RenderOnReturn rendered{m_core};
    // The row is checked before it indexes phases: with a phaseCount of 4, rows 0 to 3 pass, while
    // -1 and 4 change nothing. A box already in the asked state is skipped too.
    if (m_state.phaseGridEnabled && row >= 0 && row < m_state.phaseCount &&
        m_state.phases[static_cast<size_t>(row)].enabled != included) {
        // Stored before togglePhase, which receives the state and the row but not the new flag.
        m_state.phases[static_cast<size_t>(row)].enabled = included;
        m_core.showAll(togglePhase(m_state, row));
    }
}

} // namespace vesk
