#pragma once

#include "curves/CurveSamples.h"

#include <QString>

class QChartView;
class QIODevice;

// The SVG picture the curves' window exports: the view as Qt Svg draws it, or, with a Qt that
// has no Qt Svg (the Windows build), the curves as vesk-calc draws them.
namespace vesk {

struct ChartPicture {
    QChartView& view;
    QString windowTitle;
    QString chartTitle;
    const CurveSamples& samples;
};

// False when the picture could not be written to `file`.
bool writeChartSvg(QIODevice& file, const ChartPicture& picture);

} // namespace vesk
