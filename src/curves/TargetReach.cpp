/*
 * Finds the entry, a general rate or a one-off hour price, whose recomputed amount comes nearest a
 * target fee. Entries are counted in whole hundredths so that the search runs over integers; each
 * trial changes a fresh copy of the calculation and reads the chosen amount back. nearest() does
 * the halving for both routes and relies on amounts that never fall as the entry grows. When the
 * fee or the choice of norm hours is still missing, planTargetFee() answers instead.
 */
#include "TargetReach.h"

#include "CurvePrice.h"
#include "engine/NormHourChanges.h"
#include "engine/NumberFormat.h"
#include "engine/PhaseBreakdown.h"
#include "engine/Repricing.h"

#include <cmath>
#include <functional>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Entries are typed to the hundredth: a rate in percent, a price to the cent.
constexpr double kStep = 0.01;

using AmountAt = std::function<std::optional<double>(long long)>;

// The chosen amount after the general change by `steps` hundredths of a percent.
std::optional<double> amountAtRate(const CalcState& state, long long steps) {
    CalcState trial = state;
    // A general change already in force is taken out first, so the rate counts from the unadjusted
    // price and the result does not depend on earlier changes.
    if (trial.adjustFactor != 1.0) {
        dropGeneralChange(trial);
    }
    const double rate = static_cast<double>(steps) * kStep;
    // The factor takes the size and the direction separately: -370 steps become 3.7 % and a
    // decrease.
    const std::optional<double> factor = generalChangeFactor(std::abs(rate), rate > 0.0);
    if (!factor) {
        return std::nullopt;
    }
    trial.adjustFactor = *factor;
    if (recomputeAdjusted(trial).refused()) {
        return std::nullopt;
    }
    return trial.chosenAmount.shown();
}

// The chosen amount at a one-off price of `cents`.
std::optional<double> amountAtPrice(const CalcState& state, long long cents) {
    CalcState trial = state;
    trial.hourPrice = static_cast<double>(cents) * kStep;
    // Only a calculation that already has totals is repriced; otherwise the chosen amount is
    // returned as it stands.
    if (trial.totalMin.value && repriceAll(trial).refused()) {
        return std::nullopt;
    }
    return trial.chosenAmount.shown();
}

// Steps are hundredths of a percent or of the currency unit, depending on the route.
struct Reached {
    long long steps = 0;
    double amount = 0.0;
};

// The entry in [low, high] whose amount is nearest `fee` (the smaller entry of a tie), or
// nothing when the fee lies outside what the ends reach.
std::optional<Reached> nearest(const AmountAt& amountAt, long long low, long long high, double fee,
                               Reached& closestEnd) {
    // Trying both ends first settles whether the fee can be reached at all, and gives the halving
    // its starting bounds.
    const std::optional<double> atLow = amountAt(low);
    const std::optional<double> atHigh = amountAt(high);
    if (!atLow || !atHigh) {
        return std::nullopt;
    }
    if (fee < *atLow || fee > *atHigh) {
        closestEnd = fee < *atLow ? Reached{low, *atLow} : Reached{high, *atHigh};
        return std::nullopt;
    }
    // The first entry whose amount is at least the fee, and the one before it.
    Reached below{low, *atLow};
    Reached above{high, *atHigh};
    // Throughout, above holds an amount of at least the fee, and below a smaller one unless it is
    // still the low end. The gap halves each time, so the 10000 steps of the general change take
    // at most 14 rounds.
    while (above.steps - below.steps > 1) {
        // Adding half the gap also suits negative bounds: from -5000 to 5000 the first middle is
        // 0.
        const long long middle = below.steps + (above.steps - below.steps) / 2;
        const std::optional<double> amount = amountAt(middle);
        if (!amount) {
            return std::nullopt;
        }
        (*amount >= fee ? above : below) = Reached{middle, *amount};
    }
    // Only when the fee equals the amount at the low end, which is then an exact hit.
    if (below.amount >= fee) {
        return below;
    }
    // With 998 below and 1001 above, a fee of 1000 takes the upper entry.
    return fee - below.amount <= above.amount - fee ? below : above;
}

// The sign is dropped because the route names the direction: -601 steps are typed as 6.01.
QString typed(long long steps) {
    return formatNumber(static_cast<double>(std::llabs(steps)) * kStep, NumberPattern::General);
}

QString amountText(double amount, const CalcState& state) {
    return formatNumber(amount, NumberPattern::GroupedCents) + u' ' + amountCurrency(state);
}

TargetPlan byGeneralChange(const CalcState& state, double fee) {
    // 50 % in steps of 0.01 makes 5000, searched on both sides of zero.
    constexpr auto kWidest = static_cast<long long>(kLargestGeneralRate / kStep);
    Reached end;
    const std::optional<Reached> reached =
        nearest([&state](long long steps) { return amountAtRate(state, steps); }, -kWidest, kWidest,
                fee, end);
    if (!reached) {
        return TargetPlan{TargetRoute::None,
                          {},
                          u"Ciljana cijena nije dostižna općim umanjenjem ili uvećanjem, koja "
                          u"dopuštaju najviše 50 %: najbliži iznos je "_s +
                              amountText(end.amount, state) + u'.',
                          std::nullopt};
    }
    // Zero steps with no change in force would alter nothing. With one in force zero is a real
    // answer, as it leads back to the unadjusted price, and it goes out as an increase of 0.
    if (reached->steps == 0 && state.adjustFactor == 1.0) {
        return TargetPlan{TargetRoute::None,
                          {},
                          u"Ciljana cijena je već najbliži iznos izračuna."_s,
                          std::nullopt};
    }
    return TargetPlan{reached->steps >= 0 ? TargetRoute::GeneralIncrease
                                          : TargetRoute::GeneralDecrease,
                      typed(reached->steps),
                      {},
                      reached->amount};
}

TargetPlan byOneOffPrice(const CalcState& state, double fee) {
    constexpr auto kDearest = static_cast<long long>(kHighestHourPrice / kStep);
    Reached end;
    // The range starts at one cent, so a price of zero is never tried.
    const std::optional<Reached> reached = nearest(
        [&state](long long cents) { return amountAtPrice(state, cents); }, 1, kDearest, fee, end);
    if (!reached) {
        return TargetPlan{TargetRoute::None,
                          {},
                          u"Ciljana cijena nije dostižna jednokratnom cijenom norma sata, koja "
                          u"može biti od 0,01 do "_s +
                              formatNumber(kHighestHourPrice, NumberPattern::Grouped) +
                              u": najbliži iznos je "_s + amountText(end.amount, state) + u'.',
                          std::nullopt};
    }
    return TargetPlan{TargetRoute::OneOffHourPrice, typed(reached->steps), {}, reached->amount};
}

} // namespace

TargetPlan reachTargetFee(const CalcState& state, double fee, TargetRoute preferred) {
    const TargetFeeInput input = targetFeeInput(state, fee);
    // No fee or nothing chosen yet: the estimate says what is missing.
    if (!(fee > 0.0) || input.chosenAmount <= 0.0 ||
        (!input.percentageFee && input.chosenNs <= 0.0)) {
        return planTargetFee(input, preferred);
    }
    // A percentage fee has no hour price to change, so it takes the general change whatever route
    // was preferred.
    return preferred == TargetRoute::OneOffHourPrice && !input.percentageFee
               ? byOneOffPrice(state, fee)
               : byGeneralChange(state, fee);
}

} // namespace vesk
