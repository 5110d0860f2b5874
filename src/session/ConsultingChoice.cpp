/*
 * Turns a catalogue row into a fresh consulting calculation in the shared state. The service is
 * taken first, then its currency and bounds, and last the input box, left focused for a budget
 * value.
 */
#include "ConsultingChoice.h"

#include "InputHeadings.h"
#include "RenderOnReturn.h"
#include "ServiceStart.h"

namespace vesk {

void ConsultingChoice::chooseConsulting(const ServiceRow& row) {
    // Constructed first, so it is destroyed last, after every change below.
    const RenderOnReturn rendered{m_steps.core};
    takeServiceOf(m_state, row);
    m_state.title = row.title;
    m_state.unitBased = false;
    // Asked only after the service is taken, so the branch goes by the state the new service
    // leaves.
    if (m_state.inEuro()) {
        m_steps.currency.startIn();
    } else {
        m_steps.currency.leaveFixedEuroRate();
    }
    m_steps.bounds.set(row, false);

    m_state.supervisionPanelShown = false;
    hideRegions(m_state);
    m_state.feeRatioShown = false;
    // A general change of the norm hours belongs to the job it was made in.
    m_state.adjustFactor = 1.0;
    m_state.adjustmentNoteShown = false;
    m_state.inputShown = true;
    m_state.currency.countUnitsAsKuna();
    m_state.inputHeading = kBudgetValueHeading;
    m_state.helpTopic = row.helpTopic;
    m_state.enterComputes = true;
    m_state.unitBased = false;
    m_state.supervision = false;
    m_steps.input.changeInput(QString());
    m_state.step = Step::ValueThenCompute;
    m_state.requestFocus(FocusTarget::InputBox);
}

} // namespace vesk
