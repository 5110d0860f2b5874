/*
 * Prices three electrical services as a percentage of the budget value. The design percentage
 * follows a power law and its fee is spread over the phases, while consulting and supervision take
 * the rate of the one bracket that holds the value. Both paths store chosenAmount first, since
 * copyAmountToTotals and showFeeRatio read it. The design path works out all phase amounts in
 * local variables before it writes any state, so a refusal changes nothing.
 */
#include "ElectricalFees.h"

#include "BoundConversion.h"
#include "DriverMessages.h"
#include "FeeBrackets.h"
#include "PhaseBreakdown.h"
#include "PhaseFigures.h"
#include "Rounding.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

// Electrical design: p = c / (x / 370 000)^e percent, x the budget value in kuna.
struct DesignFeeRate {
    // The percentage at exactly 370 000 kn, where the quotient is 1 and the exponent has no
    // effect.
    double c;
    // How fast the percentage falls as the value grows; below the reference value it rises above
    // c.
    double e;
};

// clang-format off
constexpr std::array<DesignFeeRate, kCategoryCount> kDesignFeeRates{{
    //  c        e          category
    {7.64,   0.36},     // I
    {8.9,    0.282},    // II
    {9.71,   0.274},    // III
    {10.28,  0.274},    // IV
    {12.35,  0.274},    // V
    {15.435, 0.274},    // VI
}};
// clang-format on

constexpr double kDesignFeeReferenceKuna = 370000.0;

// The validity ranges in kuna that the fees show as the range (shownRange).
constexpr double kDesignLowKuna = 37000.0;
constexpr double kDesignHighKuna = 370000000.0;
// These bounds are only displayed: the fee functions here convert them for shownRange and test no
// budget value against them.
constexpr double kBracketFeeLowKuna = 40700.0;
constexpr double kBracketFeeHighKuna = 370000000.0;

void showFeeRatio(CalcState& state) {
    state.feeRatioPercent = state.chosenAmount.shown() * 100.0 / state.budget();
    state.feeRatioShown = true;
}

// The totals keep the fee without a general change, so at another factor they stay as they are.
// The exact comparison works because dropGeneralChange assigns the literal 1.0.
void copyAmountToTotals(CalcState& state) {
    if (state.adjustFactor == 1.0) {
        state.totalMin = state.chosenAmount;
        state.totalMax = state.chosenAmount;
    }
}

// The fee of the chosen category in the entry currency, before the phases.
std::optional<ShownNumber> designFee(const CalcState& state) {
    const std::optional<double> fee =
        electricalDesignFee(state.category, state.budget(), state.currency.rate(),
                            state.nsMultiplier, state.adjustFactor);
    if (!fee) {
        return std::nullopt;
    }
    return ShownNumber::of(*fee, NumberPattern::Cents);
}

Outcome computeBracketFee(CalcState& state, std::span<const FeeBracket> brackets) {
    state.chosenAmount = ShownNumber::of(
        bracketFee(brackets, state.budget(), state.currency.rate(), state.adjustFactor),
        NumberPattern::Cents);
    state.shownRange = ValueRange{kBracketFeeLowKuna / state.currency.kunaFactor(),
                                  kBracketFeeHighKuna / state.currency.kunaFactor()};
    copyAmountToTotals(state);
    showFeeRatio(state);
    return Outcome::Done;
}

} // namespace

std::optional<double> electricalDesignFee(std::optional<Category> category, double budget,
                                          double exchangeRate, double multiplier,
                                          double adjustFactor) {
    if (!category) {
        return std::nullopt;
    }
    const DesignFeeRate& rate = kDesignFeeRates[static_cast<size_t>(category->index())];
    const double x = exchangeRate * budget;
    const double percent = rate.c / std::pow(x / kDesignFeeReferenceKuna, rate.e);
    // The multiplier and adjustFactor scale the fee but not x, so they do not shift the
    // percentage. With both at 1, a budget of 50 000 at rate 7.4 is 370 000 kn; category IV takes
    // 10.28 percent, 38 036 kn, which divided back is 5 140.
    const double feeKuna =
        roundHalfEven(exchangeRate * (budget * multiplier) * adjustFactor * percent / 100.0);
    return feeKuna / exchangeRate;
}

// The budget value in kuna as it reads in decimal: 5 809 000 at the rate 0.7 is
// 4 066 300 kn and meets that bound, although the binary product falls a hair short.
double bracketFee(std::span<const FeeBracket> brackets, double budget, double exchangeRate,
                  double adjustFactor) {
    constexpr int kKunaDecimals = 6;
    const double kuna = roundHalfEven(budget * exchangeRate, kKunaDecimals);
    // The bracket is picked from the unadjusted value, so a general change cannot move the fee
    // into another bracket.
    const FeeBracket& bracket = bracketOf(brackets, kuna);
    return roundHalfEven(budget * adjustFactor * bracket.ratePercent / 100.0);
}

ComputeResult computeElectricalDesignFee(CalcState& state) {
    const std::optional<ShownNumber> fee = designFee(state);
    // Without a category this spreads whatever chosenAmount holds, such as the sum an earlier run
    // stored.
    const double spread = fee ? fee->shown() : state.chosenAmount.shown();
    std::array<double, kMaxPhases> amounts{};
    std::int32_t sum = 0;
    for (int i = 0; i < state.phaseCount; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        // Each phase is rounded before it is added, so the total agrees with the rows. Three
        // shares of 33.4 become 33 each and sum to 99, not 100.
        const double amount = roundHalfEven(phaseShare(phase.sharePercent, phase.enabled, spread));
        // The addition is done in double, so a sum beyond 32 bits is reported by the conversion
        // and no integer overflows.
        const auto next = roundToInt32(static_cast<double>(sum) + amount);
        if (!next) {
            return {Outcome::TooLarge, {tooLargeMessage()}};
        }
        amounts[static_cast<size_t>(i)] = amount;
        sum = *next;
    }
    if (fee) {
        state.pricePanelShown = true;
    }
    // Design has a single price, so the lowest, highest and chosen amounts of a phase are the
    // same.
    for (int i = 0; i < state.phaseCount; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        phase.amountMin = ShownNumber::of(amounts[static_cast<size_t>(i)], NumberPattern::Cents);
        phase.amountMax = phase.amountMin;
        phase.amountChosen = phase.amountMin;
    }
    state.chosenAmount = ShownNumber::of(sum, NumberPattern::Cents);
    state.shownRange =
        ValueRange{kDesignLowKuna / state.currency.rate(), kDesignHighKuna / state.currency.rate()};
    copyAmountToTotals(state);
    showFeeRatio(state);
    state.phaseGridEnabled = true;
    state.step = Step::Done;
    return {};
}

Outcome computeElectricalConsultingFee(CalcState& state) {
    return computeBracketFee(state, electricalConsultingBrackets());
}

Outcome computeElectricalSupervisionFee(CalcState& state) {
    return computeBracketFee(state, electricalSupervisionBrackets());
}

} // namespace vesk
