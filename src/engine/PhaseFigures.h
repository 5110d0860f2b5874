#pragma once

#include "Rounding.h"

// The pure arithmetic of phases and norm-hour prices: values in, numbers out. Shares are
// percent, norm hours Ns, prices and amounts in the entry currency. Each function keeps the
// order of operations the regulation's figures were checked with.
namespace vesk {

// 1 for a phase that takes part in the price, 0 for an excluded one.
inline double enabledFactor(bool enabled) {
    return enabled ? 1.0 : 0.0;
}

// A phase's part of `whole` (norm hours or an amount), unrounded.
inline double phaseShare(int sharePercent, bool enabled, double whole) {
    return ((sharePercent * whole) / 100.0) * enabledFactor(enabled);
}

// A phase's amount: its share of the price of `ns` norm hours, rounded half to even.
inline double phaseAmount(int sharePercent, bool enabled, double hourPrice, double ns) {
    return roundHalfEven(phaseShare(sharePercent, enabled, hourPrice * ns));
}

// The price of a phase's own norm hours, unrounded.
inline double phasePrice(double hourPrice, double ns, bool enabled) {
    return (hourPrice * ns) * enabledFactor(enabled);
}

// `ns` norm hours changed by `factor` and priced, rounded half to even: the totals of the
// services without phases.
inline double pricedNormHours(double hourPrice, double ns, double factor = 1.0) {
    return roundHalfEven(hourPrice * (ns * factor));
}

// A running total of amounts as their labels show them, to the cent: a chosen total is the
// sum of the lines above it.
inline double addShownAmount(double total, double shownAmount) {
    return roundHalfEven(total + shownAmount, 2);
}

// The price of the norm hours a service without phases shows, to the cent.
inline double pricedShownNormHours(double hourPrice, double shownNs) {
    return roundHalfEven(hourPrice * shownNs, 2);
}

// The middle of the norm-hour range, rounded half to even.
inline double middleNormHours(double nsMin, double nsMax) {
    return roundHalfEven((nsMin + nsMax) / 2.0);
}

} // namespace vesk
