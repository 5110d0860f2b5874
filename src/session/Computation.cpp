#include "Computation.h"

#include "RenderOnReturn.h"
#include "engine/ComputeDriver.h"
#include "engine/ElectricalFees.h"

namespace vesk {

ComputeResult Computation::runComputation() {
    const RenderOnReturn rendered{m_core};
    m_bounds.keepInForce();
    ComputeResult result = computeCalculation(m_state);
    m_core.showAll(result);
    return result;
}

void Computation::computeCommand() {
    const RenderOnReturn rendered{m_core};
    if (!m_state.inputShown || m_state.categoriesShown || m_state.scalesShown ||
        m_state.step == Step::Done) {
        return;
    }
    PositionedBoxes& boxes = m_core.boxes();
    if (!m_state.budgetValue) {
        boxes.placeBelowButton(ToolbarButton::Compute);
        boxes.showNoInput(m_state.unitBased);
        m_state.requestFocus(FocusTarget::InputBox);
        return;
    }
    // The typed value is in the currency whose rate lblKurs shows, as for a category click.
    m_state.currency.countAtShownRate();
    m_bounds.keepInForce();
    const double value = m_state.budget();
    if (value < m_state.pvLow || value > m_state.pvHigh) {
        boxes.placeAt(BoxAnchor::InputFrame);
        boxes.showOutOfRange(m_state.unitBased);
        return;
    }
    ComputeResult result = runComputation();
    if (result.refused()) {
        return;
    }
    if (m_state.pricing == PricingKind::ElectricalSupervision) {
        computeElectricalSupervisionFee(m_state);
    } else if (m_state.pricing == PricingKind::ElectricalConsulting) {
        computeElectricalConsultingFee(m_state);
    }
    m_state.pricePanelShown = true;
    if (m_state.pricing == PricingKind::ElectricalConsulting ||
        m_state.pricing == PricingKind::ElectricalSupervision) {
        m_state.step = Step::Done;
    }
    if (m_state.currency.entry() == Currency::AccountingUnits) {
        m_state.step = Step::ChooseVariant;
    }
}

// Only the Enter that computes is recorded: a held key must not fill the job with presses that
// changed nothing (a file with them still replays, each doing nothing).
bool Computation::enterPressed() {
    if (!m_state.enterComputes) {
        return false;
    }
    const RecordedEntry recorded(m_core.recorder(), RecordedAction::Enter);
    const RenderOnReturn rendered{m_core};
    m_state.enterComputes = false;
    computeCommand();
    return true;
}

} // namespace vesk
