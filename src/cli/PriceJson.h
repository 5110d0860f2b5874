#pragma once

#include "Refusal.h"
#include "engine/CalcState.h"

#include <QJsonObject>

// The calculation as one JSON object: the values the state holds, null for an empty one.
namespace vesk::cli {

QJsonObject priceJson(const CalcState& state);

// {"error", "title", "message", "step"}, and "reason" where the refusal has one.
QJsonObject refusalJson(const Refusal& refusal);

// The tax and the total with tax on the chosen amount as the window shows it, each as the
// documents write it (two decimals).
double vatAmount(const CalcState& state);
double grandTotal(const CalcState& state);

// The chosen amount as a percentage of the budget value, as the window shows it; nothing
// while the window shows no ratio.
std::optional<double> feeRatioPercent(const CalcState& state);

// The code the service was chosen by: serviceCode, or the kind of supervised works.
QString serviceCodeOf(const CalcState& state);

} // namespace vesk::cli
