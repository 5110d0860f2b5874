#pragma once

#include <cstddef>

// A number as the batch writes it: the fewest digits that read back as the same double, in
// plain decimal notation without an exponent ("0.1", "35333.75", "100000000000000000000"),
// "0" for minus zero, and "nan", "inf", "-inf". The same text as
// QString::number(value, 'f', QLocale::FloatingPointShortest), without a QString.
namespace vesk::cli {

// A sign, 17 digits, a point and the zeros of the largest or the smallest exponent.
inline constexpr std::size_t kShortestDecimalRoom = 1 + 17 + 1 + 330;

// Writes the text at `out`, which has room for kShortestDecimalRoom characters; its end.
char* writeShortestDecimal(char* out, double value);

} // namespace vesk::cli
