// The answers of the price and tax prompts, applied to the calculation.
#include "CalcSession.h"
#include "RenderOnReturn.h"
#include "engine/Repricing.h"
#include "engine/Rounding.h"

namespace vesk {

void CalcSession::takeStandardHourPrice(double kuna, const QString& typed) {
    const RenderOnReturn rendered{*this};
    m_state.standardHourPrice = static_cast<std::int16_t>(roundHalfEven(kuna));
    // A calculation in another currency takes the new kuna price at its rate, as a
    // conversion would.
    if (m_state.currency.kunaFactor() == 1.0) {
        setHourPrice(m_state, kuna, typed);
    } else {
        setHourPrice(m_state,
                     ShownNumber::of(hourPriceInCurrency(kuna, m_state.currency.kunaFactor()),
                                     NumberPattern::General));
    }
    repriceShownAmounts();
}

void CalcSession::takeStandardEuroHourPrice(const TypedPrice& price) {
    const RenderOnReturn rendered{*this};
    m_state.euroHourPrice = price;
    // A calculation converted to kuna or in a chosen unit keeps its price until it ends.
    if (m_state.currency.price() == Currency::Euro) {
        setHourPrice(m_state, price.value, price.text);
        repriceShownAmounts();
    }
}

void CalcSession::takeOneOffHourPrice(double price, const QString& typed) {
    const RenderOnReturn rendered{*this};
    setHourPrice(m_state, price, typed);
    repriceShownAmounts();
}

void CalcSession::takeVatRate(double percent) {
    const RenderOnReturn rendered{*this};
    m_state.vatRate = percent;
}

// The amounts on display again at the present price, so that the price shown is theirs.
void CalcSession::repriceShownAmounts() {
    if (m_state.totalMin.value) {
        showAll(repriceAll(m_state));
    }
}

} // namespace vesk
