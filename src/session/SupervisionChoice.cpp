// The supervision panel "&Nadzor" and the choice of the supervised works.
#include "CalcSession.h"
#include "catalogue/Catalogue.h"
#include "engine/BoundConversion.h"
#include "engine/ComputeDriver.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kElectricalWorks = 14; // "NEinst"

} // namespace

void CalcSession::openSupervisionPanel() {
    for (Element& option : m_window.optNdz) {
        option.checked = false;
    }
    clearResults(m_state);
    hideRegions();
    m_window.fraPV.shown = false;
    m_state.rangeText.clear();
    m_window.lblPv.text = u"Proračunska vrijednost"_s;
    m_state.stepHint = u"ODABERITE VRSTU NADZORA"_s;
    m_window.picNdzr.shown = true;
    m_state.unitBased = false;
    m_state.supervision = true;
    // After a spatial plan the price box returns from accounting units to kuna.
    if (m_state.kunaFactor == 1.0 && m_state.currencyLabel == u"o.j.") {
        m_state.startCurrency = u"kn"_s;
        m_window.lblnNs.text = u"Ns, kn"_s;
        showHourPrice(m_state.standardHourPrice / m_state.kunaFactor, NumberPattern::GroupedCents);
        showExchangeRate(m_state.kunaFactor);
        m_state.currencyLabel = u"kn"_s;
    }
    render();
}

void CalcSession::chooseSupervisionKind(int index) {
    const ServiceRow* row = supervisionRow(index);
    if (row == nullptr || !m_window.picNdzr.shown) {
        return;
    }
    for (int i = 0; i < kSupervisionKinds; ++i) {
        m_window.optNdz[static_cast<size_t>(i)].checked = i == index;
    }
    m_window.fraPV.shown = true;
    m_window.fraKat.shown = true;
    m_state.serviceCode.clear();
    clearResults(m_state);
    m_state.adjustFactor = 1.0;
    m_state.adjustmentNoteShown = false;
    changeInput(QString());
    m_state.categoryLimit = {0, 0, 0};
    const bool electrical = index == kElectricalWorks;
    m_state.topCategory = electrical ? 0 : row->topCategory;
    resetCategories();
    layoutCategories(5);
    m_state.title = row->title;
    m_state.helpTopic = row->helpTopic;
    if (!electrical) {
        m_state.supervisionKind = row->code;
        setBounds(*row, true);
    } else {
        m_window.fraKat.shown = false;
        m_state.serviceCode = row->code;
        setBounds(*row, false);
        layoutCategories(6);
        m_state.enterComputes = true;
        m_state.stepHint = u"Unesite PV i kliknite 'C'"_s;
    }
    m_window.lblOkvir.shown = true;
    // A currency chosen by its rate stays; one reached by a conversion asks first.
    if (m_window.lblValutaF.text != u"kn" && m_window.lblValutaF.text != u"v.j.") {
        askContinueInKuna();
        m_window.lblValutaF.text = m_state.startCurrency;
        m_state.rangeText =
            rangeTextFor(m_state.pvLow * m_state.savedRate, m_state.pvHigh * m_state.savedRate);
    }
    m_window.requestFocus(FocusTarget::InputBox);
    render();
}

} // namespace vesk
