#pragma once

#include <cstdint>
#include <optional>

// Rounding of the regulation's numbers. A value with decimals is rounded as it
// reads in decimal (its shortest round-trip form), so 21.35 is a true half and
// 2.675 is not below the half because of its binary neighbour.
namespace vesk {

enum class HalfRule { ToEven, AwayFromZero };

// Rounds to `decimals` places (0..9); halves go to the even neighbour.
double roundHalfEven(double value, int decimals = 0);

// Rounds to `decimals` places with the given rule for exact halves.
double roundDecimal(double value, int decimals, HalfRule rule);

// A whole number as a 32-bit integer, or nothing when it does not fit.
std::optional<std::int32_t> toInt32(double wholeValue);

// roundHalfEven to a whole number, then toInt32.
std::optional<std::int32_t> roundToInt32(double value);

} // namespace vesk
