// The input box, the category and scale options and the name box.
#include "CalcSession.h"
#include "RenderOnReturn.h"
#include "SelectionMessages.h"
#include "engine/ComputeDriver.h"
#include "engine/NumberFormat.h"
#include "model/ShowResults.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

InputVerdict CalcSession::editInput(const QString& proposedText, std::optional<int> caret) {
    return takeInput(filterEdit(inputText(m_state), proposedText), proposedText, caret);
}

void CalcSession::replayInput(const QString& recordedText) {
    takeInput(filterInput(recordedText), recordedText, std::nullopt);
}

// A job records the text the box shows after the edit, which replays with the box's own
// grouping (a file of an earlier version holds the typed text, read the same way).
InputVerdict CalcSession::takeInput(const FilteredInput& input, const QString& proposedText,
                                    std::optional<int> caret) {
    const RecordedEntry recorded(m_recorder, RecordedAction::Input, [&] {
        return QJsonArray{input.verdict == InputVerdict::Refused
                              ? inputText(m_state)
                              : formatNumber(inputValue(input.digits), NumberPattern::Grouped)};
    });
    const RenderOnReturn rendered{*this};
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

// The box shows the digits regrouped. When that changes its text, the choice of category
// or scale starts again.
void CalcSession::changeInput(const QString& digits) {
    const std::optional<double> value = inputValue(digits);
    const QString text = formatNumber(value, NumberPattern::Grouped);
    // Compares the shown texts, so an edit that leaves the number alone, such as a leading zero,
    // keeps the chosen category and the results.
    if (text == inputText(m_state)) {
        return;
    }
    m_state.budgetValue = value;
    m_state.budgetBeforeConversion.reset();
    m_state.inputSelection.caretToEnd();
    if (m_state.scalesShown) {
        // 0 matches none of the scales, so a click on any enabled one computes with the new value.
        m_state.mapScale = 0;
        m_state.scaleEnabled[1] = true;
        m_state.scaleEnabled[2] = true;
    } else {
        resetCategories();
        clearResults(m_state);
    }
}

void CalcSession::resetCategories() {
    const RenderOnReturn rendered{*this};
    // Category VI too, so that a changed value never computes with a stale VI.
    m_state.category.reset();
    for (int k = 0; k < kCategoryCount; ++k) {
        m_state.categoryEnabled[static_cast<size_t>(k)] = k + 1 <= m_state.topCategory;
    }
}

void CalcSession::categoryClicked(Category category) {
    const RecordedEntry recorded(m_recorder, RecordedAction::Category,
                                 [&] { return QJsonArray{category.index()}; });
    const RenderOnReturn rendered{*this};
    if (!categoryClickable(category) || m_state.category == category) {
        return;
    }
    m_state.category = category;
    m_state.adjustmentNoteShown = false;
    m_state.adjustFactor = 1.0;
    m_state.deviationNote.clear();
    if (!m_state.budgetValue) {
        show(noValueMessage(m_state.unitBased));
        m_state.category.reset();
        return;
    }
    m_state.currency.countAtShownRate();
    runComputation();
}

void CalcSession::scaleClicked(int index) {
    const RecordedEntry recorded(m_recorder, RecordedAction::Scale,
                                 [&] { return QJsonArray{index}; });
    const RenderOnReturn rendered{*this};
    if (!scaleClickable(index) || m_state.mapScale == mapScaleAt(index)) {
        return;
    }
    m_state.mapScale = mapScaleAt(index);
    m_state.adjustmentNoteShown = false;
    if (!m_state.budgetValue) {
        show(noValueMessage(m_state.unitBased));
        m_state.mapScale = 0;
        return;
    }
    runComputation();
}

bool CalcSession::categoryClickable(Category category) const {
    if (!m_state.categoriesShown) {
        return false;
    }
    // The last option stands only in the six columns of the electrical designs.
    const bool inColumns = category != Category::VI || m_state.categoryColumns == kCategoryCount;
    return inColumns && m_state.categoryEnabled[static_cast<size_t>(category.index())];
}

bool CalcSession::scaleClickable(int index) const {
    return index >= 0 && index < kScaleCount && m_state.scalesShown &&
           m_state.scaleEnabled[static_cast<size_t>(index)];
}

void CalcSession::nameBoxFocused() {
    const RenderOnReturn rendered{*this};
    m_state.nameSelection.select(0, static_cast<int>(m_state.jobName.size()));
}

void CalcSession::nameBoxEdited(const QString& text) {
    const RecordedEntry recorded(m_recorder, RecordedAction::Name,
                                 [&] { return QJsonArray{text}; });
    const RenderOnReturn rendered{*this};
    m_state.jobName = text;
}

} // namespace vesk
