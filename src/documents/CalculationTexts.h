#pragma once

#include "engine/CalcState.h"

#include <QString>

// The texts every kind of document (report, offer, print, PDF) writes about a calculation,
// made in one place so that they read alike wherever they stand.
namespace vesk {

// The tax rate in its plain form: 25, 12,5.
QString vatRateText(double vatRate);

// "PDV 25 %": the tax line's label.
QString vatLabel(double vatRate);

// "1.000.000 kn": the budget value (or accounting units) with its currency.
QString budgetValueText(const CalcState& state);

// "305 - 385": the lower and upper norm hours.
QString normHourRangeText(const CalcState& state);

// "To je 1,234 % od proračunske vrijednosti": the chosen amount's share of the budget value.
QString budgetShareText(double chosenAmount, double budget);

} // namespace vesk
