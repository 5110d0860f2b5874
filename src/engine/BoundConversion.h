#pragma once

#include "CalcState.h"

#include <QString>
#include <array>
#include <cstdint>

// A service's validity range and category limits turned from kuna into the entry currency.
namespace vesk {

struct ConvertedBounds {
    std::int32_t pvLow = 0;
    std::int32_t pvHigh = 0;
    std::array<std::int32_t, 3> categoryLimit{0, 0, 0};
};

struct BoundsInCurrency {
    ConvertedBounds bounds;
    bool fits = true; // every bound came out within 32 bits
};

// Each kuna amount divided by kunaFactor (kuna per unit of the entry currency) and rounded
// half to even; a limit of 0 stays 0. When a result leaves 32 bits (a currency worth a small
// fraction of a kuna) `fits` is false and every bound is held within 0 and the largest
// 32-bit number, so that the range check refuses what lies beyond instead of wrapping.
BoundsInCurrency kunaBoundsInCurrency(std::int64_t lowKn, std::int64_t highKn,
                                      std::array<std::int64_t, 3> limitKn, double kunaFactor);

// "150.000  do  150.000.000": both bounds shown "#,#".
QString rangeTextFor(double low, double high);
// The range lblOkvir shows: the state's shown bounds so, or empty.
QString rangeText(const CalcState& state);

} // namespace vesk
