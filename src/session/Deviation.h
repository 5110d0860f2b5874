#pragma once

#include "Computation.h"
#include "SessionCore.h"

#include <QString>

// What the deviations dialog does to the calculation: a computation at the deviation's
// factor, and the variant chosen before it chosen again.
namespace vesk {

class Deviation {
public:
    Deviation(SessionCore& core, Computation& computation)
        : m_core(core)
        , m_state(core.state())
        , m_computation(computation) {}

    // The computation at the deviation's factor with its note in lblOdstup; true when refused.
    bool computeWithDeviation(const QString& note, double nsMultiplier);
    void leaveDeviations();
    void chooseVariantAgain(PriceVariant variant);

private:
    SessionCore& m_core;
    CalcState& m_state;
    Computation& m_computation;
};

} // namespace vesk
