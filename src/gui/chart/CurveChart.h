#pragma once

#include "curves/CurveNames.h"
#include "curves/CurveSamples.h"

#include <QPointF>
#include <QString>

class QChart;
class QAbstractSeries;

// Draws sampled curves into a chart: a logarithmic value axis in the calculation's currency
// (or accounting units), the norm hours (or the fee) on a logarithmic axis, the current
// category's or scale's lower and upper curves in the program's green and dark red, the
// others faint, the limits and bracket bounds as dashed marks, the job's lower, upper and
// chosen norm hours as points, and on the right the money those norm hours make at the
// current norm-hour price.
namespace vesk {

// Each drawn series says which curve it shows, for the numbers under the pointer.
inline constexpr const char* kCurveIndexProperty = "curveIndex";

void drawCurveChart(QChart& chart, const CurveSamples& samples, const QString& title);

// The curve the pointer is on when Qt reports `hovered` at `point`: where another curve of
// the calculation's own category passes through the same point, that one.
int curveUnderPointer(const CurveSamples& samples, int hovered, QPointF point);

// The numbers of the sampled point nearest `value` on series `index`: "PV 1.000.000 kn,
// kat. III: 305 - 385 Ns, 30.500,00 - 38.500,00 kn".
QString curvePointText(const CurveSamples& samples, int index, double value);

} // namespace vesk
