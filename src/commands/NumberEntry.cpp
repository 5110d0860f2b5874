/*
 * Checks the shape of a typed number by pattern first, then leaves the conversion to
 * parseShownNumber; the euro price adds its own limits on top.
 */
#include "NumberEntry.h"

#include "engine/NumberFormat.h"
#include "engine/Rounding.h"

#include <QRegularExpression>
#include <cmath>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

std::optional<double> parseEntry(const QString& text, PointDecimal point) {
    static const QRegularExpression kCroatian(
        u"^[+-]?(?:(?:\\d+|\\d{1,3}(?:\\.\\d{3})+)(?:,\\d*)?|,\\d+)$"_s);
    static const QRegularExpression kPointDecimal(u"^[+-]?\\d*\\.\\d+$"_s);

    QString entry = text.trimmed();
    // Grouping is tried first, so "1.500" is 1500 even where a decimal point is accepted, while
    // "120.5" fails here and goes on as "120,5".
    if (kCroatian.match(entry).hasMatch()) {
        // Grouping and the decimal comma are what the display parser reads.
    } else if (point == PointDecimal::Accepted && kPointDecimal.match(entry).hasMatch()) {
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
