#pragma once

#include "CalcSession.h"
#include "SessionCore.h"

// An entry point of the session or the commands: the window model is derived once, when the
// outermost of the nested entry points returns, whatever branch it returns from. Held at the
// top of every entry point, so that an entry point called from another derives nothing.
namespace vesk {

class RenderOnReturn {
public:
    explicit RenderOnReturn(SessionCore& core)
        : m_core(core) {
        m_core.enterAction();
    }
    explicit RenderOnReturn(CalcSession& session)
        : RenderOnReturn(session.m_core) {}
    RenderOnReturn(const RenderOnReturn&) = delete;
    RenderOnReturn& operator=(const RenderOnReturn&) = delete;
    ~RenderOnReturn() { m_core.leaveAction(); }

private:
    SessionCore& m_core;
};

} // namespace vesk
