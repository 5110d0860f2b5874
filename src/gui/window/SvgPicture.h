#pragma once

#include <QByteArray>
#include <QList>
#include <QPixmap>
#include <QSize>

// The picture of an SVG file at a size, as its icon draws it, and such pictures drawn ahead at
// build time: a header of the SVG's own size and the number of pictures, then each picture's
// size and premultiplied pixels.
namespace vesk {

// The size of the picture an icon of the SVG draws when asked for `wanted`.
QSize svgPictureSize(const QSize& svgSize, const QSize& wanted);

struct DrawnAhead {
    QSize svgSize; // empty when the bytes are not pictures drawn ahead
    QList<QPixmap> pictures;
};

QByteArray drawnAheadBytes(const DrawnAhead& drawn);
DrawnAhead readDrawnAhead(const QByteArray& bytes);

} // namespace vesk
