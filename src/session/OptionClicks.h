#pragma once

#include "Computation.h"
#include "SessionCore.h"
#include "engine/Category.h"

// The category options optK and the map scale options optM; a click on a disabled, hidden or
// already chosen option changes nothing, one before a value was typed says so.
namespace vesk {

class OptionClicks {
public:
    OptionClicks(SessionCore& core, Computation& computation)
        : m_core(core)
        , m_state(core.state())
        , m_computation(computation) {}

    void categoryClicked(Category category);
    void scaleClicked(int index); // optM(index), 0..2
    // Whether the option is shown and enabled now, so that a click on it is taken (unless it
    // is the one chosen already); what the window's options show.
    bool categoryClickable(Category category) const;
    bool scaleClickable(int index) const;

private:
    SessionCore& m_core;
    CalcState& m_state;
    Computation& m_computation;
};

} // namespace vesk
