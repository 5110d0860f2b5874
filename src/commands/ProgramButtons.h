#pragma once

#include "CommandsEnvironment.h"
#include "model/ToolbarButton.h"
#include "session/CalcSession.h"

#include <QString>

// The buttons around the calculation: the auxiliary "Ipv…" and "Cns…" programs, enlarging the
// window, the program's help files and the window's picture.
namespace vesk {

class ProgramButtons {
public:
    ProgramButtons(CalcSession& session, const CommandsEnvironment& environment)
        : m_session(session)
        , m_env(environment) {}

    // The first program of the folder whose name starts with `prefix`.
    void startAuxiliaryProgram(ToolbarButton button, const QString& prefix);
    void enlargeWindow();
    // A help file that exists but finds no viewer says so, and what is missing.
    void openProgramHelp(const QString& relativePath);
    void snapshot(bool store);

private:
    CalcSession& m_session;
    const CommandsEnvironment& m_env;
};

} // namespace vesk
