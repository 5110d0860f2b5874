/*
 * Converts text to code page 1250 by trying each code point on its own, so one unsupported
 * character costs a single "?" and nothing around it. encodeLines passes each line through
 * cp1250Text first, which makes the bytes match the text that function returns.
 */
#include "Cp1250.h"

#include <QStringEncoder>
#include <optional>

namespace vesk {
namespace {

constexpr char kEncoderSubstitute = '\x1A'; // what Qt writes for a character the page lacks

QStringEncoder windows1250() {
    return QStringEncoder("windows-1250");
}

// The byte of one code point, or nothing when the code page cannot hold it.
std::optional<char> byteOf(QStringEncoder& encoder, QStringView codePoint) {
    const QByteArray bytes = encoder.encode(codePoint);
    // A real U+001A in the text encodes to the same byte as the substitute, so it is told apart by
    // the input.
    if (bytes.size() != 1 ||
        (bytes.front() == kEncoderSubstitute && codePoint != QStringView(u"\x1A"))) {
        return std::nullopt;
    }
    return bytes.front();
}

qsizetype codePointLength(const QString& text, qsizetype i) {
    // A surrogate pair counts as one step of 2, so an emoji becomes one "?" and not two.
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

} // namespace

QString cp1250Text(const QString& text) {
    // Composing first lets "c" followed by a combining caron become "č", which has a byte of its
    // own.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QStringEncoder encoder = windows1250();
    QString result;
    result.reserve(composed.size());
    for (qsizetype i = 0; i < composed.size();) {
        const qsizetype length = codePointLength(composed, i);
        const QStringView codePoint = QStringView(composed).mid(i, length);
        if (byteOf(encoder, codePoint)) {
            result += codePoint;
        } else {
            result += u'?';
        }
        i += length;
    }
    return result;
}

QByteArray encodeLines(const QStringList& lines) {
    QStringEncoder encoder = windows1250();
    QByteArray bytes;
    for (const QString& line : lines) {
        const QString text = cp1250Text(line);
        for (const QChar ch : text) {
            bytes += byteOf(encoder, QStringView(&ch, 1)).value_or('?');
        }
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace vesk
