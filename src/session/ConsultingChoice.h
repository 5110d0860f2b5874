#pragma once

#include "BoundsInForce.h"
#include "SessionCore.h"
#include "ValueInput.h"
#include "WorkingCurrency.h"
#include "catalogue/ServiceRow.h"

// The four entries of "&Savjetovanje": technical consulting of the investor.
namespace vesk {

class ConsultingChoice {
public:
    ConsultingChoice(SessionCore& core, BoundsInForce& bounds, ValueInput& input,
                     WorkingCurrency& currency)
        : m_core(core)
        , m_state(core.state())
        , m_bounds(bounds)
        , m_input(input)
        , m_currency(currency) {}

    void chooseConsulting(const ServiceRow& row);

private:
    SessionCore& m_core;
    CalcState& m_state;
    BoundsInForce& m_bounds;
    ValueInput& m_input;
    WorkingCurrency& m_currency;
};

} // namespace vesk
