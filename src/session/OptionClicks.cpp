#include "OptionClicks.h"

#include "RenderOnReturn.h"
#include "SelectionMessages.h"

namespace vesk {

void OptionClicks::categoryClicked(int index) {
    const RecordedEntry recorded(m_core.recorder(), RecordedAction::Category,
                                 [&] { return QJsonArray{index}; });
    const RenderOnReturn rendered{m_core};
    if (!categoryClickable(index) || m_state.category == index + 1) {
        return;
    }
    m_state.category = index + 1;
    m_state.adjustmentNoteShown = false;
    m_state.adjustFactor = 1.0;
    m_state.deviationNote.clear();
    if (!m_state.budgetValue) {
        m_core.show(noValueMessage(m_state.unitBased));
        m_state.category = 0;
        return;
    }
    m_state.currency.countAtRate(m_state.exchangeRate);
    m_computation.runComputation();
}

void OptionClicks::scaleClicked(int index) {
    const RecordedEntry recorded(m_core.recorder(), RecordedAction::Scale,
                                 [&] { return QJsonArray{index}; });
    const RenderOnReturn rendered{m_core};
    if (!scaleClickable(index) || m_state.mapScale == mapScaleAt(index)) {
        return;
    }
    m_state.mapScale = mapScaleAt(index);
    m_state.adjustmentNoteShown = false;
    if (!m_state.budgetValue) {
        m_core.show(noValueMessage(m_state.unitBased));
        m_state.mapScale = 0;
        return;
    }
    m_computation.runComputation();
}

bool OptionClicks::categoryClickable(int index) const {
    if (index < 0 || index >= kCategoryCount || !m_state.categoriesShown) {
        return false;
    }
    // The last option stands only in the six columns of the electrical designs.
    const bool inColumns = index < kCategoryCount - 1 || m_state.categoryColumns == kCategoryCount;
    return inColumns && m_state.categoryEnabled[static_cast<size_t>(index)];
}

bool OptionClicks::scaleClickable(int index) const {
    return index >= 0 && index < kScaleCount && m_state.scalesShown &&
           m_state.scaleEnabled[static_cast<size_t>(index)];
}

} // namespace vesk
