/*
 * Reduces text to what code page 1250 can hold, then turns lines into bytes.
 */
#include "Cp1250.h"

#include "text/CodePage1250.h"

namespace vesk {

QString cp1250Text(const QString& text) {
    // Composing comes first: "c" with a combining caron becomes the single "č", where uncomposed
    // the caron would be looked up alone.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString result;
    result.reserve(composed.size());
    for (const char32_t codePoint : composed.toUcs4()) {
        if (cp1250Byte(codePoint)) {
            result += QChar(static_cast<char16_t>(codePoint));
        } else {
            result += u'?';
        }
    }
    return result;
}

QByteArray encodeLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        // Unsupported characters are already "?" by this point.
        for (const QChar ch : cp1250Text(line)) {
            bytes += cp1250Byte(ch.unicode()).value_or('?');
        }
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace vesk
