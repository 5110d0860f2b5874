/*
 * Turns clicks on the category and scale options into computations. Each click passes its
 * clickable test, is stored as the choice, and computes only if a budget value exists; otherwise a
 * message appears and the choice is withdrawn.
 */
#include "OptionClicks.h"

#include "RenderOnReturn.h"
#include "SelectionMessages.h"

namespace vesk {

void OptionClicks::categoryClicked(Category category) {
    const RecordedEntry recorded(m_core.recorder(), RecordedAction::Category,
                                 [&] { return QJsonArray{category.index()}; });
    const RenderOnReturn rendered{m_core};
    if (!categoryClickable(category) || m_state.category == category) {
        return;
    }
    m_state.category = category;
    m_state.adjustmentNoteShown = false;
    // A new category starts from unchanged norm hours, so a general change and a deviation's note
    // end here. A scale click leaves both alone.
    m_state.adjustFactor = 1.0;
    m_state.deviationNote.clear();
    if (!m_state.budgetValue) {
        m_core.show(noValueMessage(m_state.unitBased));
        m_state.category.reset();
        return;
    }
    // Must precede the computation, which then works with the currency settled here.
    m_state.currency.countAtShownRate();
    m_computation.runComputation();
}

void OptionClicks::scaleClicked(int index) {
    const RecordedEntry recorded(m_core.recorder(), RecordedAction::Scale,
                                 [&] { return QJsonArray{index}; });
    const RenderOnReturn rendered{m_core};
    // The index is tested first, so mapScaleAt only receives one within range.
    if (!scaleClickable(index) || m_state.mapScale == mapScaleAt(index)) {
        return;
    }
    m_state.mapScale = mapScaleAt(index);
    m_state.adjustmentNoteShown = false;
    if (!m_state.budgetValue) {
        m_core.show(noValueMessage(m_state.unitBased));
        // Zero stands for no scale chosen, so the same option can be clicked again once a value is
        // typed.
        m_state.mapScale = 0;
        return;
    }
    m_computation.runComputation();
}

bool OptionClicks::categoryClickable(Category category) const {
    if (!m_state.categoriesShown) {
        return false;
    }
    // The last option stands only in the six columns of the electrical designs.
    const bool inColumns = category != Category::VI || m_state.categoryColumns == kCategoryCount;
    return inColumns && m_state.categoryEnabled[static_cast<size_t>(category.index())];
}

bool OptionClicks::scaleClickable(int index) const {
    // The bounds come before the array access: -1 cast to size_t would become a huge index.
    return index >= 0 && index < kScaleCount && m_state.scalesShown &&
           m_state.scaleEnabled[static_cast<size_t>(index)];
}

} // namespace vesk
