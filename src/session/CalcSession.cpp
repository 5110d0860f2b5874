#include "CalcSession.h"

#include "RenderOnReturn.h"
#include "catalogue/Catalogue.h"
#include "engine/BoundConversion.h"
#include "engine/ComputeDriver.h"
#include "engine/ElectricalFees.h"
#include "engine/NumberFormat.h"
#include "engine/PhaseBreakdown.h"
#include "engine/Repricing.h"
#include "engine/Rounding.h"
#include "model/ShowResults.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// The supervision options' captions, looked up once for every session of the process.
const std::array<QString, kSupervisionKinds>& supervisionCaptions() {
    static const std::array<QString, kSupervisionKinds> kCaptions = [] {
        std::array<QString, kSupervisionKinds> captions{};
        for (int i = 0; i < kSupervisionKinds; ++i) {
            if (const ServiceRow* row = supervisionRow(i)) {
                captions[static_cast<size_t>(i)] = row->menuCaption;
            }
        }
        return captions;
    }();
    return kCaptions;
}

// Without limits (plans, consulting, electrical supervision) the category limits stay as they are.
void takeBounds(CalcState& state, const ConvertedBounds& bounds, bool withLimits) {
    state.pvLow = bounds.pvLow;
    state.pvHigh = bounds.pvHigh;
    if (withLimits) {
        state.categoryLimit = bounds.categoryLimit;
    }
}

} // namespace

CalcSession::CalcSession(Boxes& boxes, const WindowGeometry& geometry,
                         std::int16_t standardHourPrice, double vatRate,
                         WindowDerivation derivation)
    : m_derivation(derivation)
    , m_boxes(boxes, geometry, &m_state) {
    takeSettings(standardHourPrice, vatRate);
    render();
}

void CalcSession::startOver(std::int16_t standardHourPrice, double vatRate) {
    const RenderOnReturn rendered{*this};
    m_state = CalcState{};
    m_bounds = BoundsSource{};
    takeSettings(standardHourPrice, vatRate);
}

// The settings into a state that is as a new session starts it.
void CalcSession::takeSettings(std::int16_t standardHourPrice, double vatRate) {
    m_state.standardHourPrice = standardHourPrice;
    m_state.vatRate = vatRate;
    setHourPrice(m_state, standardHourPrice, QString::number(standardHourPrice));
    m_state.supervisionCaptions = supervisionCaptions();
}

void CalcSession::render() {
    m_windowStale = true;
    if (m_actionDepth == 0 && m_derivation == WindowDerivation::OnRender) {
        derive();
    }
}

void CalcSession::leaveAction() {
    --m_actionDepth;
    render();
}

void CalcSession::derive() const {
    m_windowStale = false;
    showResults(m_state, m_window ? *m_window : m_window.emplace());
    ++m_derivations;
}

// Read inside an entry point (a box shown halfway), the model is derived up to that moment.
const WindowModel& CalcSession::window() const {
    if (!m_window || m_windowStale) {
        derive();
    }
    return *m_window;
}

int CalcSession::show(const Message& message) {
    return m_boxes.show(message);
}

void CalcSession::showAll(const ComputeResult& result) {
    for (const Message& message : result.messages) {
        show(message);
    }
}

void CalcSession::chooseVariant(PriceVariant variant) {
    const RecordedEntry recorded(m_recorder, RecordedAction::Variant,
                                 [&] { return QJsonArray{static_cast<int>(variant)}; });
    const RenderOnReturn rendered{*this};
    if (!m_state.pricePanelShown) {
        return;
    }
    switch (variant) {
    case PriceVariant::None:
        return;
    case PriceVariant::Lowest:
        showAll(chooseLowest(m_state));
        break;
    case PriceVariant::Middle:
        showAll(chooseMiddle(m_state));
        break;
    case PriceVariant::Highest:
        showAll(chooseHighest(m_state));
        break;
    }
}

void CalcSession::phaseIncludedClicked(int row, bool included) {
    const RecordedEntry recorded(m_recorder, RecordedAction::PhaseIncluded, [&] {
        return QJsonArray{row, included};
    });
    const RenderOnReturn rendered{*this};
    if (m_state.phaseGridEnabled && row >= 0 && row < m_state.phaseCount &&
        m_state.phases[static_cast<size_t>(row)].enabled != included) {
        m_state.phases[static_cast<size_t>(row)].enabled = included;
        showAll(togglePhase(m_state, row));
    }
}

void CalcSession::setBounds(const ServiceRow& row, bool withLimits) {
    const ConvertedBounds bounds = boundsInCurrency(row, m_state.currency.kunaFactor()).bounds;
    takeBounds(m_state, bounds, withLimits);
    m_state.shownRange =
        ValueRange{static_cast<double>(bounds.pvLow), static_cast<double>(bounds.pvHigh)};
    const bool converted = row.family != ServiceFamily::SpatialPlan;
    m_bounds = {converted ? &row : nullptr, m_state.currency.kunaFactor(), withLimits};
}

// The typed value counts in the currency of kunaFactor; bounds converted with another
// factor (the rate was changed after the service was chosen) are converted again.
void CalcSession::keepBoundsInForce() {
    if (m_bounds.row == nullptr || m_bounds.kunaFactor == m_state.currency.kunaFactor()) {
        return;
    }
    setBounds(*m_bounds.row, m_bounds.withLimits);
}

CalcState CalcSession::stateWithBoundsInForce() const {
    CalcState state = m_state;
    if (m_bounds.row != nullptr && m_bounds.kunaFactor != m_state.currency.kunaFactor()) {
        takeBounds(state, boundsInCurrency(*m_bounds.row, m_state.currency.kunaFactor()).bounds,
                   m_bounds.withLimits);
    }
    return state;
}

ComputeResult CalcSession::runComputation() {
    const RenderOnReturn rendered{*this};
    keepBoundsInForce();
    ComputeResult result = computeCalculation(m_state);
    showAll(result);
    return result;
}

void CalcSession::computeCommand() {
    const RenderOnReturn rendered{*this};
    if (!m_state.inputShown || m_state.categoriesShown || m_state.scalesShown ||
        m_state.step == Step::Done) {
        return;
    }
    if (!m_state.budgetValue) {
        m_boxes.placeBelowButton(ToolbarButton::Compute);
        m_boxes.showNoInput(m_state.unitBased);
        m_state.requestFocus(FocusTarget::InputBox);
        return;
    }
    // The typed value is in the currency whose rate lblKurs shows, as for a category click.
    m_state.currency.countAtShownRate();
    keepBoundsInForce();
    const double value = m_state.budget();
    if (value < m_state.pvLow || value > m_state.pvHigh) {
        m_boxes.placeAt(BoxAnchor::InputFrame);
        m_boxes.showOutOfRange(m_state.unitBased);
        return;
    }
    ComputeResult result = runComputation();
    if (result.refused()) {
        return;
    }
    if (m_state.pricing == PricingKind::ElectricalSupervision) {
        computeElectricalSupervisionFee(m_state);
    } else if (m_state.pricing == PricingKind::ElectricalConsulting) {
        computeElectricalConsultingFee(m_state);
    }
    m_state.pricePanelShown = true;
    if (m_state.pricing == PricingKind::ElectricalConsulting ||
        m_state.pricing == PricingKind::ElectricalSupervision) {
        m_state.step = Step::Done;
    }
    if (m_state.currency.entry() == Currency::AccountingUnits) {
        m_state.step = Step::ChooseVariant;
    }
}

// Only the Enter that computes is recorded: a held key must not fill the job with presses that
// changed nothing (a file with them still replays, each doing nothing).
bool CalcSession::enterPressed() {
    if (!m_state.enterComputes) {
        return false;
    }
    const RecordedEntry recorded(m_recorder, RecordedAction::Enter);
    const RenderOnReturn rendered{*this};
    m_state.enterComputes = false;
    computeCommand();
    return true;
}

namespace {

// A typed rate names the euro when it is the standard rate or the last conversion's;
// any other is a currency unit without a name.
Currency currencyOfRate(double rate, std::optional<double> lastEuroRate) {
    if (rate == 1.0) {
        return Currency::Kuna;
    }
    if (rate == kStandardEuroRate || rate == lastEuroRate) {
        return Currency::Euro;
    }
    return Currency::ChosenUnit;
}

} // namespace

void CalcSession::chooseExchangeRate(double rate, const QString& typed) {
    const RenderOnReturn rendered{*this};
    const Currency currency = currencyOfRate(rate, m_lastEuroRate);
    m_state.currency.chooseRate(currency, rate, typed);
    setHourPrice(m_state, ShownNumber::of(hourPriceInCurrency(m_state.standardHourPrice, rate),
                                          NumberPattern::General));
}

void CalcSession::chooseUnitInEuro(double euroPerUnit) {
    const RenderOnReturn rendered{*this};
    m_state.currency.chooseUnitInEuro(euroPerUnit);
    enterWorkingCurrency();
}

} // namespace vesk
