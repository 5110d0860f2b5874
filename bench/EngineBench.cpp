// One design price: the driver's checks, the curves, eight phases, the totals and the
// middle variant, as a category click and a click on the middle amount do; beside it the
// same arithmetic on bare numbers with the same rounding, the floor the engine is held to.
#include "engine/ComputeDriver.h"
#include "engine/PhaseBreakdown.h"
#include "engine/PowerCurve.h"
#include "engine/Rounding.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

constexpr std::array<int, 8> kShares{3, 7, 20, 3, 24, 3, 32, 8};
constexpr double kFirstValue = 150000;
constexpr double kLastValue = 20000000;
constexpr double kValueStep = 997;

double nextValue(double value) {
    return value < kLastValue ? value + kValueStep : kFirstValue;
}

vesk::CalcState buildingDesign() {
    vesk::CalcState state;
    state.serviceCode = QStringLiteral("Avisoko");
    state.hourPrice = 100;
    state.pvLow = 150000;
    state.pvHigh = 150000000;
    state.categoryLimit = {22000000, 37000000, 0};
    state.phaseCount = static_cast<int>(kShares.size());
    for (size_t i = 0; i < kShares.size(); ++i) {
        state.phases[i].sharePercent = kShares[i];
    }
    return state;
}

void designPrice(benchmark::State& bench) {
    vesk::CalcState state = buildingDesign();
    double value = kFirstValue;
    for (auto _ : bench) {
        state.budgetValue = value;
        state.category = vesk::Category::III;
        vesk::computeCalculation(state);
        vesk::chooseMiddle(state);
        benchmark::DoNotOptimize(state.chosenAmount.value);
        value = nextValue(value);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(designPrice);

// The numbers of one design price in category III without a state: norm hours, the
// phases' lowest and highest amounts and their totals, the middle variant and the fee ratio.
struct BareFigures {
    double totalMin = 0;
    double totalMax = 0;
    double chosenAmount = 0;
    double feeRatio = 0;
};

BareFigures bareDesignPrice(double value) {
    constexpr vesk::PowerCurve kLower{0.0029, 0.8371};
    constexpr vesk::PowerCurve kUpper{0.005, 0.8145};
    constexpr double kHourPrice = 100;
    BareFigures figures;
    const double nsMin = vesk::roundHalfEven(kLower.at(value));
    const auto nsMax = vesk::roundToInt32(kUpper.at(value));
    if (!nsMax) {
        return figures;
    }
    double sumMin = 0;
    double sumMax = 0;
    for (const int share : kShares) {
        sumMin += vesk::roundHalfEven(share * (kHourPrice * nsMin) / 100.0);
        sumMax += vesk::roundHalfEven(share * (kHourPrice * *nsMax) / 100.0);
    }
    figures.totalMin = vesk::roundHalfEven(sumMin);
    figures.totalMax = vesk::roundHalfEven(sumMax);
    const double middle = (nsMin + *nsMax) / 2.0;
    double hours = 0;
    double amount = 0;
    for (const int share : kShares) {
        const double ns = vesk::roundHalfEven(share * middle / 100.0);
        hours = vesk::roundHalfEven(hours + ns);
        amount = vesk::roundHalfEven(amount + ns * kHourPrice);
        if (!vesk::fitsInt32(hours) || !vesk::fitsInt32(amount)) {
            return figures;
        }
    }
    figures.chosenAmount = amount;
    figures.feeRatio = vesk::roundDecimal(amount * 100.0 / value, 2, vesk::HalfRule::AwayFromZero);
    return figures;
}

void bareArithmeticBaseline(benchmark::State& bench) {
    double value = kFirstValue;
    for (auto _ : bench) {
        BareFigures figures = bareDesignPrice(value);
        benchmark::DoNotOptimize(figures);
        value = nextValue(value);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(bareArithmeticBaseline);

} // namespace
