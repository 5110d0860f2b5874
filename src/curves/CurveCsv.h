#pragma once

#include "CurveSamples.h"

#include <QString>

// One sampled curve as CSV: a header, then one row a point, "value,nsMin,nsMax" or, for a
// percentage fee, "value,fee". The value is a whole number as the value box takes it; the
// other numbers have a decimal point and no grouping. Rows end in "\n".
namespace vesk {

QString curveCsv(const CurveSeries& series, CurveKind kind);

// A number with a decimal point, at most two decimals, no trailing zeros: "305", "13.33".
QString plainNumber(double value);

} // namespace vesk
