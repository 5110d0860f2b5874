/*
 * Walks the entries one after another and copies the known codes into SystemInfo. An entry that
 * does not fit rejects the whole input, so callers get no partly filled result. A code that occurs
 * twice keeps its last value.
 */
#include "SystemFile.h"

#include "LittleEndian.h"

namespace vesk::chm {
namespace {

enum SystemCode : quint16 {
    ContentsFile = 0,
    IndexFile = 1,
    DefaultTopic = 2,
    Title = 3,
    Locale = 4
};

QByteArray textUpToNul(QByteArrayView data) {
    // Data without a NUL is taken whole.
    const qsizetype end = data.indexOf('\0');
    return (end < 0 ? data : data.first(end)).toByteArray();
}

} // namespace

std::optional<SystemInfo> parseSystemFile(QByteArrayView bytes) {
    if (bytes.size() < 4)
        return std::nullopt;
    SystemInfo info;
    // The version is stepped over without looking at its value.
    qsizetype at = 4;
    while (at < bytes.size()) {
        const std::optional<quint16> code = readWord(bytes, at);
        const std::optional<quint16> length = readWord(bytes, at + 2);
        // With 20 bytes and an entry at 12, the data starts at 16 and a length of 5 is refused,
        // since only 4 bytes remain.
        if (!code || !length || *length > bytes.size() - (at + 4))
            return std::nullopt;
        const QByteArrayView data = bytes.sliced(at + 4, *length);
        switch (*code) {
        case ContentsFile:
            info.contentsFile = textUpToNul(data);
            break;
        case IndexFile:
            info.indexFile = textUpToNul(data);
            break;
        case DefaultTopic:
            info.defaultTopic = textUpToNul(data);
            break;
        case Title:
            info.title = textUpToNul(data);
            break;
        case Locale:
            info.localeId = readDword(data, 0);
            break;
        default:
            break;
        }
        // A length of 6 moves on by 10. Even an empty entry advances by 4, so the loop ends.
        at += 4 + *length;
    }
    return info;
}

} // namespace vesk::chm
