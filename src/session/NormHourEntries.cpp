/*
 * Changes the norm hours of the calculation in the shared state, by one factor for the whole or
 * phase by phase, and brings sums and prices after them. Summing, pricing and rounding are
 * separate steps the caller orders, while spreading a total runs its own sum and pricing.
 */
#include "NormHourEntries.h"

#include "RenderOnReturn.h"
#include "engine/ComputeDriver.h"
#include "engine/NormHourChanges.h"
#include "engine/PhaseBreakdown.h"
#include "engine/PhaseFigures.h"

namespace vesk {

void NormHourEntries::undoGeneralChange() {
    const RenderOnReturn rendered{m_core};
    // A factor of 1.0 means no general change is in force, so there is nothing to drop.
    if (m_state.adjustFactor != 1.0) {
        m_core.showAll(dropGeneralChange(m_state));
    }
}

void NormHourEntries::applyGeneralChange(double factor, const std::optional<QString>& note) {
    const RenderOnReturn rendered{m_core};
    // Replaces the earlier factor rather than multiplying it.
    m_state.adjustFactor = factor;
    m_core.showAll(recomputeAdjusted(m_state));
    // After the recomputation, whose variants hide the note, so that it stays in sight.
    if (note) {
        m_state.adjustmentNote = *note;
        m_state.adjustmentNoteShown = true;
    }
}

void NormHourEntries::sumPhaseNs() {
    const RenderOnReturn rendered{m_core};
    sumPhaseNormHours(m_state);
}

void NormHourEntries::pricePhases() {
    const RenderOnReturn rendered{m_core};
    pricePhaseNormHours(m_state);
}

void NormHourEntries::roundPhaseNs() {
    const RenderOnReturn rendered{m_core};
    roundPhaseNormHours(m_state);
}

void NormHourEntries::spreadTotalNs(double normHours) {
    const RenderOnReturn rendered{m_core};
    // The given total is scaled first: 100 hours at a factor of 1.1 are spread as 110.
    spreadNormHours(m_state, normHours * m_state.adjustFactor);
    sumPhaseNormHours(m_state);
    // Priced last, from the hours just spread.
    pricePhaseNormHours(m_state);
}

void NormHourEntries::setPhaseNs(int index, double normHours) {
    const RenderOnReturn rendered{m_core};
    m_core.showAll(setPhaseNormHours(m_state, index, normHours));
}

void NormHourEntries::clearCalculation() {
    const RenderOnReturn rendered{m_core};
    if (!m_state.phasesShown) {
        return;
    }
    clearResults(m_state);
    m_state.adjustmentNote.clear();
    m_state.adjustmentNoteShown = false;
    if (m_state.categoriesShown) {
        // Clears the chosen category and enables the options again up to the top category.
        m_input.resetCategories();
    }
}

} // namespace vesk
