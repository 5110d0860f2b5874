// Choosing a design service, a study or a spatial plan, and what every choice resets.
#include "CalcSession.h"
#include "InputHeadings.h"
#include "RenderOnReturn.h"
#include "SelectionMessages.h"
#include "catalogue/Catalogue.h"
#include "catalogue/FamilyDefaults.h"
#include "engine/ComputeDriver.h"
#include "engine/NumberFormat.h"
#include "engine/Repricing.h"
#include "model/BoxPosition.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// A menu entry as its plain path: "Arhitekti/Projekti zgrada".
QString plainEntry(const QStringList& menuPath, QStringView caption) {
    QStringList parts = menuPath;
    parts.append(caption.toString());
    return parts.join(u'/').remove(u'&');
}

} // namespace

bool CalcSession::chooseMenuEntry(const QStringList& menuPath, QStringView caption) {
    const RecordedEntry recorded(m_recorder, RecordedAction::Service,
                                 [&] { return QJsonArray{plainEntry(menuPath, caption)}; });
    const RenderOnReturn rendered{*this};
    if (menuPath.size() == 1 && menuPath.first() == QStringView(kSupervisionMenu) &&
        caption == QStringView(kSupervisionPanelEntry)) {
        openSupervisionPanel();
        return true;
    }
    return chooseRow(findMenuEntry(menuPath, caption));
}

bool CalcSession::chooseMenuEntry(QStringView plainPath) {
    const RecordedEntry recorded(m_recorder, RecordedAction::Service,
                                 [&] { return QJsonArray{plainPath.toString()}; });
    const RenderOnReturn rendered{*this};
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
    if (row->family == ServiceFamily::Supervision && !m_state.supervisionPanelShown) {
        openSupervisionPanel();
    }
    selectService(*row);
    return true;
}

void CalcSession::selectService(const ServiceRow& row) {
    const RecordedEntry recorded(m_recorder, RecordedAction::Service, [&] {
        return QJsonArray{plainEntry(row.menuPath, row.menuCaption)};
    });
    const RenderOnReturn rendered{*this};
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
    const RenderOnReturn rendered{*this};
    m_state.topCategory = 5;
    clearResults(m_state);
    resetCategories();
    hideRegions();
    m_state.inputShown = false;
    m_state.shownRange.reset();
    m_state.feeRatioShown = false;
    m_state.deviationNote.clear();
    m_state.adjustmentNote.clear();
    m_state.adjustmentNoteShown = false;
    m_state.step = Step::ChooseService;
    m_state.title.clear();
    m_state.adjustFactor = 1.0;
    m_state.helpTopic.clear();
    m_state.pvLow = 0;
    m_state.pvHigh = 0;
    m_state.categoryLimit = {0, 0, 0};
    m_state.supervision = false;
    m_bounds = {};
}

// The phase frame, the category and scale frames and the price strip.
void CalcSession::hideRegions() {
    m_state.phasesShown = false;
    m_state.categoriesShown = false;
    m_state.scalesShown = false;
    m_state.pricePanelShown = false;
}

void CalcSession::layoutCategories(int columns) {
    m_state.categoryColumns = columns;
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
}

// What the rest of the calculation reads from the chosen row.
void CalcSession::takeServiceOf(const ServiceRow& row) {
    m_state.serviceCode = row.code;
    m_state.pricing = pricingKindOf(row);
    m_state.pricedByMapScale = row.scaleChoice;
}

void CalcSession::selectDesign(const ServiceRow& row) {
    takeServiceOf(row);
    m_state.unitBased = false;
    resetSelection();

    const QStringList defaults = defaultPhaseNames(ServiceFamily::Design);
    for (int i = 0; i < kMaxPhases && i < defaults.size(); ++i) {
        m_state.phases[static_cast<size_t>(i)].name = defaults[i];
    }
    m_state.phaseCount = kMaxPhases;
    m_state.topCategory = 5;

    layoutCategories(5);
    m_state.categoriesShown = true;
    m_state.categoryEnabled[3] = true;
    m_state.categoryEnabled[4] = true;

    m_state.phasesShown = true;
    m_state.inputHeading = kBudgetValueHeading;
    m_state.inputShown = true;
    changeInput(QString());
    m_state.step = Step::ValueThenCategory;

    m_state.enterComputes = false;
    if (m_state.inEuro()) {
        startInWorkingCurrency();
    } else {
        leaveFixedEuroRate();
        askContinueInKuna();
        m_state.currency.forgetConversion();
        m_state.currency.countUnitsAsKuna();
    }

    m_state.title = row.title;
    applyPhases(row);
    m_state.topCategory = row.topCategory;
    disableCategoriesAbove(row.topCategory);
    setBounds(row, true);
    m_state.helpTopic = row.helpTopic;

    if (m_state.pricing == PricingKind::ElectricalDesign) {
        layoutCategories(6);
        m_state.topCategory = 6;
        m_state.categoryEnabled[5] = true;
    }
}

void CalcSession::selectSpatialPlan(const ServiceRow& row) {
    takeServiceOf(row);
    m_state.unitBased = true;
    resetSelection();

    applyPhases(row);
    m_state.topCategory = 0;
    m_state.categoryLimit = {0, 0, 0};

    // Plans are priced in the working currency; in kuna, at the standard price.
    if (m_state.inEuro()) {
        startInWorkingCurrency();
    } else {
        setHourPrice(m_state, m_state.standardHourPrice,
                     QString::number(m_state.standardHourPrice));
        m_state.currency.startInKuna();
    }

    m_state.phasesShown = true;
    m_state.categoriesShown = false;
    m_state.scalesShown = false;

    m_state.step = Step::UnitsThenCompute;
    m_state.inputHeading = kAccountingUnitsHeading;
    m_state.inputShown = true;
    m_state.currency.startPlanInUnits();
    changeInput(QString());

    m_state.enterComputes = true;
    m_state.requestFocus(FocusTarget::InputBox);

    m_state.title = row.title;
    setBounds(row, false);
    m_state.helpTopic = row.helpTopic;
    if (row.scaleChoice) {
        m_state.scalesShown = true;
        m_state.step = Step::UnitsThenScale;
        if (row.scaleStartsUnchosen) {
            m_state.mapScale = 0;
            m_state.scaleEnabled = {true, true, true};
        }
    }
}

// Every service starts in euro at the fixed rate, its bounds converted with it; a price
// put into kuna by a conversion goes back to the standard euro price. A currency chosen by
// its rate in euro takes the rate times the fixed rate and the euro price divided by its
// rate; a spatial plan, counted in accounting units, stays in euro.
void CalcSession::enterWorkingCurrency(bool takeEuroPrice) {
    CalcCurrency& currency = m_state.currency;
    const bool pricedInEuro = currency.price() == Currency::Euro;
    currency.enterWorkingEuro(m_state.unitBased);
    if (currency.price() == Currency::ChosenUnit) {
        setHourPrice(m_state, ShownNumber::of(hourPriceInCurrency(m_state.euroHourPrice.value,
                                                                  *currency.chosenUnitInEuro()),
                                              NumberPattern::Cents));
    } else if (takeEuroPrice || !pricedInEuro) {
        setHourPrice(m_state, m_state.euroHourPrice.value, m_state.euroHourPrice.text);
    }
    m_state.requestFocus(FocusTarget::InputBox);
}

// The chosen currency counts for the calculation the service starts, not beyond it.
void CalcSession::startInWorkingCurrency() {
    enterWorkingCurrency();
    m_state.currency.forgetChosenUnit();
}

// Back to the kuna program once the working currency is kuna again.
void CalcSession::leaveFixedEuroRate() {
    if (!m_state.currency.leaveFixedEuroRate(m_state.unitBased)) {
        return;
    }
    setHourPrice(m_state, m_state.standardHourPrice, QString::number(m_state.standardHourPrice));
}

void CalcSession::useWorkingCurrency(Currency currency, const TypedPrice& euroHourPrice) {
    const RecordedEntry recorded(m_recorder, RecordedAction::WorkingCurrency, [&] {
        return QJsonArray{workingCurrencyCode(currency), euroHourPrice.value, euroHourPrice.text};
    });
    const RenderOnReturn rendered{*this};
    m_state.workingCurrency = currency == Currency::Euro ? Currency::Euro : Currency::Kuna;
    if (!m_state.inEuro()) {
        m_state.currency.forgetChosenUnit();
    }
    m_state.euroHourPrice = euroHourPrice;
    // Before any service is chosen the price strip shows the currency the next one is in.
    if (m_state.inputShown || m_state.supervisionPanelShown) {
        return;
    }
    if (m_state.inEuro()) {
        enterWorkingCurrency(true);
    } else {
        leaveFixedEuroRate();
    }
}

void CalcSession::askContinueInKuna() {
    const RenderOnReturn rendered{*this};
    if (m_state.currency.converted()) {
        const WindowGeometry& geometry = m_boxes.geometry();
        m_boxes.setPosition({geometry.windowLeft() + geometry.logoLeft(),
                             geometry.windowTop() + geometry.toolbarHeight()});
        const bool inKuna = show(continueInKunaMessage()) == 0;
        if (inKuna) {
            m_state.currency.continueInKuna();
            setHourPrice(m_state,
                         ShownNumber::of(m_state.standardHourPrice / m_state.currency.kunaFactor(),
                                         NumberPattern::Grouped));
        } else {
            m_state.currency.continueInStart();
            setHourPrice(m_state,
                         ShownNumber::of(m_state.standardHourPrice / m_state.currency.kunaFactor(),
                                         NumberPattern::GroupedCents));
        }
    }
    m_state.requestFocus(FocusTarget::InputBox);
}

} // namespace vesk
