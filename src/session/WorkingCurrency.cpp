#include "WorkingCurrency.h"

#include "RenderOnReturn.h"
#include "SelectionMessages.h"
#include "engine/NumberFormat.h"
#include "engine/Repricing.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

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

void WorkingCurrency::use(Currency currency, const TypedPrice& euroHourPrice) {
    const RecordedEntry recorded(m_core.recorder(), RecordedAction::WorkingCurrency, [&] {
        return QJsonArray{workingCurrencyCode(currency), euroHourPrice.value, euroHourPrice.text};
    });
    const RenderOnReturn rendered{m_core};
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
        enter(true);
    } else {
        leaveFixedEuroRate();
    }
}

void WorkingCurrency::chooseExchangeRate(double rate, const QString& typed) {
    const RenderOnReturn rendered{m_core};
    const Currency currency = currencyOfRate(rate, m_conversion.lastEuroRate());
    m_state.currency.chooseRate(currency, rate, typed);
    setHourPrice(m_state, ShownNumber::of(hourPriceInCurrency(m_state.standardHourPrice, rate),
                                          NumberPattern::General));
}

void WorkingCurrency::chooseUnitInEuro(double euroPerUnit) {
    const RenderOnReturn rendered{m_core};
    m_state.currency.chooseUnitInEuro(euroPerUnit);
    enter();
}

void WorkingCurrency::askContinueInKuna() {
    const RenderOnReturn rendered{m_core};
    if (m_state.currency.converted()) {
        PositionedBoxes& boxes = m_core.boxes();
        const WindowGeometry& geometry = boxes.geometry();
        boxes.setPosition({geometry.windowLeft() + geometry.logoLeft(),
                           geometry.windowTop() + geometry.toolbarHeight()});
        const bool inKuna = m_core.show(continueInKunaMessage()) == 0;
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

// Every service starts in euro at the fixed rate, its bounds converted with it; a price
// put into kuna by a conversion goes back to the standard euro price. A currency chosen by
// its rate in euro takes the rate times the fixed rate and the euro price divided by its
// rate; a spatial plan, counted in accounting units, stays in euro.
void WorkingCurrency::enter(bool takeEuroPrice) {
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
void WorkingCurrency::startIn() {
    enter();
    m_state.currency.forgetChosenUnit();
}

void WorkingCurrency::leaveFixedEuroRate() {
    if (!m_state.currency.leaveFixedEuroRate(m_state.unitBased)) {
        return;
    }
    setHourPrice(m_state, m_state.standardHourPrice, QString::number(m_state.standardHourPrice));
}

} // namespace vesk
