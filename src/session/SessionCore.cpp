/*
 * Shows engine messages in order and derives the window model from the state, either when the
 * outermost action ends or when a stale model is read.
 */
#include "SessionCore.h"

#include "model/ShowResults.h"

namespace vesk {

SessionCore::SessionCore(Boxes& boxes, const WindowGeometry& geometry, WindowDerivation derivation)
    : m_boxes(boxes, geometry, &m_state)
    , m_derivation(derivation) {}

void SessionCore::showAll(const ComputeResult& result) {
    for (const Message& message : result.messages) {
        show(message);
    }
}

void SessionCore::render() {
    m_windowStale = true;
    // leaveAction lowers the depth before it calls this: with two nested actions, the inner return
    // (2 to 1) only marks the model stale, and the outer one (1 to 0) may derive it.
    if (m_actionDepth == 0 && m_derivation == WindowDerivation::OnRender) {
        derive();
    }
}

void SessionCore::leaveAction() {
    --m_actionDepth;
    render();
}

void SessionCore::derive() const {
    m_windowStale = false;
    showResults(m_state, m_window ? *m_window : m_window.emplace());
    ++m_derivations;
}

const WindowModel& SessionCore::window() const {
    if (!m_window || m_windowStale) {
        derive();
    }
    return *m_window;
}

} // namespace vesk
