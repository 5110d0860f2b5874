/*
 * Turns the calculation state into a complete window model. windowOf starts from a freshly
 * constructed WindowModel, whose constructor supplies the tool tips, fixed colours and captions,
 * then has one helper per region write the state's values over it, and showResults puts the
 * outcome in place of the old model. Data runs one way, from state to model, and the old model is
 * never read. The helpers write separate elements, so their order among themselves does not
 * matter.
 */
#include "ShowResults.h"

#include "engine/BoundConversion.h"
#include "engine/NumberFormat.h"
#include "engine/PhaseBreakdown.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// The box must already hold its new text: with toEnd the start is that text's length, so five
// characters give 5 and an empty box gives 0. The request count is copied, not raised, so showing
// the same state twice asks for no second selection.
void showSelection(const TextSelection& selection, Element& box) {
    box.selectionStart = selection.toEnd ? static_cast<int>(box.text.size()) : selection.start;
    box.selectionLength = selection.length;
    box.selectionRequests = selection.requests;
}

void showPriceBox(const CalcState& state, WindowModel& window) {
    window.lblnNs.text = u"Ns, "_s + state.currency.priceLabel();
    window.lblcNs.text = state.hourPriceText;
    window.lblKurs.text = state.currency.rateText();
}

void showInputFrame(const CalcState& state, WindowModel& window) {
    window.lblOdstup.text = state.deviationNote;
    window.txtNaziv.text = state.jobName;
    showSelection(state.nameSelection, window.txtNaziv);
    window.lblProjekt.text = state.title;
    window.lblSlijed.text = stepPrompt(state.step);
    window.fraPV.shown = state.inputShown;
    window.lblPv.text = state.inputHeading;
    window.txtPV.text = inputText(state);
    showSelection(state.inputSelection, window.txtPV);
    window.lblValuta.text = state.currency.entryLabel();
    window.lblOkvir.text = rangeText(state);
    window.lblOdnos.text = feeRatioText(state);
    window.lblOdnos.shown = state.feeRatioShown;
    window.lblMV.text = state.adjustmentNote;
    window.lblMV.shown = state.adjustmentNoteShown;
    window.lblWait.shown = state.waitNoteShown;
}

void showOptions(const CalcState& state, WindowModel& window) {
    window.fraKat.shown = state.categoriesShown;
    window.categoryColumns = state.categoryColumns;
    // Index 5 is category VI. With 5 columns both its option and its numeral are hidden; they need
    // 6.
    window.optK[5].shown = state.categoryColumns == 6;
    window.lblK[5].shown = state.categoryColumns == 6;
    for (const Category category : Category::all()) {
        const auto k = static_cast<size_t>(category.index());
        window.optK[k].checked = state.category == category;
        window.optK[k].enabled = state.categoryEnabled[k];
    }
    window.fraMjerilo.shown = state.scalesShown;
    for (int k = 0; k < kScaleCount; ++k) {
        Element& option = window.optM[static_cast<size_t>(k)];
        option.checked = state.mapScale == mapScaleAt(k);
        option.enabled = state.scaleEnabled[static_cast<size_t>(k)];
    }
}

// The rows the borderless mask covers follow from the service's phases.
PhaseMask phaseMaskOf(const CalcState& state) {
    switch (state.phaseCount) {
    case 3:
        return PhaseMask::ThreePhases;
    case 4:
        return PhaseMask::FourPhases;
    // For five phases the count alone does not decide: a unit-based service gets SpatialPlan, any
    // other ElectricalDesign. Counts without a case of their own, eight included, get no mask.
    case 5:
        return state.unitBased ? PhaseMask::SpatialPlan : PhaseMask::ElectricalDesign;
    default:
        return PhaseMask::None;
    }
}

void showPhases(const CalcState& state, WindowModel& window) {
    // All kMaxPhases rows are filled, used or not. With a phaseCount of 3, rows 0 to 2 are shown
    // and the later ones hidden, element by element, because a row has no visibility flag of its
    // own.
    for (int i = 0; i < kMaxPhases; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        PhaseRowView& row = window.phaseRows[static_cast<size_t>(i)];
        row.lblnf.text = phase.name;
        row.lblF.text = QString::number(phase.sharePercent);
        row.chkF.checked = phase.enabled;
        row.lblFc.text = phase.amountMin.text();
        row.lblNs.text = phase.ns.text();
        row.lblO.text = phase.amountChosen.text();
        row.lblFcm.text = phase.amountMax.text();
        const bool inUse = i < state.phaseCount;
        for (Element* e :
             {&row.lblnf, &row.lblF, &row.chkF, &row.lblFc, &row.lblNs, &row.lblO, &row.lblFcm}) {
            e->shown = inUse;
        }
    }
    window.fraFaze.shown = state.phasesShown;
    window.fraFaze.enabled = state.phaseGridEnabled;
    window.phaseMask = phaseMaskOf(state);
}

void showTotals(const CalcState& state, WindowModel& window) {
    window.picCijena.shown = state.pricePanelShown;
    window.lblValutaF.text = state.currency.priceLabel();
    window.lblSumamin.text = state.totalMin.text();
    window.lblSumamax.text = state.totalMax.text();
    window.lblSumaNs.text = state.chosenNs.text();
    // This colour comes from the state and replaces the constructor's; the other totals keep the
    // colours they were constructed with.
    window.lblSumaNs.colour = state.chosenNsColour;
    window.lblOdabir.text = state.chosenAmount.text();
}

void showSupervisionPanel(const CalcState& state, WindowModel& window) {
    window.picNdzr.shown = state.supervisionPanelShown;
    for (int i = 0; i < kSupervisionKinds; ++i) {
        Element& option = window.optNdz[static_cast<size_t>(i)];
        option.text = state.supervisionCaptions[static_cast<size_t>(i)];
        // A choice that matches no index of this loop leaves every option unchecked.
        option.checked = i == state.supervisionChoice;
    }
}

} // namespace

// showInputFrame puts this text into txtPV before it places the selection, so a caret at the end
// also counts any separators the grouping adds.
QString inputText(const CalcState& state) {
    return formatNumber(state.budgetValue, NumberPattern::Grouped);
}

WindowModel windowOf(const CalcState& state) {
    WindowModel window;
    showPriceBox(state, window);
    showInputFrame(state, window);
    showOptions(state, window);
    showPhases(state, window);
    showTotals(state, window);
    showSupervisionPanel(state, window);
    window.focus = state.focus;
    // The counter lives in the state, so rebuilding the model does not set it back and the window
    // can still detect growth.
    window.focusRequests = state.focusRequests;
    return window;
}

void showResults(const CalcState& state, WindowModel& window) {
    window = windowOf(state);
}

} // namespace vesk
