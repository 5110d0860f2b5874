#include "InputBox.h"

#include <algorithm>
#include <utility>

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

namespace {

enum class PointUse { GroupSeparator, DecimalPoint, Unreadable };

PointUse pointUse(const QString& text, qsizetype point) {
    qsizetype end = point + 1;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    const qsizetype digits = end - point - 1;
    if (digits == 3) {
        return PointUse::GroupSeparator;
    }
    const bool digitsFollow = std::any_of(text.begin() + end, text.end(), isDigit);
    return (digits == 1 || digits == 2) && !digitsFollow ? PointUse::DecimalPoint
                                                         : PointUse::Unreadable;
}

// The part of `proposed` an edit of `current` brought in: what lies between the text the two
// share at the start and at the end.
std::pair<qsizetype, qsizetype> insertedRange(const QString& current, const QString& proposed) {
    const qsizetype shortest = std::min(current.size(), proposed.size());
    qsizetype start = 0;
    while (start < shortest && current[start] == proposed[start]) {
        ++start;
    }
    qsizetype shared = 0;
    while (shared < shortest - start &&
           current[current.size() - 1 - shared] == proposed[proposed.size() - 1 - shared]) {
        ++shared;
    }
    return {start, proposed.size() - shared};
}

} // namespace

FilteredInput filterEdit(const QString& current, const QString& proposed) {
    const auto [start, end] = insertedRange(current, proposed);
    if (std::find(proposed.begin() + start, proposed.begin() + end, kGroupSeparator) ==
        proposed.begin() + end) {
        return filterInput(proposed);
    }
    // A pasted point: every point of the text is read as the paste's own.
    for (qsizetype i = 0; i < proposed.size(); ++i) {
        if (proposed[i] != kGroupSeparator) {
            continue;
        }
        switch (pointUse(proposed, i)) {
        case PointUse::GroupSeparator:
            break;
        case PointUse::DecimalPoint: {
            FilteredInput whole = filterInput(proposed.left(i));
            if (whole.verdict == InputVerdict::Taken) {
                whole.verdict = InputVerdict::Filtered;
            }
            return whole;
        }
        case PointUse::Unreadable:
            return {QString(), InputVerdict::Refused};
        }
    }
    return filterInput(proposed);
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
