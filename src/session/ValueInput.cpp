#include "ValueInput.h"

#include "RenderOnReturn.h"
#include "engine/ComputeDriver.h"
#include "engine/NumberFormat.h"
#include "model/ShowResults.h"

namespace vesk {

InputVerdict ValueInput::editInput(const QString& proposedText, std::optional<int> caret) {
    return takeInput(filterEdit(inputText(m_state), proposedText), proposedText, caret);
}

void ValueInput::replayInput(const QString& recordedText) {
    takeInput(filterInput(recordedText), recordedText, std::nullopt);
}

// A job records the text the box shows after the edit, which replays with the box's own
// grouping (a file of an earlier version holds the typed text, read the same way).
InputVerdict ValueInput::takeInput(const FilteredInput& input, const QString& proposedText,
                                   std::optional<int> caret) {
    const RecordedEntry recorded(m_core.recorder(), RecordedAction::Input, [&] {
        return QJsonArray{input.verdict == InputVerdict::Refused
                              ? inputText(m_state)
                              : formatNumber(inputValue(input.digits), NumberPattern::Grouped)};
    });
    const RenderOnReturn rendered{m_core};
    if (input.verdict != InputVerdict::Refused) {
        changeInput(input.digits);
    }
    if (caret && input.verdict != InputVerdict::Refused) {
        m_state.inputSelection.select(
            caretAfterRegrouping(proposedText, *caret, inputText(m_state)), 0);
    } else {
        m_state.inputSelection.caretToEnd();
    }
    return input.verdict;
}

void ValueInput::changeInput(const QString& digits) {
    const std::optional<double> value = inputValue(digits);
    const QString text = formatNumber(value, NumberPattern::Grouped);
    if (text == inputText(m_state)) {
        return;
    }
    m_state.budgetValue = value;
    m_state.budgetBeforeConversion.reset();
    m_state.inputSelection.caretToEnd();
    if (m_state.scalesShown) {
        m_state.mapScale = 0;
        m_state.scaleEnabled[1] = true;
        m_state.scaleEnabled[2] = true;
    } else {
        resetCategories();
        clearResults(m_state);
    }
}

void ValueInput::resetCategories() {
    const RenderOnReturn rendered{m_core};
    // Category VI too, so that a changed value never computes with a stale VI.
    m_state.category.reset();
    for (int k = 0; k < kCategoryCount; ++k) {
        m_state.categoryEnabled[static_cast<size_t>(k)] = k + 1 <= m_state.topCategory;
    }
}

} // namespace vesk
