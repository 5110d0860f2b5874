/*
 * Replays the view's own painting into an SVG generator of the same size, so the picture follows
 * what the window shows.
 */
#include "ChartSvg.h"

#include <QChartView>
#include <QPainter>
#include <QSvgGenerator>

namespace vesk {

bool writeChartSvg(QIODevice& file, const ChartPicture& picture) {
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(picture.view.size());
    generator.setViewBox(QRect(QPoint(0, 0), picture.view.size()));
    generator.setTitle(picture.windowTitle);
    generator.setDescription(picture.chartTitle);
    QPainter painter;
    if (!painter.begin(&generator)) {
        return false;
    }
    picture.view.render(&painter);
    // Ending the painter completes the SVG in `file`.
    return painter.end();
}

} // namespace vesk
