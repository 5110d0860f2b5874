#include "NumberFormat.h"

#include "Rounding.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vesk {
namespace {

struct PatternRule {
    int decimals;
    bool grouped;
    bool leadingZero;
};

PatternRule ruleOf(NumberPattern pattern) {
    switch (pattern) {
    case NumberPattern::Grouped:
        return {0, true, false};
    case NumberPattern::GroupedCents:
        return {2, true, false};
    case NumberPattern::Cents:
        return {2, true, true};
    case NumberPattern::Tenths:
        return {1, true, true};
    case NumberPattern::Percent2:
        return {2, false, true};
    case NumberPattern::Percent3:
        return {3, false, true};
    case NumberPattern::General:
        break;
    }
    return {0, false, true};
}

QString groupThousands(const QString& digits) {
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    const qsizetype lead = digits.size() % 3;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i - lead) % 3 == 0) {
            grouped += u'.';
        }
        grouped += digits[i];
    }
    return grouped;
}

QString shortestText(double value, std::chars_format format, int precision = -1) {
    std::array<char, 400> buffer{};
    const auto end = precision < 0
                         ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format)
                         : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         format, precision);
    return QString::fromLatin1(buffer.data(), end.ptr - buffer.data());
}

// Whole and fraction digits of a non-negative value rounded for display.
QString fixedText(double magnitude, int decimals) {
    return shortestText(magnitude, std::chars_format::fixed, decimals);
}

// At most 15 significant digits and no trailing zeros, as a person writes the value.
QString formatGeneral(double value) {
    QString text = shortestText(value, std::chars_format::general, 15);
    text.replace(u'.', u',');
    return text;
}

} // namespace

QString formatNumber(double value, NumberPattern pattern) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (pattern == NumberPattern::General) {
        return formatGeneral(value);
    }
    const PatternRule rule = ruleOf(pattern);
    const double rounded = roundDecimal(value, rule.decimals, HalfRule::AwayFromZero);
    const QString fixed = fixedText(std::fabs(rounded), rule.decimals);
    const qsizetype point = fixed.indexOf(u'.');
    QString whole = point < 0 ? fixed : fixed.left(point);
    const QString fraction = point < 0 ? QString() : fixed.mid(point + 1);
    if (whole == u"0" && !rule.leadingZero) {
        whole.clear();
    }
    if (rule.grouped) {
        whole = groupThousands(whole);
    }
    QString text = rounded < 0 ? QStringLiteral("-") : QString();
    text += whole;
    if (rule.decimals > 0) {
        text += u',';
        text += fraction;
    }
    return text;
}

QString formatNumber(const std::optional<double>& value, NumberPattern pattern) {
    return value ? formatNumber(*value, pattern) : QString();
}

std::optional<double> parseShownNumber(const QString& text) {
    QString plain = text.trimmed();
    plain.remove(u'.');
    plain.replace(u',', u'.');
    if (plain.isEmpty()) {
        return std::nullopt;
    }
    const QByteArray latin = plain.toLatin1();
    double value = 0.0;
    const char* begin = latin.constData();
    const char* end = begin + latin.size();
    const auto parsed = std::from_chars(begin, end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace vesk
