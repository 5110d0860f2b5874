#pragma once

#include "ServiceStart.h"

// The supervision panel "&Nadzor" and the choice of the supervised works.
namespace vesk {

class SupervisionChoice {
public:
    explicit SupervisionChoice(const ServiceSteps& steps)
        : m_steps(steps)
        , m_state(steps.core.state()) {}

    void openSupervisionPanel();
    void chooseSupervisionKind(int index); // optNdz(index), 0..14

private:
    ServiceSteps m_steps;
    CalcState& m_state;
};

} // namespace vesk
