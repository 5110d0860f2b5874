#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// Bounded little-endian reads from a byte buffer: nothing when the value would
// reach past its end.
namespace vesk::chm {

inline std::optional<quint16> readWord(QByteArrayView bytes, qsizetype offset) {
    if (offset < 0 || offset > bytes.size() - 2)
        return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + offset;
    return quint16(p[0] | (p[1] << 8));
}

inline std::optional<quint32> readDword(QByteArrayView bytes, qsizetype offset) {
    if (offset < 0 || offset > bytes.size() - 4)
        return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + offset;
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

} // namespace vesk::chm
