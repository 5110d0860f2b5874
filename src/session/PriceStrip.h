#pragma once

#include "SessionCore.h"
#include "engine/PriceVariant.h"

// The clicks on a shown result: the price strip's lower total, chosen amount and upper total,
// and the phases' check boxes.
namespace vesk {

class PriceStrip {
public:
    explicit PriceStrip(SessionCore& core)
        : m_core(core)
        , m_state(core.state()) {}

    // Chooses that variant once a price is shown; shows the engine's boxes.
    void chooseVariant(PriceVariant variant);
    // A phase's check box clicked into `included`; only a shown result's phases take it.
    void phaseIncludedClicked(int row, bool included);

private:
    SessionCore& m_core;
    CalcState& m_state;
};

} // namespace vesk
