#include "InputBox.h"

namespace vesk {

namespace {

constexpr QChar kGroupSeparator = u'.';
constexpr QChar kDecimalComma = u',';

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

bool isInputKey(QChar key) {
    return isDigit(key) || key == u'\b' || key == u'\t';
}

FilteredInput filterInput(const QString& proposed) {
    FilteredInput result;
    bool inCents = false;
    for (const QChar c : proposed) {
        if (isDigit(c)) {
            if (!inCents) {
                result.digits.append(c);
            }
            continue;
        }
        // "1.500.000,75": the digits after a decimal comma are the cents the box does not hold.
        inCents = c == kDecimalComma;
        if (c != kGroupSeparator) {
            result.verdict = InputVerdict::Filtered;
        }
    }
    // Leading zeros vanish when the box regroups its text.
    while (result.digits.startsWith(u'0')) {
        result.digits.remove(0, 1);
    }
    if (result.digits.size() > kMaxInputDigits) {
        return {QString(), InputVerdict::Refused};
    }
    return result;
}

int caretAfterRegrouping(const QString& typed, int caret, const QString& shown) {
    // The digits before the caret as the box keeps them: no leading zeros, no cents.
    qsizetype digits = filterInput(typed.left(caret)).digits.size();
    int position = 0;
    while (digits > 0 && position < shown.size()) {
        digits -= isDigit(shown[position]) ? 1 : 0;
        ++position;
    }
    return position;
}

std::optional<double> inputValue(const QString& digits) {
    double value = 0.0;
    for (const QChar c : digits) {
        value = value * 10.0 + (c.unicode() - u'0');
    }
    if (value == 0.0) {
        return std::nullopt;
    }
    return value;
}

} // namespace vesk
