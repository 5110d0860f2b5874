// The norm-hour changes and the repricing on a calculation without a window.
#include "engine/NormHourChanges.h"

#include "PricingOfCode.h"
#include "StateFixtures.h"
#include "engine/Repricing.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace vesk {
namespace {

// Three phases priced at 100 a norm hour, the middle variant chosen.
CalcState threePhases() {
    // The category and the budget only set the scene. The range below is written over by hand, so
    // no curve is evaluated for it.
    CalcState state = testing_support::designState("Avisoko", {20, 30, 50}, 1e6, 3);
    state.nsMin = 90;
    state.nsMax = 112;
    // This only marks the choice and runs no calculation. A test that needs norm hours in the
    // phases has to spread them or set them itself.
    state.selectedVariant = PriceVariant::Middle;
    state.pricePanelShown = true;
    return state;
}

// Reads just the first phaseCount rows. An excluded phase still takes its place in the result as
// 0, so positions match the phase numbers.
std::vector<double> phaseNs(const CalcState& state) {
    std::vector<double> ns;
    for (int i = 0; i < state.phaseCount; ++i) {
        ns.push_back(state.phases[static_cast<size_t>(i)].ns.orZero());
    }
    return ns;
}

std::vector<double> phaseAmounts(const CalcState& state) {
    std::vector<double> amounts;
    for (int i = 0; i < state.phaseCount; ++i) {
        amounts.push_back(state.phases[static_cast<size_t>(i)].amountChosen.orZero());
    }
    return amounts;
}

TEST(NormHourChangesTest, SpreadSumAndPriceGoPhaseByPhaseAndLeaveExcludedPhasesOut) {
    struct Case {
        const char* name;
        bool secondIncluded;
        std::vector<double> ns;
        double chosenNs;
        double chosenAmount;
    };
    const Case cases[] = {
        {"all phases", true, {20, 30, 50}, 100, 10000},
        {"second excluded", false, {20, 0, 50}, 70, 7000},
    };
    for (const Case& c : cases) {
        CalcState state = threePhases();
        state.phases[1].enabled = c.secondIncluded;
        spreadNormHours(state, 101); // 20,2 30,3 50,5: the half goes to the even 50
        // The total is the sum of the rounded phases, so the 101 that were spread come back as
        // 100. The spread has to run first, since the sum reads what it left in the phases.
        sumPhaseNormHours(state);
        pricePhaseNormHours(state);
        EXPECT_EQ(phaseNs(state), c.ns) << c.name;
        EXPECT_EQ(state.chosenNs.value, c.chosenNs) << c.name;
        // The pattern is checked beside the value because it decides the text: norm hours show as
        // whole grouped numbers, amounts with two decimals.
        EXPECT_EQ(state.chosenNs.pattern, NumberPattern::Grouped) << c.name;
        EXPECT_EQ(state.chosenAmount.value, c.chosenAmount) << c.name;
        EXPECT_EQ(state.chosenAmount.pattern, NumberPattern::Cents) << c.name;
        EXPECT_TRUE(state.feeRatioShown) << c.name;
    }
}

TEST(NormHourChangesTest, RoundedPhasesCountTheGeneralFactorOnlyInTheTotal) {
    CalcState state = threePhases();
    state.adjustFactor = 1.1;
    // Naming std::pair once settles the element type, and the bare braces after it convert to that
    // type.
    for (const auto& [i, ns] : {std::pair{0, 20.4}, {1, 30.0}, {2, 50.6}}) {
        state.phases[static_cast<size_t>(i)].ns = ShownNumber::of(ns, NumberPattern::Tenths);
    }
    // Each phase is rounded to a whole and priced from that whole without the factor, 51 × 100 =
    // 5100. The factor enters only the norm hour total, 111,1 rounded to 111, so the chosen amount
    // of 10100 is not that total times the hour price.
    roundPhaseNormHours(state);
    EXPECT_EQ(phaseNs(state), (std::vector<double>{20, 30, 51}));
    EXPECT_EQ(phaseAmounts(state), (std::vector<double>{2000, 3000, 5100}));
    EXPECT_EQ(state.chosenNs.value, 111); // 22 + 33 + 56,1
    EXPECT_EQ(state.chosenAmount.value, 10100);
}

TEST(NormHourChangesTest, AGeneralChangeIsRefusedAboveHalfOrAtNoFactor) {
    struct Case {
        double rate;
        bool increase;
        std::optional<double> factor;
    };
    // The limit of 50 applies to the rate as given, not to its size: -60 as an increase passes and
    // yields 1 - 0,6 = 0,4. The rate of -150 is below the limit too, but would give the factor
    // -0,5 and is refused for that.
    const Case cases[] = {
        {8, false, 0.92},
        {5, true, 1.05},
        {50, false, 0.5},
        {50, true, 1.5},
        {50.5, false, std::nullopt},
        {100, true, std::nullopt},
        {-60, true, 0.4},
        {-150, true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(generalChangeFactor(c.rate, c.increase), c.factor)
            << c.rate << (c.increase ? " up" : " down");
    }
}

TEST(NormHourChangesTest, ConsultingTakesTheFactorOnTheRoundedMiddle) {
    CalcState state = threePhases();
    state.serviceCode = QStringLiteral("KonzA");
    // The pricing is a field of its own and does not follow the code, so it is set again after the
    // code changes.
    state.pricing = testing_support::pricingOfCode(state.serviceCode);
    state.phaseCount = 0;
    // The middle of 100 and 121 is 110,5, which goes to the even 110 before the factor is applied.
    // With the factor first, 110,5 × 0,92 = 101,66 would end at 102 instead of 101.
    state.nsMin = 100;
    state.nsMax = 121;
    state.adjustFactor = 0.92;
    const ComputeResult result = recomputeAdjusted(state);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_EQ(state.chosenNs.value, 101); // 110 × 0,92 = 101,2
    EXPECT_EQ(state.chosenAmount.value, 10100);
    EXPECT_EQ(state.chosenAmount.pattern, NumberPattern::GroupedCents);
}

TEST(NormHourChangesTest, DroppingAChangeShowsTheVariantAtFactorOne) {
    CalcState state = threePhases();
    state.adjustFactor = 0.9;
    state.adjustmentNoteShown = true;
    // Besides resetting the factor and the note, this fills the phases again from the selected
    // variant. At 0,9 the shares would have been about 18, 27 and 45.
    dropGeneralChange(state);
    EXPECT_EQ(state.adjustFactor, 1.0);
    EXPECT_FALSE(state.adjustmentNoteShown);
    EXPECT_EQ(phaseNs(state), (std::vector<double>{20, 30, 50})); // the middle, 101 Ns
}

TEST(NormHourChangesTest, NormHoursGivenToAPhaseAreItsOwnAndZeroExcludesIt) {
    CalcState state = threePhases();
    // Valid indexes are 0 to 2 here, so 3 is one past the end and the call reports that it did
    // nothing.
    EXPECT_EQ(setPhaseNormHours(state, 3, 10).outcome, Outcome::Nothing);
    setPhaseNormHours(state, 0, 25);
    EXPECT_EQ(state.phases[0].ns.value, 25);
    EXPECT_EQ(state.phases[0].amountChosen.value, 2500);
    setPhaseNormHours(state, 1, 0);
    EXPECT_FALSE(state.phases[1].enabled);
    EXPECT_EQ(state.phases[1].amountChosen.value, 0);
    // The total is compared with the rows themselves, so the check holds whatever the untouched
    // third phase carries.
    double sum = 0;
    for (const double amount : phaseAmounts(state)) {
        sum += amount;
    }
    EXPECT_EQ(state.chosenAmount.value, sum);
}

TEST(RepricingTest, PhasesArePricedFromTheirOwnNormHoursAndTotalsFromTheRange) {
    CalcState state = threePhases();
    spreadNormHours(state, 101);
    // Only the price changes after the spread. The phases keep 20, 30 and 50 norm hours, so the
    // chosen amount is 100 × 120 = 12000, not 101 × 120 = 12120.
    state.hourPrice = 120;
    EXPECT_TRUE(repriceAll(state).messages.empty());
    EXPECT_EQ(phaseAmounts(state), (std::vector<double>{2400, 3600, 6000}));
    EXPECT_EQ(state.chosenAmount.value, 12000);
    EXPECT_EQ(state.totalMin.value, 10800); // 90 Ns
    EXPECT_EQ(state.totalMax.value, 13440); // 112 Ns
}

TEST(RepricingTest, NothingChosenStaysAPlainZero) {
    CalcState state = threePhases();
    repricePhases(state);
    EXPECT_EQ(state.chosenAmount.value, 0);
    // The General pattern shows a zero as a bare 0, where Cents would show 0,00.
    EXPECT_EQ(state.chosenAmount.pattern, NumberPattern::General);
}

TEST(RepricingTest, SupervisionTotalsTakeTheGeneralFactorAndTheChoiceTakesItOnce) {
    CalcState state = threePhases();
    state.serviceCode.clear();
    state.supervision = true;
    state.phaseCount = 0;
    state.adjustFactor = 0.5;
    state.chosenNs = ShownNumber::of(50, NumberPattern::General); // already at the factor
    state.hourPrice = 10;
    repriceAll(state);
    // The ends of the range carry no factor yet, so it is applied here: 90 × 0,5 × 10 = 450 and
    // 112 × 0,5 × 10 = 560. The choice is simply 50 × 10 = 500; a second factor would bring it
    // down to 250.
    EXPECT_EQ(state.totalMin.value, 450);
    EXPECT_EQ(state.totalMax.value, 560);
    EXPECT_EQ(state.chosenAmount.value, 500);
}

} // namespace
} // namespace vesk
