/*
 * Works out the size an SVG's picture takes, and turns pictures into bytes and back. Writer and
 * reader share one layout: three integers (width, height, count), then for each picture its two
 * sides and its rows of pixels. Reading cuts each part off the front of a shrinking view, and the
 * first part that does not fit makes the whole result empty, so a caller never gets half the
 * pictures.
 */
#include "SvgPicture.h"

#include <QImage>
#include <QPainter>
#include <cstring>

namespace vesk {

namespace {

// Limits for reading: with sides up to 1024 a picture takes at most 4 MiB, so sixteen take at most
// 64 MiB.
constexpr int kLargestSide = 1024;
constexpr int kMostPictures = 16;
constexpr qsizetype kPixelBytes = 4;

bool sensible(const QSize& size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= kLargestSide &&
           size.height() <= kLargestSide;
}

// Stored in the machine's own byte order, which takeInt expects when it copies the bytes back.
void appendInt(QByteArray& bytes, qint32 value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads from the front of `rest`, which it shortens; false when too short.
bool takeInt(QByteArrayView& rest, qint32& value) {
    if (rest.size() < static_cast<qsizetype>(sizeof value)) {
        return false;
    }
    std::memcpy(&value, rest.data(), sizeof value);
    rest = rest.sliced(sizeof value);
    return true;
}

bool takeSize(QByteArrayView& rest, QSize& size) {
    qint32 width = 0;
    qint32 height = 0;
    if (!takeInt(rest, width) || !takeInt(rest, height)) {
        return false;
    }
    size = QSize(width, height);
    return sensible(size);
}

} // namespace

QSize svgPictureSize(const QSize& svgSize, const QSize& wanted) {
    QSize actual = svgSize;
    // A 48x24 SVG asked for at 32x32 gives 32x16. One of 100x1 asked for at 16x16 would get height
    // 0, and so gives the invalid size.
    if (!actual.isNull()) {
        actual.scale(wanted, Qt::KeepAspectRatio);
    }
    return actual.isEmpty() ? QSize() : actual;
}

QByteArray drawnAheadBytes(const DrawnAhead& drawn) {
    QByteArray bytes;
    appendInt(bytes, drawn.svgSize.width());
    appendInt(bytes, drawn.svgSize.height());
    appendInt(bytes, static_cast<qint32>(drawn.pictures.size()));
    for (const QPixmap& picture : drawn.pictures) {
        const QImage pixels =
            picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        appendInt(bytes, pixels.width());
        appendInt(bytes, pixels.height());
        for (int row = 0; row < pixels.height(); ++row) {
            bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(row)),
                         pixels.width() * kPixelBytes);
        }
    }
    return bytes;
}

DrawnAhead readDrawnAhead(const QByteArray& bytes) {
    QByteArrayView rest(bytes);
    QSize svgSize;
    qint32 count = 0;
    // The count is checked before the loop, which trusts it.
    if (!takeSize(rest, svgSize) || !takeInt(rest, count) || count < 0 || count > kMostPictures) {
        return {};
    }
    DrawnAhead drawn{svgSize, {}};
    for (qint32 i = 0; i < count; ++i) {
        QSize size;
        if (!takeSize(rest, size)) {
            return {};
        }
        const qsizetype rowBytes = size.width() * kPixelBytes;
        // Checked before the image is made and copied from; the sides are already limited, so the
        // product cannot overflow.
        if (rest.size() < rowBytes * size.height()) {
            return {};
        }
        QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
        for (int row = 0; row < size.height(); ++row) {
            std::memcpy(pixels.scanLine(row), rest.data() + rowBytes * row,
                        static_cast<size_t>(rowBytes));
        }
        rest = rest.sliced(rowBytes * size.height());
        drawn.pictures.append(QPixmap::fromImage(std::move(pixels)));
    }
    // Bytes left over after the last picture mean another layout, so everything is refused.
    return rest.isEmpty() ? drawn : DrawnAhead{};
}

} // namespace vesk
