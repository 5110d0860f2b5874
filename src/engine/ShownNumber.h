#pragma once

#include "NumberFormat.h"

#include <optional>

namespace vesk {

// A number together with the pattern its label shows it with. Later steps that
// read a value "from the screen" read `shown()`, so they see what the user sees.
struct ShownNumber {
    std::optional<double> value;
    NumberPattern pattern = NumberPattern::General;

    static ShownNumber of(double v, NumberPattern p) { return {v, p}; }
    static ShownNumber empty(NumberPattern p) { return {std::nullopt, p}; }

    // An empty value reads as 0 in a sum.
    double orZero() const { return value.value_or(0.0); }
    bool isEmptyOrZero() const { return !value || *value == 0.0; }
    QString text() const { return formatNumber(value, pattern); }
    double shown() const { return value ? shownValue(*value, pattern) : 0.0; }
};

} // namespace vesk
