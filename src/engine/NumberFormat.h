#pragma once

#include <QString>
#include <cmath>
#include <optional>
#include <string_view>

// The display patterns of the window and the documents, with Croatian
// separators (thousands ".", decimals ","). Display rounds halves away from zero.
namespace vesk {

enum class NumberPattern {
    General,      // plain digits, decimals only where the value has them: "34800", "2,5"
    Grouped,      // "#,#"     1.234.567; 0 shows as an empty text
    GroupedCents, // "#,#.00"  30.000,00; no leading zero: 0,5 shows as ",50"
    Cents,        // "#,0.00"  0,00
    Tenths,       // "#,0.0"   9,0
    Percent2,     // "0.00"    3,48
    Percent3,     // "0.000"   0,500
};

// Below this many units of the last place a value's digits come from a whole number, and a
// whole value reads back from its text unchanged.
inline constexpr double kWholeDigitsBelow = 1e15;

QString formatNumber(double value, NumberPattern pattern);

// Makes `text` read `before`, formatNumber(value, pattern) and `after` (Latin-1), in the
// room it has when no other text shares it.
void setNumberText(QString& text, std::string_view before, double value, NumberPattern pattern,
                   std::string_view after);

// An empty value shows as an empty text.
QString formatNumber(const std::optional<double>& value, NumberPattern pattern);

// shownValue of a value with a fraction, or beyond kWholeDigitsBelow, or not finite.
double shownFractionValue(double value, NumberPattern pattern);

// The value a reader takes back from formatNumber(value, pattern): the same as
// parseShownNumber(formatNumber(value, pattern)), with 0 for an empty text.
inline double shownValue(double value, NumberPattern pattern) {
    // Whole values below 15 digits read back unchanged in every pattern; only "General"
    // writes the sign of a zero. The test is false for infinities and NaN.
    if (std::fabs(value) < kWholeDigitsBelow && value == std::trunc(value)) {
        return value != 0.0 || pattern == NumberPattern::General ? value : 0.0;
    }
    return shownFractionValue(value, pattern);
}

// Reads a number as the patterns write it: "." groups are dropped, "," is the
// decimal point, a leading "-" is kept. Empty or unreadable text gives nothing.
std::optional<double> parseShownNumber(const QString& text);

} // namespace vesk
