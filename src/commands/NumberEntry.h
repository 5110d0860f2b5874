#pragma once

#include "engine/CalcState.h"

#include <QString>
#include <optional>

// Numbers the user types into an input box, read the Croatian way: an optional sign, the
// digits either plain or grouped by "." in threes ("1.500.000"), and a decimal comma. Blanks
// around the number are ignored; anything else makes the entry unreadable.
namespace vesk {

enum class PointDecimal {
    Refused,  // "120.5" is no number
    Accepted, // a "." that cannot group thousands ("120.5", "0.75") is the decimal point
};

std::optional<double> parseEntry(const QString& text, PointDecimal point = PointDecimal::Refused);

// The largest norm-hour price in euro the program takes: the same number as in kuna.
inline constexpr double kHighestEuroPrice = kHighestHourPrice;

// A price in euro: a number with at most two decimals, up to kHighestEuroPrice; a negative
// one reads as itself, for the caller to refuse.
std::optional<double> euroPriceEntry(const QString& text);

} // namespace vesk
