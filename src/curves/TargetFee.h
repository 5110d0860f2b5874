#pragma once

#include "engine/CalcState.h"

#include <QString>
#include <optional>

// Pricing back from a fee the user intends to offer (or the client's budget for it): what
// it means at the calculation's norm-hour price and chosen norm hours, where it stands
// between the regulation's lowest and highest amounts, and which of the existing commands
// makes it the calculation's price. Amounts are in the entry currency.
namespace vesk {

struct TargetFeeInput {
    double fee = 0.0;
    double hourPrice = 0.0;
    double chosenNs = 0.0; // 0 while no variant is chosen
    double chosenAmount = 0.0;
    double lowest = 0.0; // the two totals, in either order
    double highest = 0.0;
    double adjustFactor = 1.0;
    bool percentageFee = false;
};

TargetFeeInput targetFeeInput(const CalcState& state, double fee);

struct TargetFeeAnalysis {
    std::optional<double> normHours;         // fee / hourPrice; none for a fee or a zero price
    std::optional<double> hourPriceAtChosen; // fee / chosenNs; none without chosen norm hours
    double lowest = 0.0;                     // the smaller total
    double highest = 0.0;
    std::optional<double> percentOfLowest; // fee / lowest * 100
    std::optional<double> percentOfHighest;
    std::optional<double> position; // 0 at the lowest amount, 100 at the highest
    bool belowLowest = false;
    bool aboveHighest = false;
};

TargetFeeAnalysis analyseTargetFee(const TargetFeeInput& input);

enum class TargetRoute {
    None,
    GeneralDecrease, // toolbar button 8, with `answer` as the rate
    GeneralIncrease, // toolbar button 9
    OneOffHourPrice, // "CNs, jednokratna", with `answer` as the price
};

struct TargetPlan {
    TargetRoute route = TargetRoute::None;
    QString answer;               // what the command's box is answered with, as a user types it
    QString refusal;              // why nothing can be applied (route None)
    std::optional<double> amount; // the chosen amount the entry gives, where it was tried
};

// The general change takes a rate of at most 50 %; a percentage fee has no norm-hour price,
// so it is always reached through the general change.
TargetPlan planTargetFee(const TargetFeeInput& input, TargetRoute preferred);

// The largest rate the general decrease and increase accept, in percent.
inline constexpr double kLargestGeneralRate = 50.0;

} // namespace vesk
