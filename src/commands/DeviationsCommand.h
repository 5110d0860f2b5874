#pragma once

#include "CommandsEnvironment.h"
#include "session/CalcSession.h"

// Toolbar button 7 "Odstupanja": the deviations help beside the modal dialog frmOdstup.
namespace vesk {

class DeviationsCommand {
public:
    DeviationsCommand(CalcSession& session, const CommandsEnvironment& environment)
        : m_session(session)
        , m_env(environment) {}

    // Opens the help file at the service's topic beside the dialog.
    void openDeviations();
    // The dialog alone, with the chosen variant redone after it.
    void runDeviations();

private:
    CalcSession& m_session;
    const CommandsEnvironment& m_env;
};

} // namespace vesk
