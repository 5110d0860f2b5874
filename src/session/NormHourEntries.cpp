// What the norm-hour adjustments' answers do to the calculation: the general change, the
// phases' sums and amounts, rounding, the total norm hours from experience and one phase's.
#include "CalcSession.h"
#include "RenderOnReturn.h"
#include "engine/ComputeDriver.h"
#include "engine/NormHourChanges.h"
#include "engine/PhaseBreakdown.h"
#include "engine/PhaseFigures.h"

namespace vesk {

void CalcSession::undoGeneralChange() {
    const RenderOnReturn rendered{*this};
    if (m_state.adjustFactor != 1.0) {
        showAll(dropGeneralChange(m_state));
    }
}

void CalcSession::applyGeneralChange(double factor, const std::optional<QString>& note) {
    const RenderOnReturn rendered{*this};
    m_state.adjustFactor = factor;
    showAll(recomputeAdjusted(m_state));
    // After the recomputation, whose variants hide the note, so that it stays in sight.
    if (note) {
        m_state.adjustmentNote = *note;
        m_state.adjustmentNoteShown = true;
    }
}

void CalcSession::sumPhaseNs() {
    const RenderOnReturn rendered{*this};
    sumPhaseNormHours(m_state);
}

void CalcSession::pricePhases() {
    const RenderOnReturn rendered{*this};
    pricePhaseNormHours(m_state);
}

void CalcSession::roundPhaseNs() {
    const RenderOnReturn rendered{*this};
    roundPhaseNormHours(m_state);
}

void CalcSession::spreadTotalNs(double normHours) {
    const RenderOnReturn rendered{*this};
    spreadNormHours(m_state, normHours * m_state.adjustFactor);
    sumPhaseNormHours(m_state);
    pricePhaseNormHours(m_state);
}

void CalcSession::setPhaseNs(int index, double normHours) {
    const RenderOnReturn rendered{*this};
    showAll(setPhaseNormHours(m_state, index, normHours));
}

void CalcSession::clearCalculation() {
    const RenderOnReturn rendered{*this};
    if (!m_state.phasesShown) {
        return;
    }
    clearResults(m_state);
    m_state.adjustmentNote.clear();
    m_state.adjustmentNoteShown = false;
    if (m_state.categoriesShown) {
        resetCategories();
    }
}

} // namespace vesk
