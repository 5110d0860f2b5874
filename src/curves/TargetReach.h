#pragma once

#include "TargetFee.h"

// A target fee made the calculation's price as closely as its rounding allows: the entry of the
// chosen route is tried on a copy of the calculation, as its command would apply it, and the
// entry nearest the target is kept, with the amount it gives. Amounts only grow with the rate
// and the price, so the search halves its range; the same calculation and target always give
// the same entry, whatever general change is in force.
namespace vesk {

// A route that cannot reach the target (a rate beyond 50 %, a price beyond the highest) is
// refused with the reason and the nearest amount it reaches.
TargetPlan reachTargetFee(const CalcState& state, double fee, TargetRoute preferred);

} // namespace vesk
