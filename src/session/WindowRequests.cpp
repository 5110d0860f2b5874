// What the window shows beside the calculation: the help topic, the supervision panel, the
// wait note and the fee ratio.
#include "CalcSession.h"

namespace vesk {

void CalcSession::showHelpTopic(const QString& topic) {
    m_state.helpTopic = topic;
    render();
}

void CalcSession::forgetHelpTopic() {
    m_state.helpTopic.clear();
    render();
}

void CalcSession::hideSupervisionPanel() {
    m_state.supervisionPanelShown = false;
    render();
}

void CalcSession::showWaitNote(bool shown) {
    m_state.waitNoteShown = shown;
    render();
}

void CalcSession::prepareWindowPicture() {
    m_state.feeRatioShown = false;
    render();
}

} // namespace vesk
