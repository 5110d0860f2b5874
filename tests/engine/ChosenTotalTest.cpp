// The chosen total against the lines above it, at prices with cents and after a new price.
#include "PricingOfCode.h"
#include "StateFixtures.h"
#include "engine/ComputeDriver.h"
#include "engine/PhaseBreakdown.h"
#include "engine/Repricing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using testing_support::designState;
using testing_support::kBuildingShares;

long long cents(const ShownNumber& amount) {
    return std::llround(amount.shown() * 100.0);
}

long long sumOfLines(const CalcState& state) {
    long long sum = 0;
    for (int i = 0; i < state.phaseCount; ++i) {
        sum += cents(state.phases[static_cast<size_t>(i)].amountChosen);
    }
    return sum;
}

ComputeResult choose(CalcState& state, PriceVariant variant) {
    state.selectedVariant = variant;
    return chooseVariantAgain(state);
}

CalcState building(double hourPrice, double nsMin, int nsMax) {
    CalcState state = designState("Avisoko", kBuildingShares, 1000000, 3, hourPrice);
    state.nsMin = nsMin;
    state.nsMax = nsMax;
    computePhaseAmounts(state);
    computeTotals(state);
    return state;
}

struct TotalCase {
    const char* name;
    double hourPrice;
    double nsMin;
    int nsMax;
    PriceVariant variant;
    const char* chosenAmount;
};

// The euro price 13,27 and a kuna price with cents; a whole kuna price keeps its figures.
const TotalCase kTotals[] = {
    {"euro middle", 13.27, 305, 385, PriceVariant::Middle, "4.564,88"},
    {"euro lowest", 13.27, 305, 385, PriceVariant::Lowest, "4.045,00"},
    {"euro highest", 13.27, 305, 385, PriceVariant::Highest, "5.109,00"},
    {"kuna cents middle", 87.35, 3712, 4215, PriceVariant::Middle, "346.168,05"},
    {"whole kuna middle", 100, 300, 400, PriceVariant::Middle, "34.800,00"},
};

TEST(ChosenTotalTest, IsTheSumOfThePhaseAmountsAsShown) {
    for (const TotalCase& c : kTotals) {
        SCOPED_TRACE(c.name);
        CalcState state = building(c.hourPrice, c.nsMin, c.nsMax);
        ASSERT_FALSE(choose(state, c.variant).refused());
        EXPECT_EQ(cents(state.chosenAmount), sumOfLines(state));
        EXPECT_EQ(state.chosenAmount.text(), QString::fromUtf8(c.chosenAmount));
    }
}

QStringList figures(const CalcState& state) {
    QStringList texts{state.chosenNs.text(), state.chosenAmount.text(), state.totalMin.text(),
                      state.totalMax.text()};
    for (int i = 0; i < state.phaseCount; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        texts << phase.ns.text() << phase.amountChosen.text() << phase.amountMin.text()
              << phase.amountMax.text();
    }
    return texts;
}

TEST(ChosenTotalTest, ANewPriceGivesWhatChoosingTheVariantAgainGives) {
    for (const PriceVariant variant :
         {PriceVariant::Lowest, PriceVariant::Middle, PriceVariant::Highest}) {
        for (const bool withExcludedPhase : {false, true}) {
            SCOPED_TRACE(static_cast<int>(variant) * 10 + int{withExcludedPhase});
            CalcState state = building(100, 333, 417);
            state.phases[2].enabled = !withExcludedPhase;
            ASSERT_FALSE(choose(state, variant).refused());
            state.hourPrice = 13.27; // as a conversion to euro leaves it
            ASSERT_FALSE(repriceAll(state).refused());
            const QStringList repriced = figures(state);
            EXPECT_EQ(cents(state.chosenAmount), sumOfLines(state));
            ASSERT_FALSE(choose(state, variant).refused());
            EXPECT_EQ(figures(state), repriced);
        }
    }
}

TEST(ChosenTotalTest, AServiceWithoutPhasesPricesTheNormHoursItShows) {
    for (const bool supervision : {false, true}) {
        for (const PriceVariant variant :
             {PriceVariant::Lowest, PriceVariant::Middle, PriceVariant::Highest}) {
            SCOPED_TRACE(int{supervision} * 10 + static_cast<int>(variant));
            CalcState state = testing_support::phaselessState(supervision, 377, 461);
            priceNormHourTotals(state, 1.0);
            state.pricePanelShown = true;
            ASSERT_FALSE(choose(state, variant).refused());
            state.hourPrice = 13.27;
            ASSERT_FALSE(repriceAll(state).refused());
            const QStringList repriced{state.chosenNs.text(), state.chosenAmount.text()};
            EXPECT_EQ(cents(state.chosenAmount),
                      std::llround(state.chosenNs.shown() * 1327.0)); // to the cent
            ASSERT_FALSE(choose(state, variant).refused());
            EXPECT_EQ((QStringList{state.chosenNs.text(), state.chosenAmount.text()}), repriced);
        }
    }
}

} // namespace
} // namespace vesk
