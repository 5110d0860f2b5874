#pragma once

#include "CalcState.h"
#include "Outcome.h"

#include <optional>

// The user's changes of the norm hours after a variant is chosen: the general decrease and
// increase (adjustFactor), norm hours spread over the phases, summed, priced and rounded.
// Amounts are in the entry currency; the words of the prompts stay with the commands.
namespace vesk {

// The factor of a general change by `ratePercent`: 1 - r/100 or 1 + r/100. Nothing for a
// rate above 50 % or a factor that is not above 0.
std::optional<double> generalChangeFactor(double ratePercent, bool increase);

// Back to adjustFactor 1 with the chosen variant shown unchanged (a percentage fee is
// computed again) and the change's note hidden.
ComputeResult dropGeneralChange(CalcState& state);

// The shown norm hours and amounts at the present adjustFactor, by kind of service.
ComputeResult recomputeAdjusted(CalcState& state);

// Each phase's norm hours: its share of `ns`, rounded half to even (none for an excluded one).
void spreadNormHours(CalcState& state, double ns);

// chosenNs: the phases' norm hours summed and rounded, "#,#".
void sumPhaseNormHours(CalcState& state);

// Each phase's amount at hourPrice, rounded, and chosenAmount their sum, "#,0.00"; the sum
// is held in a double, exact far beyond 32 bits.
void pricePhaseNormHours(CalcState& state);

// Each phase's shown norm hours rounded to whole ones and priced; the totals count each
// rounded phase with the general factor, the phases show none.
void roundPhaseNormHours(CalcState& state);

// The norm hours the user gave phase `index` (0 excludes it), then the sums and amounts.
ComputeResult setPhaseNormHours(CalcState& state, int index, double ns);

} // namespace vesk
