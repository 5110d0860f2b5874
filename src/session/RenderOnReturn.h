#pragma once

#include "CalcSession.h"

// An entry point of the session or the commands: the window model is derived once, when the
// outermost of the nested entry points returns, whatever branch it returns from. Held at the
// top of every entry point, so that an entry point called from another derives nothing.
namespace vesk {

class RenderOnReturn {
public:
    explicit RenderOnReturn(CalcSession& session)
        : m_session(session) {
        m_session.enterAction();
    }
    RenderOnReturn(const RenderOnReturn&) = delete;
    RenderOnReturn& operator=(const RenderOnReturn&) = delete;
    ~RenderOnReturn() { m_session.leaveAction(); }

private:
    CalcSession& m_session;
};

} // namespace vesk
