// Choosing a design service, a study or a spatial plan, and what every choice resets.
#include "CalcSession.h"
#include "SelectionMessages.h"
#include "catalogue/Catalogue.h"
#include "catalogue/FamilyDefaults.h"
#include "engine/ComputeDriver.h"
#include "engine/NumberFormat.h"
#include "model/BoxPosition.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSupervisionMenu = u"&Nadzor i savjet"_s;
const QString kSupervisionEntry = u"&Nadzor"_s;

PhaseMask phaseMaskFor(const ServiceRow& row) {
    switch (row.phaseCount()) {
    case 3:
        return PhaseMask::ThreePhases;
    case 4:
        return PhaseMask::FourPhases;
    case 5:
        return row.family == ServiceFamily::SpatialPlan ? PhaseMask::SpatialPlan
                                                        : PhaseMask::ElectricalDesign;
    default:
        return PhaseMask::None;
    }
}

} // namespace

bool CalcSession::chooseMenuEntry(const QStringList& menuPath, QStringView caption) {
    if (menuPath == QStringList{kSupervisionMenu} && caption == kSupervisionEntry) {
        openSupervisionPanel();
        return true;
    }
    return chooseRow(findMenuEntry(menuPath, caption));
}

bool CalcSession::chooseMenuEntry(QStringView plainPath) {
    if (plainPath == u"Nadzor i savjet/Nadzor") {
        openSupervisionPanel();
        return true;
    }
    return chooseRow(findMenuEntryPlain(plainPath));
}

// A supervision option is reached through its panel.
bool CalcSession::chooseRow(const ServiceRow* row) {
    if (row == nullptr) {
        return false;
    }
    if (row->family == ServiceFamily::Supervision && !m_window.picNdzr.shown) {
        openSupervisionPanel();
    }
    selectService(*row);
    return true;
}

void CalcSession::selectService(const ServiceRow& row) {
    switch (row.family) {
    case ServiceFamily::Design:
        selectDesign(row);
        break;
    case ServiceFamily::SpatialPlan:
        selectSpatialPlan(row);
        break;
    case ServiceFamily::Supervision:
        chooseSupervisionKind(row.supervisionIndex);
        break;
    case ServiceFamily::Consulting:
        chooseConsulting(row);
        break;
    }
}

void CalcSession::resetSelection() {
    m_state.topCategory = 5;
    clearResults(m_state);
    resetCategories();
    hideRegions();
    m_window.fraPV.shown = false;
    m_state.rangeText.clear();
    m_state.feeRatioText.clear();
    m_state.feeRatioShown = false;
    m_window.lblOdstup.text.clear();
    m_window.lblMV.text.clear();
    m_state.adjustmentNoteShown = false;
    m_state.stepHint = u"ODABERITE VRSTU USLUGE"_s;
    m_state.title.clear();
    m_state.adjustFactor = 1.0;
    m_state.helpTopic.clear();
    m_state.categoryLabel.clear();
    m_state.pvLow = 0;
    m_state.pvHigh = 0;
    m_state.categoryLimit = {0, 0, 0};
    m_state.supervision = false;
    m_bounds = {};
    render();
}

// The phase frame, the category and scale frames and the price strip.
void CalcSession::hideRegions() {
    m_window.fraFaze.shown = false;
    m_window.fraKat.shown = false;
    m_window.fraMjerilo.shown = false;
    m_state.pricePanelShown = false;
}

void CalcSession::layoutCategories(int columns) {
    m_window.categoryColumns = columns;
    m_window.optK[5].shown = columns == 6;
    m_window.lblK[5].shown = columns == 6;
}

void CalcSession::disableCategoriesAbove(int topCategory) {
    for (int k = topCategory; k < 5; ++k) {
        m_state.categoryEnabled[static_cast<size_t>(k)] = false;
    }
}

// Names, shares and count from the row; rows it does not use keep the family's names.
void CalcSession::applyPhases(const ServiceRow& row) {
    const QStringList defaults = defaultPhaseNames(row.family);
    for (int i = 0; i < kMaxPhases; ++i) {
        PhaseRow& phase = m_state.phases[static_cast<size_t>(i)];
        if (i < row.phaseCount()) {
            phase.name = row.phaseNames[i];
            phase.sharePercent = row.phaseShares[static_cast<size_t>(i)];
        } else if (i < defaults.size()) {
            phase.name = defaults[i];
        }
    }
    m_state.phaseCount = row.phaseCount();
    m_window.phaseMask = phaseMaskFor(row);
}

void CalcSession::selectDesign(const ServiceRow& row) {
    m_state.serviceCode = row.code;
    m_state.unitBased = false;
    resetSelection();

    m_window.phaseMask = PhaseMask::None;
    const QStringList defaults = defaultPhaseNames(ServiceFamily::Design);
    for (int i = 0; i < kMaxPhases && i < defaults.size(); ++i) {
        m_state.phases[static_cast<size_t>(i)].name = defaults[i];
    }
    m_state.phaseCount = kMaxPhases;
    m_state.topCategory = 5;

    layoutCategories(5);
    m_window.fraKat.shown = true;
    m_state.categoryEnabled[3] = true;
    m_state.categoryEnabled[4] = true;

    m_window.fraFaze.shown = true;
    m_window.lblPv.text = u"Proračunska vrijednost"_s;
    m_window.fraPV.shown = true;
    changeInput(QString());
    m_state.stepHint = u"Unesite PV pa stupanj složenosti"_s;

    m_state.enterComputes = false;
    askContinueInKuna();
    m_state.currencyConverted = false;
    // A budget value is money: after a spatial plan (in kuna) the unit is kn, not o.j.
    if (m_state.currencyLabel == u"o.j.") {
        m_state.currencyLabel = u"kn"_s;
    }

    m_state.title = row.title;
    applyPhases(row);
    m_state.topCategory = row.topCategory;
    disableCategoriesAbove(row.topCategory);
    setBounds(row, true);
    m_state.helpTopic = row.helpTopic;

    if (row.code == u"Einst") {
        layoutCategories(6);
        m_state.topCategory = 6;
        m_state.categoryEnabled[5] = true;
    }
    render();
}

void CalcSession::selectSpatialPlan(const ServiceRow& row) {
    m_state.serviceCode = row.code;
    m_state.unitBased = true;
    resetSelection();

    applyPhases(row);
    m_state.topCategory = 0;
    m_state.categoryLimit = {0, 0, 0};

    // Plans are priced in kuna.
    m_state.hourPrice = m_state.standardHourPrice;
    m_window.lblcNs.text = QString::number(m_state.standardHourPrice);
    m_state.exchangeRate = 1.0;
    m_window.lblKurs.text = u"1"_s;
    m_window.lblValutaF.text = u"kn"_s;
    m_window.lblnNs.text = u"Ns, kn"_s;
    m_state.kunaFactor = 1.0;
    m_state.startCurrency.clear();

    m_window.fraFaze.shown = true;
    m_window.fraKat.shown = false;
    m_window.fraMjerilo.shown = false;

    m_state.stepHint = u"Unesite obr. jed. i kliknite 'C'"_s;
    m_window.lblPv.text = u"Obračunske jedinice"_s;
    m_window.fraPV.shown = true;
    m_state.currencyLabel = u"o.j."_s;
    changeInput(QString());

    m_state.enterComputes = true;
    m_state.currencyConverted = false;
    m_window.requestFocus(FocusTarget::InputBox);

    m_state.title = row.title;
    setBounds(row, false);
    m_state.helpTopic = row.helpTopic;
    if (row.scaleChoice) {
        m_window.fraMjerilo.shown = true;
        m_state.stepHint = u"Unesite obr. jed. i odaberite mjerilo"_s;
        if (row.code == u"PPUPUN") {
            m_state.mapScale = 0;
            m_state.scaleEnabled = {true, true, true};
        }
    }
    render();
}

void CalcSession::askContinueInKuna() {
    if (m_state.currencyConverted) {
        const WindowGeometry& geometry = m_boxes.geometry();
        m_boxes.setPosition({geometry.windowLeft() + geometry.logoLeft(),
                             geometry.windowTop() + geometry.toolbarHeight()});
        const bool inKuna = show(continueInKunaMessage()) == 0;
        if (inKuna) {
            m_state.kunaFactor = 1.0;
            m_state.currencyLabel = u"kn"_s;
            m_state.startCurrency = u"kn"_s;
            showHourPrice(m_state.standardHourPrice / m_state.kunaFactor, NumberPattern::Grouped);
        } else {
            if (m_state.currencyLabel != u"€") {
                m_state.currencyLabel = m_state.startCurrency;
            }
            showHourPrice(m_state.standardHourPrice / m_state.kunaFactor,
                          NumberPattern::GroupedCents);
        }
        // The heading names the currency of the price beneath it.
        m_window.lblnNs.text = u"Ns, "_s + m_state.currencyLabel;
        m_state.savedRate = parseShownNumber(m_window.lblKurs.text).value_or(1.0);
        showExchangeRate(m_state.kunaFactor);
    }
    m_window.requestFocus(FocusTarget::InputBox);
    render();
}

} // namespace vesk
