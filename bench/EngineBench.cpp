// One design price: the driver's checks, the curves, eight phases, the totals
// and the middle variant, as a category click and a click on the middle amount do.
#include "engine/ComputeDriver.h"
#include "engine/PhaseBreakdown.h"

#include <benchmark/benchmark.h>

namespace {

vesk::CalcState buildingDesign() {
    vesk::CalcState state;
    state.serviceCode = QStringLiteral("Avisoko");
    state.hourPrice = 100;
    state.pvLow = 150000;
    state.pvHigh = 150000000;
    state.categoryLimit = {22000000, 37000000, 0};
    state.phaseCount = 8;
    const int shares[] = {3, 7, 20, 3, 24, 3, 32, 8};
    for (int i = 0; i < 8; ++i) {
        state.phases[static_cast<size_t>(i)].sharePercent = shares[i];
    }
    return state;
}

void designPrice(benchmark::State& bench) {
    vesk::CalcState state = buildingDesign();
    double value = 150000;
    for (auto _ : bench) {
        state.budgetValue = value;
        state.category = 3;
        vesk::computeCalculation(state);
        vesk::chooseMiddle(state);
        benchmark::DoNotOptimize(state.chosenAmount.value);
        value = value < 20000000 ? value + 997 : 150000;
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(designPrice);

} // namespace
