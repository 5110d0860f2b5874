#pragma once

#include "SessionCore.h"

#include <QString>

// The box of the job's name: focused, its whole text is selected; edited, it names the job.
namespace vesk {

class NameBox {
public:
    explicit NameBox(SessionCore& core)
        : m_core(core)
        , m_state(core.state()) {}

    void focused();
    void edited(const QString& text);

private:
    SessionCore& m_core;
    CalcState& m_state;
};

} // namespace vesk
