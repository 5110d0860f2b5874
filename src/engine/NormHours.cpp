#include "NormHours.h"

#include "DriverMessages.h"
#include "Rounding.h"

namespace vesk {

Outcome storeNormHours(CalcState& state, double lower, double upper,
                       std::vector<Message>& messages) {
    const auto upperWhole = roundToInt32(upper);
    if (!upperWhole) {
        messages.push_back(tooLargeMessage());
        return Outcome::TooLarge;
    }
    state.nsMin = roundHalfEven(lower);
    state.nsMax = *upperWhole;
    return Outcome::Done;
}

} // namespace vesk
