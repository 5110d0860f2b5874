#pragma once

#include "CurveSamples.h"

#include <QString>

// The sampled curves as a standalone SVG drawing, without a toolkit: logarithmic value and
// norm-hour (or fee) axes with decade ticks, the current curves in green and dark red (the
// fee in blue), the other curves faint, the marks dashed, the job's points as circles.
namespace vesk {

QString curveSvg(const CurveSamples& samples, const QString& title);

} // namespace vesk
