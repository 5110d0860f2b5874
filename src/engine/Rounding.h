#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// Rounding of the regulation's numbers. A value with decimals is rounded as it
// reads in decimal (its shortest round-trip form), so 21.35 is a true half and
// 2.675 is not below the half because of its binary neighbour.
namespace vesk {

enum class HalfRule { ToEven, AwayFromZero };

// To the nearest whole number, halves to the even neighbour; the sign of a zero is kept.
// Adding and taking away 2^52 leaves no bits below the units place, and the default
// rounding of that sum is exactly half to even. Values from 2^52 on are whole already.
inline double roundWholeHalfEven(double value) {
    constexpr double kNoFractionFrom = 0x1p52;
    const double magnitude = std::fabs(value);
    if (!(magnitude < kNoFractionFrom)) {
        return value; // whole, infinite or not a number
    }
    const double rounded = (magnitude + kNoFractionFrom) - kNoFractionFrom;
    return std::copysign(rounded, value);
}

// Rounds to `decimals` places with the given rule for exact halves.
double roundDecimal(double value, int decimals, HalfRule rule);

// Rounds to `decimals` places (0..9); halves go to the even neighbour.
inline double roundHalfEven(double value, int decimals = 0) {
    return decimals <= 0 ? roundWholeHalfEven(value)
                         : roundDecimal(value, decimals, HalfRule::ToEven);
}

// Whether a whole number lies in the 32-bit range (false for NaN).
inline bool fitsInt32(double wholeValue) {
    return wholeValue >= std::numeric_limits<std::int32_t>::min() &&
           wholeValue <= std::numeric_limits<std::int32_t>::max();
}

// Whether roundHalfEven(value) lies in the 32-bit range, without rounding: the halves at the
// ends go to the even neighbour, the lowest 32-bit number (even) and one above the highest.
inline bool roundsIntoInt32(double value) {
    constexpr double kLowestHalf = std::numeric_limits<std::int32_t>::min() - 0.5;
    constexpr double kHighestHalf = std::numeric_limits<std::int32_t>::max() + 0.5;
    return value >= kLowestHalf && value < kHighestHalf;
}

// A whole number as a 32-bit integer, or nothing when it does not fit.
inline std::optional<std::int32_t> toInt32(double wholeValue) {
    if (!fitsInt32(wholeValue)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(wholeValue);
}

// roundHalfEven to a whole number, then toInt32.
inline std::optional<std::int32_t> roundToInt32(double value) {
    return toInt32(roundWholeHalfEven(value));
}

} // namespace vesk
