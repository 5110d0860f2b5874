#pragma once

#include "CommandsEnvironment.h"
#include "documents/DocumentState.h"
#include "model/ToolbarButton.h"
#include "session/CalcSession.h"

// Buttons 13 to 17: the calculation report and the offer, through the documents layer,
// which shows its own refusals and write failures.
namespace vesk {

class DocumentButtons {
public:
    DocumentButtons(CalcSession& session, const CommandsEnvironment& environment)
        : m_session(session)
        , m_env(environment) {}

    void run(ToolbarButton button);
    // The report written last and the open offer, for the whole run.
    const DocumentState& documents() const { return m_documents; }

private:
    CalcSession& m_session;
    const CommandsEnvironment& m_env;
    DocumentState m_documents;
};

} // namespace vesk
