/*
 * Draws the emblem, a house beside a set square, into a new pixmap of the requested size.
 * Positions are fractions of width and height, so one drawing serves both the small label and the
 * large background; pen widths stay fixed.
 */
#include "AboutEmblem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace vesk {

QPixmap aboutEmblem(QSize size) {
    QPixmap picture(size);
    // A new pixmap has undefined content until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    // A house: walls, roof and a door, in the about box's blue.
    painter.setPen(QPen(QColor(0, 0, 192), 1.2));
    painter.setBrush(QColor(249, 222, 183));
    painter.drawRect(QRectF(w * 0.08, h * 0.45, w * 0.5, h * 0.5));
    painter.setBrush(QColor(128, 0, 0));
    // Drawn after the walls, so the roof covers their top edge.
    painter.drawPolygon(
        QPolygonF{{w * 0.02, h * 0.47}, {w * 0.33, h * 0.06}, {w * 0.64, h * 0.47}});
    painter.setBrush(QColor(0, 0, 192));
    painter.drawRect(QRectF(w * 0.27, h * 0.68, w * 0.11, h * 0.27));

    // A set square leaning beside it.
    QPainterPath square;
    square.moveTo(w * 0.70, h * 0.95);
    square.lineTo(w * 0.98, h * 0.95);
    square.lineTo(w * 0.70, h * 0.20);
    square.closeSubpath();
    painter.setPen(QPen(QColor(57, 109, 165), 1.0));
    // Partly transparent, so the background shows through.
    painter.setBrush(QColor(57, 109, 165, 90));
    painter.drawPath(square);
    return picture;
}

} // namespace vesk
