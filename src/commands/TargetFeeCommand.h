#pragma once

#include "Commands.h"
#include "curves/TargetFee.h"

// Makes a target fee the calculation's price through the command the plan names, its box
// answered with the plan's entry: the report and the offer then explain it as they explain
// that command. A plan without a route changes nothing.
namespace vesk {

void applyTargetPlan(Commands& commands, const TargetPlan& plan);

} // namespace vesk
