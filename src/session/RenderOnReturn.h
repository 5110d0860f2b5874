#pragma once

#include "CalcSession.h"

// Derives the session's window model when the entry point that holds it returns, once,
// whatever branch it returns from.
namespace vesk {

class RenderOnReturn {
public:
    explicit RenderOnReturn(CalcSession& session)
        : m_session(session) {}
    RenderOnReturn(const RenderOnReturn&) = delete;
    RenderOnReturn& operator=(const RenderOnReturn&) = delete;
    ~RenderOnReturn() { m_session.render(); }

private:
    CalcSession& m_session;
};

} // namespace vesk
