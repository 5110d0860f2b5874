#pragma once

#include "session/CalcSession.h"

// A test's hand inside the session's calculation, to set up a case no user action reaches
// (norm hours of 0, a stale label). The program itself changes the state only through the
// session's entry points.
namespace vesk::testing_support {

struct StateEditor {
    static CalcState& of(CalcSession& session) { return session.m_core.m_state; }
    // How often the session has derived its window model so far.
    static int derivations(const CalcSession& session) { return session.m_core.m_derivations; }
};

} // namespace vesk::testing_support
