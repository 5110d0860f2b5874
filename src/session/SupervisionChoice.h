#pragma once

#include "BoundsInForce.h"
#include "SessionCore.h"
#include "ValueInput.h"
#include "WorkingCurrency.h"

// The supervision panel "&Nadzor" and the choice of the supervised works.
namespace vesk {

class SupervisionChoice {
public:
    SupervisionChoice(SessionCore& core, BoundsInForce& bounds, ValueInput& input,
                      WorkingCurrency& currency)
        : m_core(core)
        , m_state(core.state())
        , m_bounds(bounds)
        , m_input(input)
        , m_currency(currency) {}

    void openSupervisionPanel();
    void chooseSupervisionKind(int index); // optNdz(index), 0..14

private:
    SessionCore& m_core;
    CalcState& m_state;
    BoundsInForce& m_bounds;
    ValueInput& m_input;
    WorkingCurrency& m_currency;
};

} // namespace vesk
