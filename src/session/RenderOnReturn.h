#pragma once

#include "SessionCore.h"

// An entry point of the session or the commands: the window model is derived once, when the
// outermost of the nested entry points returns, whatever branch it returns from. Held at the
// top of every entry point, so that an entry point called from another derives nothing.
namespace vesk {

class CalcSession;

class RenderOnReturn {
public:
    explicit RenderOnReturn(SessionCore& core)
        : m_core(core) {
        m_core.enterAction();
    }
    explicit RenderOnReturn(CalcSession& session);
    RenderOnReturn(const RenderOnReturn&) = delete;
    RenderOnReturn& operator=(const RenderOnReturn&) = delete;
    ~RenderOnReturn() { m_core.leaveAction(); }

private:
    SessionCore& m_core;
};

} // namespace vesk
