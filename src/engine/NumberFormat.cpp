#include "NumberFormat.h"

#include "Rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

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

// Room for any double in fixed notation with its grouping.
using TextBuffer = std::array<char, 512>;

std::string_view printed(TextBuffer& buffer, std::to_chars_result end) {
    return {buffer.data(), static_cast<size_t>(end.ptr - buffer.data())};
}

// At most 15 significant digits and no trailing zeros, as a person writes the value.
QString formatGeneral(double value) {
    TextBuffer buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::general, 15);
    QString text = QString::fromLatin1(printed(buffer, end));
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
    TextBuffer digits{};
    const std::string_view fixed =
        printed(digits, std::to_chars(digits.data(), digits.data() + digits.size(),
                                      std::fabs(rounded), std::chars_format::fixed, rule.decimals));
    std::string_view whole = fixed.substr(0, fixed.find('.'));
    if (whole == "0" && !rule.leadingZero) {
        whole = {};
    }
    TextBuffer text{};
    size_t length = 0;
    if (rounded < 0) {
        text[length++] = '-';
    }
    for (size_t i = 0; i < whole.size(); ++i) {
        if (rule.grouped && i != 0 && (whole.size() - i) % 3 == 0) {
            text[length++] = '.';
        }
        text[length++] = whole[i];
    }
    if (rule.decimals > 0) {
        text[length++] = ',';
        for (const char digit : fixed.substr(fixed.size() - static_cast<size_t>(rule.decimals))) {
            text[length++] = digit;
        }
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(length));
}

QString formatNumber(const std::optional<double>& value, NumberPattern pattern) {
    return value ? formatNumber(*value, pattern) : QString();
}

double shownValue(double value, NumberPattern pattern) {
    if (!std::isfinite(value)) {
        return 0.0;
    }
    if (pattern == NumberPattern::General) {
        // Whole values below 15 digits show unchanged; others go the long way.
        if (value == std::trunc(value) && std::fabs(value) < 1e15) {
            return value;
        }
        return parseShownNumber(formatGeneral(value)).value_or(0.0);
    }
    const int decimals = ruleOf(pattern).decimals;
    // Beyond 2^52 units of the last place the printed digits are the binary value's own.
    if (std::fabs(value) * std::pow(10.0, decimals) >= 0x1p52) {
        return parseShownNumber(formatNumber(value, pattern)).value_or(0.0);
    }
    const double rounded = roundDecimal(value, decimals, HalfRule::AwayFromZero);
    return rounded == 0.0 ? 0.0 : rounded;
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
