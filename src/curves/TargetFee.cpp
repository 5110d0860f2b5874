/*
 * Works out what a target fee means for a calculation and which command would bring its price
 * there, by plain arithmetic without repricing. targetFeeInput() copies the needed figures out of
 * the state; analyseTargetFee() and planTargetFee() then work on that copy alone and do not depend
 * on each other. The plan's amount stays unset, because no entry is tried here.
 */
#include "TargetFee.h"

#include "engine/NumberFormat.h"
#include "engine/PhaseBreakdown.h"
#include "engine/Rounding.h"

#include <algorithm>
#include <cmath>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Rates and prices are typed with at most two decimals.
constexpr int kAnswerDecimals = 2;

// Absent rather than infinite when the divisor is zero; callers show nothing for an absent value.
std::optional<double> ratio(double part, double whole) {
    if (whole == 0.0) {
        return std::nullopt;
    }
    return part / whole;
}

std::optional<double> percent(double part, double whole) {
    const auto r = ratio(part, whole);
    return r ? std::optional(*r * 100.0) : std::nullopt;
}

QString typed(double value) {
    return formatNumber(roundHalfEven(value, kAnswerDecimals), NumberPattern::General);
}

TargetPlan refused(const QString& why) {
    return TargetPlan{TargetRoute::None, {}, why, std::nullopt};
}

// The general change starts again from the unadjusted price, then applies 1 ± rate.
TargetPlan generalChange(const TargetFeeInput& input) {
    // Dividing by the factor in force recovers the unadjusted price: 1100 at a factor of 1.1 gives
    // 1000, so a fee of 1200 needs 20 %, not 9.09 %. A factor of 0 yields 0 and is refused below.
    const double unadjusted =
        input.adjustFactor != 0.0 ? input.chosenAmount / input.adjustFactor : 0.0;
    if (unadjusted <= 0.0) {
        return refused(u"Nema odabrane cijene koju bi opće umanjenje ili uvećanje mijenjalo."_s);
    }
    // Rounded before the limit is checked, so 50.004 % counts as 50 % and is accepted.
    const double rate = roundHalfEven((input.fee / unadjusted - 1.0) * 100.0, kAnswerDecimals);
    if (std::abs(rate) > kLargestGeneralRate) {
        return refused(u"Ciljana cijena odstupa od odabrane više od 50 %, a opće umanjenje i "
                       u"uvećanje dopuštaju najviše 50 %."_s);
    }
    if (rate == 0.0) {
        return refused(u"Ciljana cijena je već cijena izračuna."_s);
    }
    // The route carries the direction, so the answer is the rate without its sign.
    return TargetPlan{rate > 0.0 ? TargetRoute::GeneralIncrease : TargetRoute::GeneralDecrease,
                      typed(std::abs(rate)),
                      {},
                      std::nullopt};
}

// Divides by chosenNs, which planTargetFee() has already found to be above 0. A fee of 5000 over
// 120 norm hours gives 41.67.
TargetPlan oneOffPrice(const TargetFeeInput& input) {
    const double price = roundHalfEven(input.fee / input.chosenNs, kAnswerDecimals);
    // A positive fee can still round to nothing: 1 over 300 norm hours is 0.00.
    if (price <= 0.0) {
        return refused(u"Cijena norma sata mora biti veća od 0."_s);
    }
    return TargetPlan{TargetRoute::OneOffHourPrice, typed(price), {}, std::nullopt};
}

} // namespace

TargetFeeInput targetFeeInput(const CalcState& state, double fee) {
    TargetFeeInput input;
    input.fee = fee;
    input.hourPrice = state.hourPrice;
    input.percentageFee = isPercentagePriced(state);
    // Forced to 0 for a percentage fee, so planTargetFee() must test percentageFee before it asks
    // for chosen norm hours.
    input.chosenNs = input.percentageFee ? 0.0 : state.chosenNs.orZero();
    input.chosenAmount = state.chosenAmount.orZero();
    input.lowest = state.totalMin.orZero();
    input.highest = state.totalMax.orZero();
    input.adjustFactor = state.adjustFactor;
    return input;
}

TargetFeeAnalysis analyseTargetFee(const TargetFeeInput& input) {
    TargetFeeAnalysis analysis;
    if (!input.percentageFee) {
        analysis.normHours = ratio(input.fee, input.hourPrice);
        analysis.hourPriceAtChosen = ratio(input.fee, input.chosenNs);
    }
    // Category I of "GNhidro" has its lower norm hours above the upper ones.
    analysis.lowest = std::min(input.lowest, input.highest);
    analysis.highest = std::max(input.lowest, input.highest);
    analysis.percentOfLowest = percent(input.fee, analysis.lowest);
    analysis.percentOfHighest = percent(input.fee, analysis.highest);
    // Not clamped: between 1000 and 1500, a fee of 1200 stands at 40, 900 at -20 and 1600 at 120.
    // Unset when both totals are equal.
    analysis.position = percent(input.fee - analysis.lowest, analysis.highest - analysis.lowest);
    analysis.belowLowest = input.fee < analysis.lowest;
    analysis.aboveHighest = input.fee > analysis.highest;
    return analysis;
}

TargetPlan planTargetFee(const TargetFeeInput& input, TargetRoute preferred) {
    if (input.fee <= 0.0) {
        return refused(u"Upišite ciljanu cijenu veću od 0."_s);
    }
    if (input.percentageFee) {
        return generalChange(input);
    }
    if (input.chosenNs <= 0.0) {
        return refused(u"Najprije odaberite broj Ns (min - sred - max)."_s);
    }
    if (preferred == TargetRoute::OneOffHourPrice) {
        return oneOffPrice(input);
    }
    return generalChange(input);
}

} // namespace vesk
