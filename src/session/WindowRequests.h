#pragma once

#include "SessionCore.h"

#include <QString>

// What the window shows beside the calculation: the help topic, the supervision panel, the
// wait note and the fee ratio.
namespace vesk {

class WindowRequests {
public:
    explicit WindowRequests(SessionCore& core)
        : m_core(core)
        , m_state(core.state()) {}

    void showHelpTopic(const QString& topic); // the service's page of the help files
    void forgetHelpTopic();
    void hideSupervisionPanel();
    void showWaitNote(bool shown); // lblWait, while the update check runs
    // The window as its picture is taken: without the fee ratio, derived afresh.
    void prepareWindowPicture();

private:
    SessionCore& m_core;
    CalcState& m_state;
};

} // namespace vesk
