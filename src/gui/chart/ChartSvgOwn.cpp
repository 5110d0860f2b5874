/*
 * Writes the sampled curves as UTF-8 SVG text, without drawing the chart view itself.
 */
#include "ChartSvg.h"
#include "curves/CurveSvg.h"

#include <QIODevice>

namespace vesk {

bool writeChartSvg(QIODevice& file, const ChartPicture& picture) {
    const QByteArray bytes = curveSvg(picture.samples, picture.chartTitle).toUtf8();
    return file.write(bytes) == bytes.size();
}

} // namespace vesk
