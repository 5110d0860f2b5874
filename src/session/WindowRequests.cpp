/*
 * Changes single display fields of the shared state, each under a RenderOnReturn, so that the
 * window model picks the change up.
 */
#include "WindowRequests.h"

#include "RenderOnReturn.h"

namespace vesk {

void WindowRequests::showHelpTopic(const QString& topic) {
    const RenderOnReturn rendered{m_core};
    m_state.helpTopic = topic;
}

void WindowRequests::forgetHelpTopic() {
    const RenderOnReturn rendered{m_core};
    m_state.helpTopic.clear();
}

void WindowRequests::hideSupervisionPanel() {
    const RenderOnReturn rendered{m_core};
    // The chosen kind and its results stay, but chooseSupervisionKind ignores choices until the
    // panel is opened again.
    m_state.supervisionPanelShown = false;
}

void WindowRequests::showWaitNote(bool shown) {
    const RenderOnReturn rendered{m_core};
    m_state.waitNoteShown = shown;
}

void WindowRequests::prepareWindowPicture() {
    const RenderOnReturn rendered{m_core};
    m_state.feeRatioShown = false;
}

} // namespace vesk
