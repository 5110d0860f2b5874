#pragma once

#include "SessionCore.h"
#include "catalogue/ServiceRow.h"

// The range and the category limits of the chosen service, converted for the kunaFactor the
// next computation counts in: a change of the rate after the choice converts them again.
namespace vesk {

class BoundsInForce {
public:
    explicit BoundsInForce(SessionCore& core)
        : m_state(core.state()) {}

    // The row's bounds at the present kunaFactor into the state; without limits (plans,
    // consulting, electrical supervision) the category limits stay as they are.
    void set(const ServiceRow& row, bool withLimits);
    // The typed value counts in the currency of kunaFactor; bounds converted with another
    // factor are converted again.
    void keepInForce();
    void forget() { m_source = {}; }
    // The calculation as the next computation sees it, the state itself left as it is.
    CalcState stateInForce() const;

private:
    // The row whose kuna bounds are in force, and the factor they were converted with.
    struct Source {
        const ServiceRow* row = nullptr;
        double kunaFactor = 1.0;
        bool withLimits = false;
    };

    CalcState& m_state;
    Source m_source;
};

} // namespace vesk
