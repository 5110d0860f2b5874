#pragma once

#include "SessionCore.h"

#include <QString>

// The accepted answers of the price and tax prompts. A new price reprices the amounts on
// display; storing the setting is the caller's.
namespace vesk {

class PriceAnswers {
public:
    explicit PriceAnswers(SessionCore& core)
        : m_core(core)
        , m_state(core.state()) {}

    void takeStandardHourPrice(double kuna, const QString& typed); // in kuna, rounded to whole
    void takeStandardEuroHourPrice(const TypedPrice& price);       // in euro, to the cent
    void takeOneOffHourPrice(double price, const QString& typed);  // this calculation's only
    void takeVatRate(double percent);

private:
    void repriceShownAmounts();

    SessionCore& m_core;
    CalcState& m_state;
};

} // namespace vesk
