#pragma once

#include "InputBox.h"
#include "SessionCore.h"

#include <QChar>
#include <QString>
#include <optional>

// The input box txtPV. The window asks acceptKey for every typed character and beeps on
// false; it hands every other change of the text (an accepted key, Delete, a paste) to
// editInput with the caret's place in it (none: the end), beeps when the verdict says so and
// renders the model; the caret stays after the digits it followed.
namespace vesk {

class ValueInput {
public:
    explicit ValueInput(SessionCore& core)
        : m_core(core)
        , m_state(core.state()) {}

    bool acceptKey(QChar key) const { return isInputKey(key); }
    InputVerdict editInput(const QString& proposedText, std::optional<int> caret = std::nullopt);
    // A text a job file recorded for the box, its points read as the box's own grouping.
    void replayInput(const QString& recordedText);

    // For the service choices: the box's new digits (none: empty); when that changes its
    // text, the choice of category or scale starts again.
    void changeInput(const QString& digits);
    // Every category up to the service's top one enabled again, none chosen.
    void resetCategories();

private:
    InputVerdict takeInput(const FilteredInput& input, const QString& proposedText,
                           std::optional<int> caret);

    SessionCore& m_core;
    CalcState& m_state;
};

} // namespace vesk
