// The input box, the category and scale options and the name box.
#include "CalcSession.h"
#include "SelectionMessages.h"
#include "engine/ComputeDriver.h"
#include "engine/NumberFormat.h"

namespace vesk {

InputVerdict CalcSession::editInput(const QString& proposedText, std::optional<int> caret) {
    const FilteredInput input = filterInput(proposedText);
    if (input.verdict != InputVerdict::Refused) {
        changeInput(input.digits);
    }
    Element& box = m_window.txtPV;
    if (caret && input.verdict != InputVerdict::Refused) {
        box.select(caretAfterRegrouping(proposedText, *caret, box.text), 0);
    } else {
        box.caretToEnd();
    }
    render();
    return input.verdict;
}

// The box shows the digits regrouped. When that changes its text, the choice of category
// or scale starts again.
void CalcSession::changeInput(const QString& digits) {
    const std::optional<double> value = inputValue(digits);
    const QString text = formatNumber(value, NumberPattern::Grouped);
    if (text == m_window.txtPV.text) {
        return;
    }
    m_state.budgetValue = value;
    m_state.budgetBeforeConversion.reset();
    m_window.txtPV.text = text;
    m_window.txtPV.caretToEnd();
    if (m_window.fraMjerilo.shown) {
        m_state.mapScale = 0;
        m_state.scaleEnabled[1] = true;
        m_state.scaleEnabled[2] = true;
    } else {
        resetCategories();
        clearResults(m_state);
    }
}

void CalcSession::resetCategories() {
    // Category VI too, so that a changed value never computes with a stale VI.
    m_state.category = 0;
    for (int k = 0; k < kCategoryCount; ++k) {
        m_state.categoryEnabled[static_cast<size_t>(k)] = k + 1 <= m_state.topCategory;
    }
}

void CalcSession::categoryClicked(int index) {
    if (index < 0 || index >= kCategoryCount || !m_window.fraKat.shown) {
        return;
    }
    const auto k = static_cast<size_t>(index);
    if (!m_window.optK[k].shown || !m_state.categoryEnabled[k] || m_state.category == index + 1) {
        return;
    }
    m_state.category = index + 1;
    m_state.adjustmentNoteShown = false;
    m_state.adjustFactor = 1.0;
    m_window.lblOdstup.text.clear();
    if (m_window.txtPV.text.isEmpty()) {
        show(noValueMessage(m_state.unitBased));
        m_state.category = 0;
        render();
        return;
    }
    m_state.kunaFactor = m_state.exchangeRate;
    runComputation();
}

void CalcSession::scaleClicked(int index) {
    static constexpr std::array<int, kScaleCount> kScales{1000, 2000, 5000};
    if (index < 0 || index >= kScaleCount || !m_window.fraMjerilo.shown) {
        return;
    }
    const auto k = static_cast<size_t>(index);
    if (!m_state.scaleEnabled[k] || m_state.mapScale == kScales[k]) {
        return;
    }
    m_state.mapScale = kScales[k];
    m_state.adjustmentNoteShown = false;
    if (m_window.txtPV.text.isEmpty()) {
        show(noValueMessage(m_state.unitBased));
        m_state.mapScale = 0;
        render();
        return;
    }
    runComputation();
}

void CalcSession::nameBoxFocused() {
    m_window.txtNaziv.select(0, static_cast<int>(m_window.txtNaziv.text.size()));
}

void CalcSession::nameBoxEdited(const QString& text) {
    m_window.txtNaziv.text = text;
}

} // namespace vesk
