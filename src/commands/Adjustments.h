#pragma once

#include "WindowControl.h"
#include "session/CalcSession.h"

// The norm-hour adjustments: the general decrease and increase (buttons 8 and 9), whole norm
// hours per phase (button 10), the total norm hours from experience (button 12, lblSumaNs)
// and the norm hours of one phase (lblNs).
namespace vesk {

class Adjustments {
public:
    Adjustments(CalcSession& session, const WindowControl& window)
        : m_session(session)
        , m_window(window) {}

    void generalDecrease();
    void generalIncrease();
    void roundPhaseNs();
    void enterTotalNs();
    void enterPhaseNs(int index);

private:
    void generalChange(bool increase);

    CalcSession& m_session;
    const WindowControl& m_window;
};

} // namespace vesk
