#pragma once

#include "engine/CalcState.h"

// Which parts of a calculation body a service has, by its code and family.
namespace vesk {

// "KonzA", "KonzE" and supervision: no phase rows, the short column head.
bool writesWithoutPhases(const CalcState& state);

// "NEinst", "Einst" and "KonzE" are priced by percentage: no norm-hour range, no total Ns.
bool writesNormHours(const CalcState& state);

// "Einst" shows no norm hours per phase.
bool writesPhaseNormHours(const CalcState& state);

} // namespace vesk
