#pragma once

#include "CalcState.h"
#include "Outcome.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vesk {

// A curve pair's lower and upper norm hours at one value, unrounded.
struct CurveHours {
    double lower = 0.0;
    double upper = 0.0;
};

// The norm hours as a calculation holds them.
struct NormHourRange {
    double nsMin = 0.0;
    std::int32_t nsMax = 0;
};

// Each rounded half to even; nothing when the upper ones leave 32 bits.
std::optional<NormHourRange> roundNormHours(const CurveHours& hours);

// Stores a curve's lower and upper norm hours, rounded as roundNormHours does; upper norm
// hours beyond 32 bits give TooLarge with its box and nothing stored.
Outcome storeNormHours(CalcState& state, double lower, double upper,
                       std::vector<Message>& messages);

} // namespace vesk
