#pragma once

#include "SessionCore.h"

#include <optional>

// Buttons 2 "kn u €" and 1 "€ u kn": the shown calculation converted, its amounts priced again;
// a calculation with no chosen amount says there is nothing to convert.
namespace vesk {

class CurrencyConversion {
public:
    explicit CurrencyConversion(SessionCore& core)
        : m_core(core)
        , m_state(core.state()) {}

    void convertToEuro();
    void convertToKuna();
    // The euro rate of the last conversion to euro, kept for the next one while the
    // calculation is in kuna; nothing before the first.
    std::optional<double> lastEuroRate() const { return m_lastEuroRate; }

private:
    SessionCore& m_core;
    CalcState& m_state;
    std::optional<double> m_lastEuroRate;
};

} // namespace vesk
