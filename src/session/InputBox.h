#pragma once

#include <QChar>
#include <QString>
#include <optional>

// The rules of the budget-value box txtPV: it holds digits only, at most twelve of them,
// shown grouped ("#,#"). Typed keys and pasted text pass the same filter.
namespace vesk {

inline constexpr int kMaxInputDigits = 12;

// A typed character the box takes: a digit, Backspace or Tab. Others are discarded with a beep.
bool isInputKey(QChar key);

enum class InputVerdict {
    Taken,    // the text is the box's new content
    Filtered, // taken without the characters that are not digits; the computer beeps
    Refused,  // more than twelve digits, or a point it cannot read: the box keeps its text;
              // the computer beeps
};

inline bool beeps(InputVerdict verdict) {
    return verdict != InputVerdict::Taken;
}

struct FilteredInput {
    QString digits;
    InputVerdict verdict = InputVerdict::Taken;
};

// The digits of a proposed content of the box (after a keystroke, a deletion or a paste).
// The group separators the box itself inserts are dropped without a beep; a decimal comma
// drops the cents after it ("1.500.000,75 kn" holds 1500000), with a beep.
FilteredInput filterInput(const QString& proposed);

// The box's new content after an edit of `current`. Where a point came in with the edit (keys
// type none, so a paste), each point of the text is a group separator before three digits,
// or a decimal point before one or two digits that end the number ("1500000.75" holds
// 1500000, with a beep, as the decimal comma does); any other point refuses the edit.
FilteredInput filterEdit(const QString& current, const QString& proposed);

// Where the caret goes in `shown` so that it follows the same count of digits as it did at
// `caret` in `typed` (typing in the middle of a grouped value keeps the caret there).
int caretAfterRegrouping(const QString& typed, int caret, const QString& shown);

// The number the digits stand for; nothing for no digits or for 0, which the box shows empty.
std::optional<double> inputValue(const QString& digits);

} // namespace vesk
