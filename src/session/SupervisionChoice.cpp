/*
 * Opens the supervision panel and starts the supervision kind chosen in it. Opening clears the
 * earlier results, hides the other regions and brings the currency back from a plan's accounting
 * units; choosing a kind then fills in title, categories, bounds and currency. The order is
 * binding, because a choice made while the panel is hidden is ignored. Both steps work on the
 * state that the other session classes share.
 */
#include "SupervisionChoice.h"

#include "InputHeadings.h"
#include "RenderOnReturn.h"
#include "ServiceStart.h"
#include "catalogue/Catalogue.h"
#include "engine/BoundConversion.h"
#include "engine/ComputeDriver.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Index of the one kind that computes from the value alone, without a category.
constexpr int kElectricalWorks = 14; // "NEinst"

} // namespace

void SupervisionChoice::openSupervisionPanel() {
    const RecordedEntry recorded(m_steps.core.recorder(), RecordedAction::Service,
                                 [&] { return QJsonArray{u"Nadzor i savjet/Nadzor"_s}; });
    const RenderOnReturn rendered{m_steps.core};
    // No kind is chosen yet; valid indexes start at 0.
    m_state.supervisionChoice = -1;
    clearResults(m_state);
    hideRegions(m_state);
    m_state.inputShown = false;
    m_state.shownRange.reset();
    m_state.inputHeading = kBudgetValueHeading;
    m_state.step = Step::ChooseSupervision;
    m_state.supervisionPanelShown = true;
    m_state.unitBased = false;
    // chooseSupervisionKind does not set this flag itself and relies on the panel having been
    // opened.
    m_state.supervision = true;
    // After a spatial plan the price box returns from accounting units to kuna.
    if (m_state.inEuro()) {
        m_steps.currency.enter();
    } else if (m_state.currency.atFixedEuroRate()) {
        m_steps.currency.leaveFixedEuroRate();
    } else if (m_state.currency.kunaFactor() == 1.0 &&
               m_state.currency.entry() == Currency::AccountingUnits) {
        m_state.currency.returnToKuna();
        // The factor is read again after returnToKuna, so the division uses the one in force from
        // then on.
        setHourPrice(m_state,
                     ShownNumber::of(m_state.standardHourPrice / m_state.currency.kunaFactor(),
                                     NumberPattern::GroupedCents));
    }
}

void SupervisionChoice::chooseSupervisionKind(int index) {
    const RecordedEntry recorded(m_steps.core.recorder(), RecordedAction::SupervisionKind,
                                 [&] { return QJsonArray{index}; });
    const RenderOnReturn rendered{m_steps.core};
    const ServiceRow* row = supervisionRow(index);
    // Checked before the state is touched, so an unknown index or a hidden panel leaves the
    // calculation as it was.
    if (row == nullptr || !m_state.supervisionPanelShown) {
        return;
    }
    m_state.supervisionChoice = index;
    m_state.inputShown = true;
    m_state.categoriesShown = true;
    // Defaults for the kinds priced through categories, whose code goes into supervisionKind
    // instead; for electrical works takeServiceOf overwrites these three fields below.
    m_state.serviceCode.clear();
    m_state.pricing = PricingKind::NormHours;
    m_state.pricedByMapScale = false;
    clearResults(m_state);
    m_state.adjustFactor = 1.0;
    m_state.adjustmentNoteShown = false;
    m_steps.input.changeInput(QString());
    m_state.categoryLimit = {0, 0, 0};
    const bool electrical = index == kElectricalWorks;
    m_state.topCategory = electrical ? 0 : row->topCategory;
    // Needed although changeInput may have reset the categories already: that ran with the
    // previous topCategory. A top of 3 now opens indexes 0 to 2, and the 0 of electrical works
    // opens none.
    m_steps.input.resetCategories();
    m_state.categoryColumns = 5;
    m_state.title = row->title;
    m_state.helpTopic = row->helpTopic;
    if (m_state.inEuro()) {
        m_steps.currency.startIn();
    } else {
        m_steps.currency.leaveFixedEuroRate();
    }
    if (!electrical) {
        m_state.supervisionKind = row->code;
        m_steps.bounds.set(*row, true);
    } else {
        m_state.categoriesShown = false;
        takeServiceOf(m_state, *row);
        m_steps.bounds.set(*row, false);
        m_state.categoryColumns = 6;
        m_state.enterComputes = true;
        m_state.step = Step::ValueThenCompute;
    }
    // A currency chosen by its rate stays; one reached by a conversion asks first.
    if (!m_state.inEuro() && m_state.currency.price() != Currency::Kuna &&
        !m_state.currency.chosenByRate()) {
        m_steps.currency.askContinueInKuna();
        m_state.currency.priceInStart();
        // Only the shown range is scaled, while pvLow and pvHigh keep their values: 1000 and 5000
        // at a saved rate of 2 show as 2000 to 10000.
        m_state.shownRange = ValueRange{m_state.pvLow * m_state.currency.savedRate(),
                                        m_state.pvHigh * m_state.currency.savedRate()};
    }
    m_state.requestFocus(FocusTarget::InputBox);
}

} // namespace vesk
