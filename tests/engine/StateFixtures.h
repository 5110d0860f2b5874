#pragma once

#include "PricingOfCode.h"
#include "engine/CalcState.h"

#include <cstdint>
#include <initializer_list>

namespace vesk::testing_support {

// A design service as the catalogue would leave it selected, in kuna.
inline CalcState designState(const char* code, std::initializer_list<int> shares, double value,
                             int category, double hourPrice = 100.0) { // category 1..6, 0 none
    CalcState state;
    state.serviceCode = QString::fromUtf8(code);
    state.pricing = pricingOfCode(state.serviceCode);
    state.budgetValue = value;
    state.category = Category::numbered(category);
    state.hourPrice = hourPrice;
    state.pvLow = 1;
    state.pvHigh = 2000000000;
    state.phaseCount = static_cast<int>(shares.size());
    int i = 0;
    for (const int share : shares) {
        state.phases[static_cast<size_t>(i)].name = QStringLiteral("%1. faza").arg(i + 1);
        state.phases[static_cast<size_t>(i)].sharePercent = share;
        ++i;
    }
    return state;
}

// A service without phases (consulting, or a supervision), 1.000.000 kn at 100 kn an hour,
// with the norm hours its curve gave.
inline CalcState phaselessState(bool supervision, double nsMin, std::int32_t nsMax) {
    CalcState state;
    state.serviceCode = supervision ? QString() : QStringLiteral("KonzA");
    state.pricing = pricingOfCode(state.serviceCode);
    state.supervision = supervision;
    state.budgetValue = 1000000;
    state.hourPrice = 100;
    state.nsMin = nsMin;
    state.nsMax = nsMax;
    return state;
}

// Shares in percent, adding up to 100.
inline constexpr std::initializer_list<int> kBuildingShares{3, 7, 20, 3, 24, 3, 32, 8};

} // namespace vesk::testing_support
