#include "ShowResults.h"

#include "engine/NumberFormat.h"

namespace vesk {

namespace {

constexpr std::array<int, kScaleCount> kScales{1000, 2000, 5000};

void showText(Element& element, const QString& text) {
    element.text = text;
}

void showInput(const CalcState& state, Element& box) {
    const QString text = inputText(state);
    if (box.text != text) {
        box.text = text;
        box.caretToEnd();
    }
}

void showOptions(const CalcState& state, WindowModel& window) {
    for (int k = 0; k < kCategoryCount; ++k) {
        Element& option = window.optK[static_cast<size_t>(k)];
        option.checked = state.category == k + 1;
        option.enabled = state.categoryEnabled[static_cast<size_t>(k)];
    }
    for (int k = 0; k < kScaleCount; ++k) {
        Element& option = window.optM[static_cast<size_t>(k)];
        option.checked = state.mapScale == kScales[static_cast<size_t>(k)];
        option.enabled = state.scaleEnabled[static_cast<size_t>(k)];
    }
}

void showPhases(const CalcState& state, WindowModel& window) {
    for (int i = 0; i < kMaxPhases; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        PhaseRowView& row = window.phaseRows[static_cast<size_t>(i)];
        showText(row.lblnf, phase.name);
        showText(row.lblF, QString::number(phase.sharePercent));
        row.chkF.checked = phase.enabled;
        showText(row.lblFc, phase.amountMin.text());
        showText(row.lblNs, phase.ns.text());
        showText(row.lblO, phase.amountChosen.text());
        showText(row.lblFcm, phase.amountMax.text());
        const bool inUse = i < state.phaseCount;
        for (Element* e :
             {&row.lblnf, &row.lblF, &row.chkF, &row.lblFc, &row.lblNs, &row.lblO, &row.lblFcm}) {
            e->shown = inUse;
        }
    }
    window.fraFaze.enabled = state.phaseGridEnabled;
}

void showTotals(const CalcState& state, WindowModel& window) {
    window.picCijena.shown = state.pricePanelShown;
    showText(window.lblSumamin, state.totalMin.text());
    showText(window.lblSumamax, state.totalMax.text());
    showText(window.lblSumaNs, state.chosenNs.text());
    window.lblSumaNs.colour = state.chosenNsColour;
    showText(window.lblOdabir, state.chosenAmount.text());
    showText(window.lblOdnos, state.feeRatioText);
    window.lblOdnos.shown = state.feeRatioShown;
    window.lblMV.shown = state.adjustmentNoteShown;
}

} // namespace

QString inputText(const CalcState& state) {
    return formatNumber(state.budgetValue, NumberPattern::Grouped);
}

void showResults(const CalcState& state, WindowModel& window) {
    showText(window.lblProjekt, state.title);
    showText(window.lblSlijed, state.stepHint);
    showText(window.lblOkvir, state.rangeText);
    showText(window.lblValuta, state.currencyLabel);
    showInput(state, window.txtPV);
    showOptions(state, window);
    showPhases(state, window);
    showTotals(state, window);
}

} // namespace vesk
