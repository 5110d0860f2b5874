#include "NumberEntry.h"

#include "engine/NumberFormat.h"
#include "engine/Rounding.h"

#include <cmath>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// The forms are read by hand: a regular expression compiled for them took a tenth of a
// millisecond of every vesk-calc run.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The end of the digits from `at` on.
qsizetype skipDigits(QStringView text, qsizetype at) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

qsizetype skipSign(QStringView text) {
    return !text.isEmpty() && (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
}

// A sign, then whole digits (plain, or one to three followed by groups of a point and three)
// with a decimal comma and any digits after it, or a comma and at least one digit: "-1.500,25",
// "12,", ",5".
bool isCroatianForm(QStringView text) {
    qsizetype at = skipSign(text);
    if (at < text.size() && text[at] == u',') {
        const qsizetype end = skipDigits(text, at + 1);
        return end > at + 1 && end == text.size();
    }
    const qsizetype wholeEnd = skipDigits(text, at);
    if (wholeEnd == at) {
        return false;
    }
    if (wholeEnd < text.size() && text[wholeEnd] == u'.') {
        if (wholeEnd - at > 3) {
            return false;
        }
        at = wholeEnd;
        while (at < text.size() && text[at] == u'.') {
            if (skipDigits(text, at + 1) != at + 4) {
                return false;
            }
            at += 4;
        }
    } else {
        at = wholeEnd;
    }
    if (at < text.size() && text[at] == u',') {
        at = skipDigits(text, at + 1);
    }
    return at == text.size();
}

// A sign, any whole digits, a decimal point and at least one digit: "120.5", ".5".
bool isPointDecimalForm(QStringView text) {
    const qsizetype point = skipDigits(text, skipSign(text));
    if (point >= text.size() || text[point] != u'.') {
        return false;
    }
    const qsizetype end = skipDigits(text, point + 1);
    return end > point + 1 && end == text.size();
}

} // namespace

std::optional<double> parseEntry(const QString& text, PointDecimal point) {
    QString entry = text.trimmed();
    if (isCroatianForm(entry)) {
        // Grouping and the decimal comma are what the display parser reads.
    } else if (point == PointDecimal::Accepted && isPointDecimalForm(entry)) {
        entry.replace(u'.', u',');
    } else {
        return std::nullopt;
    }
    if (entry.startsWith(u'+')) {
        entry.remove(0, 1);
    }
    const std::optional<double> value = parseShownNumber(entry);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> euroPriceEntry(const QString& text) {
    const std::optional<double> value = parseEntry(text, PointDecimal::Accepted);
    // An entry that rounding to cents would change is refused: 45,505 fails, 45,50 passes.
    if (!value || !std::isfinite(*value) || roundHalfEven(*value, 2) != *value ||
        *value > kHighestEuroPrice) {
        return std::nullopt;
    }
    return value;
}

} // namespace vesk
