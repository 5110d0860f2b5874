#pragma once

#include "engine/CalcState.h"

#include <QString>
#include <optional>

// One fresh price of the calculation's service at another value, category or scale: what
// typing that value and clicking that option would give, through the engine's own driver
// and fees. The calculation itself is not touched.
namespace vesk {

enum class CurveKind {
    NormHours,     // design, consulting ("KonzA") and supervision: value -> Ns
    UnitNormHours, // spatial plans: accounting units -> Ns
    PercentageFee, // "Einst", "NEinst", "KonzE": value -> fee
};

CurveKind curveKindOf(const CalcState& state);

// The currency of the amounts and of the norm-hour price (a plan's input is in units).
QString amountCurrency(const CalcState& state);

struct CurvePrice {
    double nsMin = 0.0; // 0 for a percentage fee
    double nsMax = 0.0;
    double amountMin = 0.0; // the lowest and highest price at the calculation's hourPrice;
    double amountMax = 0.0; // both the fee for a percentage fee
};

// The price at `value` (whole, entry currency or accounting units) in `category` (none
// for a service without categories) or at `mapScale` (0 for none); nothing where the program would
// refuse it (outside the range, above a category limit, a category or scale the curves rule out).
std::optional<CurvePrice> priceAt(const CalcState& state, double value,
                                  std::optional<Category> category, int mapScale);

} // namespace vesk
