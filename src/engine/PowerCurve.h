#pragma once

#include <cmath>

namespace vesk {

// a · x^b, the shape of every norm-hour curve of the regulation.
struct PowerCurve {
    double a = 0.0;
    double b = 0.0;

    // The multiplier scales the coefficient before the power, in that order.
    double at(double x, double multiplier = 1.0) const { return (multiplier * a) * std::pow(x, b); }
};

} // namespace vesk
