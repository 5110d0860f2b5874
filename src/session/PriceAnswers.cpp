#include "PriceAnswers.h"

#include "RenderOnReturn.h"
#include "engine/Repricing.h"
#include "engine/Rounding.h"

namespace vesk {

void PriceAnswers::takeStandardHourPrice(double kuna, const QString& typed) {
    const RenderOnReturn rendered{m_core};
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

void PriceAnswers::takeStandardEuroHourPrice(const TypedPrice& price) {
    const RenderOnReturn rendered{m_core};
    m_state.euroHourPrice = price;
    // A calculation converted to kuna or in a chosen unit keeps its price until it ends.
    if (m_state.currency.price() == Currency::Euro) {
        setHourPrice(m_state, price.value, price.text);
        repriceShownAmounts();
    }
}

void PriceAnswers::takeOneOffHourPrice(double price, const QString& typed) {
    const RenderOnReturn rendered{m_core};
    setHourPrice(m_state, price, typed);
    repriceShownAmounts();
}

void PriceAnswers::takeVatRate(double percent) {
    const RenderOnReturn rendered{m_core};
    m_state.vatRate = percent;
}

// The amounts on display again at the present price, so that the price shown is theirs.
void PriceAnswers::repriceShownAmounts() {
    if (m_state.totalMin.value) {
        m_core.showAll(repriceAll(m_state));
    }
}

} // namespace vesk
