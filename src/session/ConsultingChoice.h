#pragma once

#include "ServiceStart.h"
#include "catalogue/ServiceRow.h"

// The four entries of "&Savjetovanje": technical consulting of the investor.
namespace vesk {

class ConsultingChoice {
public:
    explicit ConsultingChoice(const ServiceSteps& steps)
        : m_steps(steps)
        , m_state(steps.core.state()) {}

    void chooseConsulting(const ServiceRow& row);

private:
    ServiceSteps m_steps;
    CalcState& m_state;
};

} // namespace vesk
