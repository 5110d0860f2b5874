#pragma once

#include "CalcState.h"
#include "Outcome.h"

#include <vector>

namespace vesk {

// Stores a curve's lower and upper norm hours, each rounded half to even; the
// upper ones must fit 32 bits, else TooLarge with its box and nothing stored.
Outcome storeNormHours(CalcState& state, double lower, double upper,
                       std::vector<Message>& messages);

} // namespace vesk
