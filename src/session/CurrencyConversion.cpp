// The conversions between kuna and euro of the calculation on display.
#include "CurrencyConversion.h"

#include "KunaRange.h"
#include "RenderOnReturn.h"
#include "engine/BoundConversion.h"
#include "engine/Repricing.h"
#include "engine/Rounding.h"

#include <utility>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// The range in the currency one kuna-unit of the rate buys; the bounds as stored when the
// service names no catalogue row.
ValueRange rangeIn(const CalcState& state, double rate) {
    if (state.unitBased) {
        return {static_cast<double>(state.pvLow), static_cast<double>(state.pvHigh)};
    }
    if (const auto range = kunaRange(state)) {
        return {range->low / rate, range->high / rate};
    }
    return {state.pvLow / rate, state.pvHigh / rate};
}

// The rate a conversion to euro takes, and as lblKurs shows it.
std::pair<double, QString> euroConversionRate(const CalcState& state,
                                              std::optional<double> lastEuroRate) {
    if (state.inEuro()) {
        return {kEuroRate, euroRateText()};
    }
    if (state.currency.kunaFactor() != 1.0) {
        const double factor = state.currency.kunaFactor();
        return {factor, formatNumber(factor, NumberPattern::General)};
    }
    if (lastEuroRate) {
        return {*lastEuroRate, formatNumber(*lastEuroRate, NumberPattern::General)};
    }
    return {kStandardEuroRate, formatNumber(kStandardEuroRate, NumberPattern::Cents)};
}

} // namespace

// A calculation still in kuna (kunaFactor 1) takes the rate of the last conversion, else
// 7.5. One computed at a chosen rate has its value in that currency already.
void CurrencyConversion::convertToEuro() {
    const RenderOnReturn rendered{m_core};
    CalcState& state = m_state;
    const Currency entry = state.currency.entry();
    const bool inUnits = entry == Currency::AccountingUnits;
    if ((entry != Currency::Kuna && !inUnits) ||
        (inUnits && state.currency.price() == Currency::Euro)) {
        return;
    }
    PositionedBoxes& boxes = m_core.boxes();
    if (state.chosenAmount.shown() == 0.0) {
        boxes.placeBelowButton(ToolbarButton::ToEuro);
        boxes.showNothingToConvert();
        return;
    }
    const bool inKuna = state.currency.kunaFactor() == 1.0;
    const auto [rate, rateText] = euroConversionRate(state, m_lastEuroRate);
    if (!state.unitBased && inKuna && state.budgetValue) {
        const double typed = *state.budgetValue;
        state.budgetValue = roundHalfEven(typed / rate);
        state.budgetBeforeConversion = typed;
        state.inputSelection.caretToEnd();
    }
    state.shownRange = rangeIn(state, rate);
    state.currency.convertTo(Currency::Euro, rate, rateText);
    m_lastEuroRate = rate;

    if (const std::optional<TypedPrice> setAside = state.currency.takeEuroPriceSetAside()) {
        setHourPrice(state, setAside->value, setAside->text);
    } else {
        setHourPrice(state, ShownNumber::of(
                                hourPriceInCurrency(state.hourPrice, state.currency.kunaFactor()),
                                NumberPattern::General));
    }
    m_core.showAll(vesk::repriceAll(state));
}

// Back in kuna every computation uses the factor 1; the rate stays remembered for the next
// conversion to euro.
void CurrencyConversion::convertToKuna() {
    const RenderOnReturn rendered{m_core};
    CalcState& state = m_state;
    // A calculation in euro in a chosen currency has no euro amounts to convert.
    if (state.currency.price() == Currency::Kuna || !state.inputShown ||
        state.currency.entry() == Currency::Kuna ||
        (state.inEuro() && state.currency.price() == Currency::ChosenUnit)) {
        return;
    }
    PositionedBoxes& boxes = m_core.boxes();
    if (state.chosenAmount.shown() == 0.0) {
        boxes.placeBelowButton(ToolbarButton::ToKuna);
        boxes.showNothingToConvert();
        return;
    }
    state.shownRange = rangeIn(state, 1.0);
    if (!state.unitBased && state.budgetValue) {
        // The value typed in kuna comes back as typed, not as its rounded euro times the rate.
        state.budgetValue = state.budgetBeforeConversion.value_or(
            roundHalfEven(*state.budgetValue * state.currency.kunaFactor()));
        state.budgetBeforeConversion.reset();
        state.inputSelection.caretToEnd();
    }
    if (state.currency.kunaFactor() != 1.0) {
        m_lastEuroRate = state.currency.kunaFactor();
    }
    state.currency.convertTo(Currency::Kuna, 1.0, u"1"_s);
    if (state.inEuro()) {
        // The euro price at the fixed rate, so that every amount is its euro amount in kuna;
        // the way back restores the euro price exactly.
        state.currency.setEuroPriceAside(TypedPrice{state.hourPrice, state.hourPriceText});
        setHourPrice(state,
                     ShownNumber::of(kunaPriceOfEuro(state.hourPrice), NumberPattern::General));
    } else {
        setHourPrice(state, state.standardHourPrice, QString::number(state.standardHourPrice));
    }
    m_core.showAll(vesk::repriceAll(state));
}

} // namespace vesk
