// What the deviations dialog does to the calculation: a computation at the deviation's
// factor, and the variant chosen before it chosen again.
#include "CalcSession.h"
#include "RenderOnReturn.h"
#include "engine/PhaseBreakdown.h"

namespace vesk {

bool CalcSession::computeWithDeviation(const QString& note, double nsMultiplier) {
    const RenderOnReturn rendered{*this};
    m_state.helpTopic.clear();
    m_state.deviationNote = note;
    m_state.nsMultiplier = nsMultiplier;
    // A refusal inside the computation shows its box.
    const bool refused = runComputation().refused();
    m_state.nsMultiplier = 1.0;
    return refused;
}

void CalcSession::leaveDeviations() {
    const RenderOnReturn rendered{*this};
    m_state.helpTopic.clear();
    m_state.nsMultiplier = 1.0;
}

void CalcSession::chooseVariantAgain(PriceVariant variant) {
    const RenderOnReturn rendered{*this};
    m_state.selectedVariant = variant;
    showAll(vesk::chooseVariantAgain(m_state));
}

} // namespace vesk
