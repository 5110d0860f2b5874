/*
 * Turns numbers into the Croatian-style texts of the display patterns and reads such texts back.
 * formatNumber and setNumberText both go through writeNumber, which rounds first and then builds
 * the characters in a buffer on the caller's stack; the writers return views into that buffer, so
 * a view must be copied out before the buffer goes. Ordinary sizes are built from whole-number
 * digits, larger ones from what to_chars prints. shownFractionValue has to agree with the text
 * route: it rounds the same way and falls back to formatting and parsing where plain rounding
 * might differ.
 */
#include "NumberFormat.h"

#include "Rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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

constexpr std::array<std::uint64_t, 4> kUnitsPerWhole{1, 10, 100, 1000};

// The decimal digits of `number` at the end of `text`, grouped by "." when asked; the
// number of characters written.
size_t writeDigits(std::uint64_t number, bool grouped, char* end) {
    // Fills backwards from `end`, so the caller needs no length beforehand and finds the text just
    // in front of `end`. A point goes in only when another digit follows a full group: 1234567
    // becomes "1.234.567", 123 stays "123", and 0 still writes one digit.
    char* at = end;
    int inGroup = 0;
    do {
        if (grouped && inGroup == 3) {
            *--at = '.';
            inGroup = 0;
        }
        *--at = static_cast<char>('0' + number % 10);
        number /= 10;
        ++inGroup;
    } while (number != 0);
    return static_cast<size_t>(end - at);
}

// At most 15 significant digits and no trailing zeros, as a person writes the value.
std::string_view writeGeneral(TextBuffer& buffer, double value) {
    // A whole value is written from its digits, the sign of a negative zero included ("-0"). The
    // bound also keeps the cast within 64 bits; from 1e15 on, to_chars takes over and writes an
    // exponent, as in "1e+15".
    if (value == std::trunc(value) && std::fabs(value) < kWholeDigitsBelow) {
        char* end = buffer.data() + buffer.size();
        size_t length = writeDigits(static_cast<std::uint64_t>(std::fabs(value)), false, end);
        if (std::signbit(value)) {
            *(end - ++length) = '-';
        }
        return {end - length, length};
    }
    const std::string_view text =
        printed(buffer, std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15));
    std::replace(buffer.data(), buffer.data() + text.size(), '.', ',');
    return text;
}

// A rounded value's whole part and decimals as one whole number of units of its last place.
std::string_view writeUnits(TextBuffer& text, bool negative, std::uint64_t units,
                            const PatternRule& rule) {
    const std::uint64_t perWhole = kUnitsPerWhole[static_cast<size_t>(rule.decimals)];
    const std::uint64_t whole = units / perWhole;
    char* end = text.data() + text.size();
    size_t length = 0;
    if (rule.decimals > 0) {
        std::uint64_t fraction = units % perWhole;
        // A fixed count of digits keeps the zeros inside the fraction: 1.05 with two decimals is
        // 105 units, fraction 5, written as "05".
        for (int i = 0; i < rule.decimals; ++i) {
            *(end - ++length) = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        *(end - ++length) = ',';
    }
    // Without a leading zero, 0 units and no decimals leave an empty text, and 50 units at two
    // decimals leave ",50".
    if (whole != 0 || rule.leadingZero) {
        length += writeDigits(whole, rule.grouped, end - length);
    }
    if (negative) {
        *(end - ++length) = '-';
    }
    return {end - length, length};
}

// The rounded value as to_chars prints it, grouped: for values too large for writeUnits.
std::string_view writePrinted(TextBuffer& text, double rounded, const PatternRule& rule) {
    TextBuffer digits{};
    const std::string_view fixed =
        printed(digits, std::to_chars(digits.data(), digits.data() + digits.size(),
                                      std::fabs(rounded), std::chars_format::fixed, rule.decimals));
    std::string_view whole = fixed.substr(0, fixed.find('.'));
    if (whole == "0" && !rule.leadingZero) {
        whole = {};
    }
    size_t length = 0;
    if (rounded < 0) {
        text[length++] = '-';
    }
    for (size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come, since this writer runs forwards: in "1234567" points
        // fall before the second and fifth digits, where 6 and 3 remain.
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
    return {text.data(), length};
}

// The text of a finite value; empty for the rest.
std::string_view writeNumber(TextBuffer& text, double value, NumberPattern pattern) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (pattern == NumberPattern::General) {
        return writeGeneral(text, value);
    }
    const PatternRule rule = ruleOf(pattern);
    // Rounding comes before the split into whole part and decimals, so a carry reaches the whole
    // part: 0.996 at two decimals becomes 100 units and reads "1,00".
    const double rounded = roundDecimal(value, rule.decimals, HalfRule::AwayFromZero);
    // The rounded value lies within far less than half a unit of a whole number of units.
    const double units = std::fabs(rounded) *
                         static_cast<double>(kUnitsPerWhole[static_cast<size_t>(rule.decimals)]);
    // At two decimals this admits amounts below 1e13. A negative value that rounded to zero gets
    // no sign here, as -0.0 is not below 0.
    if (units < kWholeDigitsBelow) {
        return writeUnits(text, rounded < 0, static_cast<std::uint64_t>(roundWholeHalfEven(units)),
                          rule);
    }
    return writePrinted(text, rounded, rule);
}

QString formatGeneral(double value) {
    TextBuffer buffer{};
    const std::string_view text = writeGeneral(buffer, value);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString formatNumber(double value, NumberPattern pattern) {
    // The text of every empty amount and untouched phase: shared, never allocated.
    static const QString kZero = QStringLiteral("0");
    // A negative zero takes the long way, because its text is "-0".
    if (pattern == NumberPattern::General && value == 0.0 && !std::signbit(value)) {
        return kZero;
    }
    TextBuffer buffer; // NOLINT(cppcoreguidelines-pro-type-member-init): written before read
    const std::string_view text = writeNumber(buffer, value, pattern);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void setNumberText(QString& text, std::string_view before, double value, NumberPattern pattern,
                   std::string_view after) {
    TextBuffer buffer; // NOLINT(cppcoreguidelines-pro-type-member-init): written before read
    const std::string_view digits = writeNumber(buffer, value, pattern);
    const size_t length = before.size() + digits.size() + after.size();
    // The digits live in `buffer`, not in `text`, so resizing cannot disturb them. The size has to
    // be set before data() is taken, and the three parts then fill it exactly.
    text.resize(static_cast<qsizetype>(length));
    auto* out = reinterpret_cast<char16_t*>(text.data());
    for (const std::string_view part : {before, digits, after}) {
        out = std::copy(part.begin(), part.end(), out);
    }
}

QString formatNumber(const std::optional<double>& value, NumberPattern pattern) {
    return value ? formatNumber(*value, pattern) : QString();
}

double shownFractionValue(double value, NumberPattern pattern) {
    if (!std::isfinite(value)) {
        return 0.0;
    }
    if (pattern == NumberPattern::General) {
        return parseShownNumber(formatGeneral(value)).value_or(0.0);
    }
    const int decimals = ruleOf(pattern).decimals;
    // Beyond 2^52 units of the last place the printed digits are the binary value's own.
    if (std::fabs(value) * static_cast<double>(kUnitsPerWhole[static_cast<size_t>(decimals)]) >=
        0x1p52) {
        return parseShownNumber(formatNumber(value, pattern)).value_or(0.0);
    }
    const double rounded = roundDecimal(value, decimals, HalfRule::AwayFromZero);
    // -0.3 under Grouped rounds to -0.0 while its text carries no sign, so plain 0 is returned to
    // match what a reader gets.
    return rounded == 0.0 ? 0.0 : rounded;
}

std::optional<double> parseShownNumber(const QString& text) {
    QString plain = text.trimmed();
    // Order matters: the group points go first, or the decimal point made from the comma would go
    // with them. "1.234,50" becomes "1234,50", then "1234.50".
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
    // The whole text has to be a number: "12 %" stops after 12 and gives nothing.
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace vesk
