#include "Rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace vesk {
namespace {

constexpr std::array<double, 10> kPowersOfTen{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Half away from zero, from the exact distance to the whole part (MinGW's std::round gives 1 for
// 0.49999999999999994, as floor(x + 0.5) does).
double roundWholeAwayFromZero(double value) {
    const double whole = std::trunc(value);
    return std::fabs(value - whole) >= 0.5 ? whole + std::copysign(1.0, value) : whole;
}

double roundWhole(double value, HalfRule rule) {
    return rule == HalfRule::ToEven ? roundWholeHalfEven(value) : roundWholeAwayFromZero(value);
}

// The slow, exact path: round the shortest decimal form of `value` digit by digit.
double roundDecimalDigits(double value, int decimals, HalfRule rule) {
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed);
    std::string text(buffer.data(), written.ptr);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.erase(0, 1);
    }
    const auto point = text.find('.');
    if (point == std::string::npos || text.size() - point - 1 <= static_cast<size_t>(decimals)) {
        return value;
    }
    std::string kept = text.substr(0, point) + text.substr(point + 1, decimals);
    const std::string rest = text.substr(point + 1 + decimals);
    const char first = rest.front();
    const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string::npos;
    bool up = first > '5' || (first == '5' && beyondHalf);
    if (first == '5' && !beyondHalf) {
        up = rule == HalfRule::AwayFromZero || (kept.back() - '0') % 2 == 1;
    }
    double digits = 0.0;
    std::from_chars(kept.data(), kept.data() + kept.size(), digits);
    if (up) {
        digits += 1.0;
    }
    const double result = digits / kPowersOfTen[static_cast<size_t>(decimals)];
    return negative ? -result : result;
}

} // namespace

double roundDecimal(double value, int decimals, HalfRule rule) {
    // A whole number is its own rounding at any place; infinities and NaN stay as they are.
    if (!std::isfinite(value) || value == std::trunc(value)) {
        return value;
    }
    if (decimals <= 0) {
        return roundWhole(value, rule);
    }
    decimals = std::min(decimals, 9);
    const double scale = kPowersOfTen[static_cast<size_t>(decimals)];
    const double scaled = value * scale;
    if (!(std::fabs(scaled) < 0x1p52)) {
        return value; // no digits left below the requested place
    }
    const double fraction = std::fabs(scaled - std::trunc(scaled));
    // Far from a half, binary noise cannot change the result, and both rules round the
    // scaled value to its nearest whole number.
    if (std::fabs(fraction - 0.5) > 1e-6) {
        return roundWholeHalfEven(scaled) / scale;
    }
    return roundDecimalDigits(value, decimals, rule);
}

} // namespace vesk
