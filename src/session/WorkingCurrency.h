#pragma once

#include "CurrencyConversion.h"
#include "SessionCore.h"

#include <QString>

// The currency a calculation starts in: the "Valuta" setting with the standard euro price, a
// rate chosen with "&Željena valuta", and the question whether to go on in kuna after a
// conversion. Every service choice enters it.
namespace vesk {

class WorkingCurrency {
public:
    WorkingCurrency(SessionCore& core, const CurrencyConversion& conversion)
        : m_core(core)
        , m_state(core.state())
        , m_conversion(conversion) {}

    // The setting and the standard euro price; a change applies from the next choice of a
    // service (at once while none is chosen).
    void use(Currency currency, const TypedPrice& euroHourPrice);
    // The answer of "&Željena valuta": kuna per unit of the currency the next calculation
    // counts in, as typed. The standard rate and the last conversion's name the euro, 1 the
    // kuna, any other a unit without a name ("v.j."). Value, price and amounts are in it.
    void chooseExchangeRate(double rate, const QString& typed);
    // The same answer in euro: euro per unit of the currency of the next calculation.
    void chooseUnitInEuro(double euroPerUnit);
    // The question whether to go on in kuna, asked only after a conversion.
    void askContinueInKuna();

    // For the service choices. A price put aside by a conversion, or any when takeEuroPrice,
    // gives way to the standard euro price.
    void enter(bool takeEuroPrice = false);
    // The working currency for the calculation the service starts, a chosen unit used up.
    void startIn();
    // Back to the kuna program once the working currency is kuna again.
    void leaveFixedEuroRate();

private:
    SessionCore& m_core;
    CalcState& m_state;
    const CurrencyConversion& m_conversion;
};

} // namespace vesk
