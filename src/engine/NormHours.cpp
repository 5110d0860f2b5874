/*
 * Rounds the two norm-hour figures of a curve half to even and writes them to the state together,
 * or neither when the upper one does not fit 32 bits.
 */
#include "NormHours.h"

#include "DriverMessages.h"
#include "Rounding.h"

namespace vesk {

std::optional<NormHourRange> roundNormHours(const CurveHours& hours) {
    const auto upperWhole = roundToInt32(hours.upper);
    if (!upperWhole) {
        return std::nullopt;
    }
    // The lower hours stay a double, so they are not range-checked.
    return NormHourRange{roundHalfEven(hours.lower), *upperWhole};
}

Outcome storeNormHours(CalcState& state, double lower, double upper,
                       std::vector<Message>& messages) {
    const std::optional<NormHourRange> range = roundNormHours({lower, upper});
    if (!range) {
        messages.push_back(tooLargeMessage());
        return Outcome::TooLarge;
    }
    state.nsMin = range->nsMin;
    state.nsMax = range->nsMax;
    state.nsMinComputed = true;
    return Outcome::Done;
}

} // namespace vesk
