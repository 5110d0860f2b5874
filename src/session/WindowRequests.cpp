// What the window shows beside the calculation: the help topic, the supervision panel, the
// wait note and the fee ratio.
#include "CalcSession.h"
#include "RenderOnReturn.h"

namespace vesk {

void CalcSession::showHelpTopic(const QString& topic) {
    const RenderOnReturn rendered{*this};
    m_state.helpTopic = topic;
}

void CalcSession::forgetHelpTopic() {
    const RenderOnReturn rendered{*this};
    m_state.helpTopic.clear();
}

void CalcSession::hideSupervisionPanel() {
    const RenderOnReturn rendered{*this};
    m_state.supervisionPanelShown = false;
}

void CalcSession::showWaitNote(bool shown) {
    const RenderOnReturn rendered{*this};
    m_state.waitNoteShown = shown;
}

void CalcSession::prepareWindowPicture() {
    const RenderOnReturn rendered{*this};
    m_state.feeRatioShown = false;
}

} // namespace vesk
