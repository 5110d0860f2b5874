/*
 * Builds the bytes of an icon file: a header, one fixed-size entry for each picture, then the PNG
 * images in the same order. The pictures are encoded first, because each entry states the length
 * and position of its image before any image is written.
 */
#include "WindowsIcon.h"

#include <QBuffer>
#include <QtEndian>

namespace vesk {

namespace {

constexpr int kHeaderBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kLargestSide = 256;

// Converted first, so the bytes come out the same on a big-endian machine.
void appendLittleEndian16(QByteArray& bytes, quint16 value) {
    const quint16 stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

void appendLittleEndian32(QByteArray& bytes, quint32 value) {
    const quint32 stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

QByteArray pngOf(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return png;
}

// A side of 256 is written as 0, as the format has it.
char sideByte(int side) {
    // Sides above 256 would also become 0, so callers must keep to that limit. A side of 128 keeps
    // its bit pattern in the cast, even where char is signed.
    return static_cast<char>(side >= kLargestSide ? 0 : side);
}

} // namespace

QByteArray windowsIconBytes(const QList<QImage>& pictures) {
    QList<QByteArray> images;
    for (const QImage& picture : pictures) {
        images.append(pngOf(picture));
    }
    QByteArray bytes;
    appendLittleEndian16(bytes, 0); // reserved
    appendLittleEndian16(bytes, 1); // an icon, not a cursor
    appendLittleEndian16(bytes, static_cast<quint16>(images.size()));
    // Images start right after the last entry: with two pictures at 6 + 2 * 16 = 38. If the first
    // takes 1000 bytes, the second starts at 1038.
    auto offset = static_cast<quint32>(kHeaderBytes + kEntryBytes * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        bytes.append(sideByte(pictures[i].width()));
        bytes.append(sideByte(pictures[i].height()));
        bytes.append('\0'); // no palette
        bytes.append('\0');
        appendLittleEndian16(bytes, 1);  // planes
        appendLittleEndian16(bytes, 32); // bits for each pixel
        appendLittleEndian32(bytes, static_cast<quint32>(images[i].size()));
        appendLittleEndian32(bytes, offset);
        offset += static_cast<quint32>(images[i].size());
    }
    // Must keep the order of the entries with nothing in between, or their offsets point to the
    // wrong bytes.
    for (const QByteArray& image : images) {
        bytes.append(image);
    }
    return bytes;
}

} // namespace vesk
