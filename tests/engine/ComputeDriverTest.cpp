#include "engine/ComputeDriver.h"

#include "PricingOfCode.h"
#include "StateFixtures.h"
#include "engine/PhaseBreakdown.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using testing_support::designState;
using testing_support::kBuildingShares;

// "Projekti zgrada" in kuna: 150 000 to 150 000 000, limits 22 and 37 million.
CalcState building(double value, int category) {
    CalcState state = designState("Avisoko", kBuildingShares, value, category);
    state.pvLow = 150000;
    state.pvHigh = 150000000;
    state.categoryLimit = {22000000, 37000000, 0};
    return state;
}

TEST(ComputeDriverTest, ComputesABuildingDesign) {
    CalcState state = building(1000000, 3);
    const ComputeResult result = computeCalculation(state);
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_EQ(state.nsMin, 305);
    EXPECT_EQ(state.nsMax, 385);
    EXPECT_EQ(state.totalMin.text(), QStringLiteral("30.500,00"));
    EXPECT_EQ(state.totalMax.text(), QStringLiteral("38.500,00"));
    EXPECT_EQ(stepPrompt(state.step), QStringLiteral("Odaberite broj Ns (min - sred - max)"));
}

struct RangeCase {
    const char* name;
    double value;
    bool unitBased;
    Outcome outcome;
};

class RangeCheckTest : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeCheckTest, BothBoundsAreValid) {
    const RangeCase& c = GetParam();
    CalcState state = building(c.value, 1);
    state.categoryLimit = {0, 0, 0};
    state.unitBased = c.unitBased;
    state.nsMin = 11;
    const ComputeResult result = computeCalculation(state);
    EXPECT_EQ(result.outcome, c.outcome);
    if (c.outcome == Outcome::OutOfRange) {
        ASSERT_EQ(result.messages.size(), 1u);
        const Message& box = result.messages[0];
        EXPECT_EQ(box.title, QStringLiteral(" Unos izvan granice"));
        EXPECT_TRUE(box.text.startsWith(c.unitBased
                                            ? QStringLiteral("Uneseni broj obračunskih jedinica")
                                            : QStringLiteral("Uneseni proračunski troškovi")));
        EXPECT_EQ(box.text.count(QStringLiteral("\r\n")), 2);
        EXPECT_EQ(box.anchor, BoxAnchor::InputFrame);
        EXPECT_TRUE(box.focusInput);
        EXPECT_EQ(state.nsMin, 11);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, RangeCheckTest,
    testing::Values(RangeCase{"at_low", 150000, false, Outcome::Done},
                    RangeCase{"at_high", 150000000, false, Outcome::Done},
                    RangeCase{"below_low", 149999, false, Outcome::OutOfRange},
                    RangeCase{"above_high", 150000001, false, Outcome::OutOfRange},
                    RangeCase{"below_low_in_units", 149999, true, Outcome::OutOfRange}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    std::array<std::int32_t, 3> limits;
    double value;
    int category;
    bool refused;
    int categoryAfter;
    std::array<bool, 6> enabledAfter;
};

class CategoryLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(CategoryLimitTest, RefusesTheLowCategoriesForLargeWorks) {
    const LimitCase& c = GetParam();
    CalcState state = building(c.value, c.category);
    state.pvHigh = 370000000;
    state.categoryLimit = c.limits;
    const ComputeResult result = computeCalculation(state);
    EXPECT_EQ(result.outcome == Outcome::CategoryRefused, c.refused);
    EXPECT_EQ(state.category, Category::numbered(c.categoryAfter));
    EXPECT_EQ(state.categoryEnabled, c.enabledAfter);
    if (c.refused) {
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(result.messages[0].title, QStringLiteral(" Unos izvan granica"));
        EXPECT_EQ(
            result.messages[0].text,
            QStringLiteral("Uneseni proračunski troškovi prelaze gornju granicu\r\n"
                           "kategorije složenosti Pravilnika o standardu usluga. (tipka F1)"));
        EXPECT_EQ(result.messages[0].anchor, BoxAnchor::WindowRightMiddle);
        EXPECT_TRUE(state.totalMin.isEmptyOrZero());
    }
}

constexpr std::array<std::int32_t, 3> kBuildingLimits{22000000, 37000000, 0};
constexpr std::array<std::int32_t, 3> kTunnelLimits{22000000, 37000000, 150000000};
constexpr std::array<std::int32_t, 3> kSewerLimits{37000000, 0, 0};
constexpr std::array<std::int32_t, 3> kNoLimits{0, 0, 0};
constexpr std::array<bool, 6> kAll{true, true, true, true, true, true};
constexpr std::array<bool, 6> kNoI{false, true, true, true, true, true};
constexpr std::array<bool, 6> kNoII{false, false, true, true, true, true};
constexpr std::array<bool, 6> kNoIII{false, false, false, true, true, true};

INSTANTIATE_TEST_SUITE_P(
    Checks, CategoryLimitTest,
    testing::Values(
        LimitCase{"I_at_first_limit", kBuildingLimits, 22000000, 1, true, 0, kNoI},
        LimitCase{"I_below_first_limit", kBuildingLimits, 21999999, 1, false, 1, kAll},
        LimitCase{"II_at_first_limit", kBuildingLimits, 22000000, 2, false, 2, kAll},
        LimitCase{"II_at_second_limit", kBuildingLimits, 37000000, 2, true, 2, kNoII},
        LimitCase{"I_above_second_limit", kBuildingLimits, 37000001, 1, true, 1, kNoII},
        LimitCase{"III_at_third_limit", kTunnelLimits, 150000000, 3, true, 3, kNoIII},
        LimitCase{"IV_at_third_limit", kTunnelLimits, 150000000, 4, false, 4, kAll},
        LimitCase{"sewer_I_at_only_limit", kSewerLimits, 37000000, 1, true, 0, kNoI},
        LimitCase{"sewer_I_above_only_limit", kSewerLimits, 100000000, 1, true, 0, kNoI},
        LimitCase{"sewer_II_above_only_limit", kSewerLimits, 100000000, 2, false, 2, kAll},
        LimitCase{"no_limits", kNoLimits, 300000000, 1, false, 1, kAll}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeDriverTest, PercentageServicesPassTheChecksAndStop) {
    for (const char* code : {"NEinst", "KonzE"}) {
        CalcState state = designState(code, {}, 500000, 0);
        state.pvLow = 40700;
        state.pvHigh = 370000000;
        const CalcState before = state;
        const ComputeResult result = computeCalculation(state);
        EXPECT_EQ(result.outcome, Outcome::Nothing) << code;
        EXPECT_EQ(stepPrompt(state.step), stepPrompt(before.step));
        EXPECT_FALSE(state.pricePanelShown);
    }
}

TEST(ComputeDriverTest, ConsultingPricesTheNormHoursWithTheAdjustment) {
    CalcState state = designState("KonzA", {}, 500000, 0);
    state.pvLow = 150000;
    state.pvHigh = 370000000;
    state.adjustFactor = 1.1;
    const ComputeResult result = computeCalculation(state);
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(state.nsMin, 21);
    EXPECT_EQ(state.nsMax, 24);
    EXPECT_EQ(state.totalMin.text(), QStringLiteral("2.310,00"));
    EXPECT_EQ(state.totalMax.text(), QStringLiteral("2.640,00"));
    EXPECT_TRUE(state.pricePanelShown);
    EXPECT_EQ(stepPrompt(state.step), QStringLiteral("Odaberite broj Ns (min - sred - max)"));
}

TEST(ComputeDriverTest, RecomputeStartsFromNoAdjustmentAndEveryPhase) {
    CalcState state = building(1000000, 3);
    computeCalculation(state);
    chooseMiddle(state);
    state.adjustFactor = 0.8;
    state.phases[2].enabled = false;
    recomputeDesign(state);
    EXPECT_EQ(state.adjustFactor, 1.0);
    EXPECT_TRUE(state.phases[2].enabled);
    EXPECT_EQ(state.phases[2].amountMin.text(), QStringLiteral("6.100,00"));
    EXPECT_EQ(state.totalMin.text(), QStringLiteral("30.500,00"));
    EXPECT_EQ(state.totalMax.text(), QStringLiteral("38.500,00"));
    for (int i = 0; i < state.phaseCount; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        EXPECT_EQ(phase.ns.text(), QStringLiteral("0")) << i;
        EXPECT_EQ(phase.amountChosen.text(), QStringLiteral("0")) << i;
    }
    EXPECT_EQ(state.selectedVariant, PriceVariant::None);
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("0"));
    EXPECT_FALSE(state.feeRatioShown);
}

TEST(ComputeDriverTest, ARefusalInsideTheCurvesLeavesEmptyResults) {
    CalcState state = designState("GNkanal", {2, 10, 20, 5, 35, 3, 15, 10}, 200000, 5);
    state.pvLow = 110000;
    state.pvHigh = 150000000;
    const ComputeResult result = computeCalculation(state);
    EXPECT_EQ(result.outcome, Outcome::FormulaRefused);
    EXPECT_FALSE(state.formulaRefused);
    EXPECT_FALSE(state.pricePanelShown);
    EXPECT_FALSE(state.totalMin.value.has_value());
}

TEST(ComputeDriverTest, ARefusalAfterAChoiceClearsThePhasesChoice) {
    CalcState state = designState("GNkanal", {2, 10, 20, 5, 35, 3, 15, 10}, 2000000, 5);
    state.pvLow = 110000;
    state.pvHigh = 150000000;
    ASSERT_EQ(computeCalculation(state).outcome, Outcome::Done);
    chooseMiddle(state);
    state.phases[1].enabled = false;
    state.budgetValue = 200000;
    state.category = Category::V;
    EXPECT_EQ(computeCalculation(state).outcome, Outcome::FormulaRefused);
    for (int i = 0; i < state.phaseCount; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        EXPECT_TRUE(phase.enabled) << i;
        EXPECT_EQ(phase.ns.text(), QStringLiteral("0")) << i;
        EXPECT_EQ(phase.amountChosen.text(), QStringLiteral("0")) << i;
        EXPECT_EQ(phase.amountMin.text(), QString()) << i;
    }
    EXPECT_EQ(state.chosenNs.text(), QStringLiteral("0"));
    EXPECT_EQ(state.selectedVariant, PriceVariant::None);
}

TEST(ComputeDriverTest, ClearResultsNamesTheNextStep) {
    struct Case {
        const char* code;
        bool unitBased;
        const char* hint;
    };
    for (const Case& c : {Case{"Avisoko", false, "Unesite PV pa stupanj složenosti"},
                          Case{"PDPU", true, "Unesite obr. jed. i kliknite 'C'"},
                          Case{"NEinst", false, "Unesite PV i kliknite 'C'"}}) {
        CalcState state = building(1000000, 3);
        state.serviceCode = QString::fromUtf8(c.code);
        state.pricing = testing_support::pricingOfCode(state.serviceCode);
        state.unitBased = c.unitBased;
        computeCalculation(state);
        clearResults(state);
        EXPECT_EQ(stepPrompt(state.step), QString::fromUtf8(c.hint));
        EXPECT_EQ(state.phases[0].amountMin.text(), QString());
        EXPECT_EQ(state.phases[0].ns.text(), QStringLiteral("0"));
        EXPECT_EQ(state.totalMax.text(), QString());
        EXPECT_FALSE(state.pricePanelShown);
        EXPECT_FALSE(state.phaseGridEnabled);
    }
}

} // namespace
} // namespace vesk
