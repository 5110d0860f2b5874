#pragma once

#include "BoundsInForce.h"
#include "SessionCore.h"
#include "engine/Outcome.h"

// The computation of the calculation: the compute driver with the bounds in force, toolbar
// button 0 "Cijena bez uvjeta" for the services without category or scale, and Enter.
namespace vesk {

class Computation {
public:
    Computation(SessionCore& core, BoundsInForce& bounds)
        : m_core(core)
        , m_state(core.state())
        , m_bounds(bounds) {}

    // The compute driver with the bounds in the currency of kunaFactor; shows its boxes.
    ComputeResult runComputation();
    void computeCommand();
    // Runs the compute command once after a choice that sets enterComputes; true when the key
    // was used.
    bool enterPressed();

private:
    SessionCore& m_core;
    CalcState& m_state;
    BoundsInForce& m_bounds;
};

} // namespace vesk
