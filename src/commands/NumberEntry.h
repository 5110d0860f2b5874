#pragma once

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

} // namespace vesk
