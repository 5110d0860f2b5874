/*
 * Reduces proposed box text to bare digits with a verdict, and turns digits into a number;
 * inputValue checks no characters itself, so it needs text that filterInput has cleaned.
 */
#include "InputBox.h"

namespace vesk {

namespace {

constexpr QChar kGroupSeparator = u'.';

} // namespace

bool isInputKey(QChar key) {
    return (key >= u'0' && key <= u'9') || key == u'\b' || key == u'\t';
}

FilteredInput filterInput(const QString& proposed) {
    FilteredInput result;
    for (const QChar c : proposed) {
        if (c >= u'0' && c <= u'9') {
            result.digits.append(c);
        } else if (c != kGroupSeparator) {
            result.verdict = InputVerdict::Filtered;
        }
    }
    // Leading zeros vanish when the box regroups its text.
    while (result.digits.startsWith(u'0')) {
        result.digits.remove(0, 1);
    }
    // Counted after dots and leading zeros are gone, so neither uses up the limit.
    if (result.digits.size() > kMaxInputDigits) {
        return {QString(), InputVerdict::Refused};
    }
    return result;
}

std::optional<double> inputValue(const QString& digits) {
    double value = 0.0;
    for (const QChar c : digits) {
        value = value * 10.0 + (c.unicode() - u'0');
    }
    // Empty digits, as "000" leaves them, also end here.
    if (value == 0.0) {
        return std::nullopt;
    }
    return value;
}

} // namespace vesk
