/*
 * Runs the one computation at a deviation's factor and restores the plain factor after it.
 */
#include "Deviation.h"

#include "RenderOnReturn.h"
#include "engine/PhaseBreakdown.h"

namespace vesk {

bool Deviation::computeWithDeviation(const QString& note, double nsMultiplier) {
    const RenderOnReturn rendered{m_core};
    m_state.helpTopic.clear();
    m_state.deviationNote = note;
    m_state.nsMultiplier = nsMultiplier;
    // A refusal inside the computation shows its box.
    const bool refused = m_computation.runComputation().refused();
    // The multiplier holds for this single run, refused or not: a factor of 1.2 is back at 1.0
    // before the next computation. The note stays.
    m_state.nsMultiplier = 1.0;
    return refused;
}

void Deviation::leaveDeviations() {
    const RenderOnReturn rendered{m_core};
    m_state.helpTopic.clear();
    m_state.nsMultiplier = 1.0;
}

void Deviation::chooseVariantAgain(PriceVariant variant) {
    const RenderOnReturn rendered{m_core};
    m_state.selectedVariant = variant;
    // The qualifier picks the free function; unqualified, the name would find this method.
    m_core.showAll(vesk::chooseVariantAgain(m_state));
}

} // namespace vesk
