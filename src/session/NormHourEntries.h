#pragma once

#include "SessionCore.h"
#include "ValueInput.h"

#include <QString>
#include <optional>

// The norm-hour adjustments, with the answers their commands asked for.
namespace vesk {

class NormHourEntries {
public:
    NormHourEntries(SessionCore& core, ValueInput& input)
        : m_core(core)
        , m_state(core.state())
        , m_input(input) {}

    // A general change multiplies every phase's norm hours by `factor` and shows `note` in
    // lblMV (none: no note); undoing it restores the unchanged norm hours first.
    void undoGeneralChange();
    void applyGeneralChange(double factor, const std::optional<QString>& note);
    void sumPhaseNs();   // chosenNs from the phases' norm hours
    void pricePhases();  // each phase's amount at hourPrice, and their sum
    void roundPhaseNs(); // the phases' norm hours rounded to whole hours
    // The total norm hours from experience, spread over the phases by their shares.
    void spreadTotalNs(double normHours);
    void setPhaseNs(int index, double normHours);
    // Button 11: the results emptied, the options cleared.
    void clearCalculation();

private:
    SessionCore& m_core;
    CalcState& m_state;
    ValueInput& m_input;
};

} // namespace vesk
