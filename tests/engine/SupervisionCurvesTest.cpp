/*
 * Checks the norm hours evaluateSupervisionCurves gives for a supervision kind, a value and a
 * category, then the prices and display state computeCalculation builds on them. The supervision()
 * helper supplies a state without service code or phases, and the tests alter it where they need
 * to. Inputs without a curve must report Nothing and leave earlier hours untouched. The path tests
 * also show that computing afresh discards a choice made before, and that choosing comes after
 * computing.
 */
#include "engine/SupervisionCurves.h"

#include "PricingOfCode.h"
#include "StateFixtures.h"
#include "engine/ComputeDriver.h"
#include "engine/PhaseBreakdown.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

// A supervision kind as the panel leaves it chosen: no service code, no phases.
CalcState supervision(const char* kind, double value, int category) {
    CalcState state;
    state.supervision = true;
    state.supervisionKind = QString::fromUtf8(kind);
    state.budgetValue = value;
    // 0 means no category, an input for which the tests below expect Nothing.
    state.category = Category::numbered(category);
    state.hourPrice = 100;
    state.pvLow = 1;
    state.pvHigh = 2000000000;
    return state;
}

struct SupervisionCase {
    const char* name;
    const char* kind;
    double value;
    int category;
    // Kuna per unit of the currency in use: 100000 at 7.5 is 750000 kuna, and its 117 to 148 hours
    // lie below the 149 to 187 for 1000000 kuna.
    double kunaFactor;
    // Must have no effect: buildings_III gives the same 149 and 187 with 1 and with 1.4.
    double multiplier;
    double nsMin;
    int nsMax;
};

class SupervisionCurvesTest : public testing::TestWithParam<SupervisionCase> {};

TEST_P(SupervisionCurvesTest, GivesTheRegulationsNormHours) {
    const SupervisionCase& c = GetParam();
    CalcState state = supervision(c.kind, c.value, c.category);
    state.currency.countAtRate(c.kunaFactor);
    state.nsMultiplier = c.multiplier;
    std::vector<Message> messages;
    EXPECT_EQ(evaluateSupervisionCurves(state, messages), Outcome::Done);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.nsMin, c.nsMin);
    EXPECT_EQ(state.nsMax, c.nsMax);
}

// The lower result can exceed the upper one, as 146 over 110 in hydraulic_I, and is expected in
// that order; sorting or clamping the pair would break the row.
INSTANTIATE_TEST_SUITE_P(
    Worked, SupervisionCurvesTest,
    testing::Values(
        SupervisionCase{"buildings_III", "zgrade", 1000000, 3, 1, 1, 149, 187},
        SupervisionCase{"buildings_III_ignores_deviation", "zgrade", 1000000, 3, 1, 1.4, 149, 187},
        SupervisionCase{"buildings_III_in_euro", "zgrade", 100000, 3, 7.5, 1, 117, 148},
        SupervisionCase{"buildings_V_last_exponent", "zgrade", 1000000, 5, 1, 1, 211, 230},
        SupervisionCase{"landscape_IV", "kraj", 1000000, 4, 1, 1, 245, 274},
        SupervisionCase{"landscape_V_own_lower_curve", "kraj", 1000000, 5, 1, 1, 247, 298},
        SupervisionCase{"hydraulic_I_lower_above_upper", "GNhidro", 1000000, 1, 1, 1, 146, 110},
        SupervisionCase{"bridges_I", "GNmost", 1000000, 1, 1, 1, 32, 155},
        SupervisionCase{"roads_I", "GNceste", 1000000, 1, 1, 1, 235, 253},
        SupervisionCase{"water_III", "Gvoda", 1000000, 3, 1, 1, 264, 335},
        SupervisionCase{"maritime_IV", "GNluke", 1000000, 4, 1, 1, 282, 330}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SupervisionCurvesTest, NothingToEvaluateChangesNothing) {
    struct Case {
        const char* kind;
        int category;
    };
    // Gvoda and GNluke stand one category past their worked rows, III and IV, so these pin where
    // their curves end.
    for (const Case& c : {Case{"zgrade", 0}, Case{"Gvoda", 4}, Case{"Sinst", 4}, Case{"GNluke", 5},
                          Case{"NEinst", 1}, Case{"", 1}}) {
        CalcState state = supervision(c.kind, 1000000, c.category);
        // Marks that must survive, showing that Nothing means no write to either bound.
        state.nsMin = 11;
        state.nsMax = 12;
        std::vector<Message> messages;
        // Prints the kind on failure, as the loop runs all cases in one test.
        EXPECT_EQ(evaluateSupervisionCurves(state, messages), Outcome::Nothing) << c.kind;
        EXPECT_EQ(state.nsMin, 11);
        EXPECT_EQ(state.nsMax, 12);
    }
}

TEST(SupervisionPathTest, ShowsBothPricesAsComputedAndNoChoice) {
    CalcState state = supervision("GNhidro", 1000000, 1);
    // A consistent earlier choice: 348 hours at 100 give 34800, which is 3.48 % of 1000000. All of
    // it is stale once the hours are computed anew.
    state.chosenAmount = ShownNumber::of(34800, NumberPattern::Cents);
    state.chosenNs = ShownNumber::of(348, NumberPattern::Grouped);
    state.feeRatioPercent = 3.48;
    state.feeRatioShown = true;
    const ComputeResult result = computeCalculation(state);
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_TRUE(result.messages.empty());
    // 146 and 110 hours at 100 each, so the inverted pair carries through to the prices unswapped.
    EXPECT_EQ(state.totalMin.text(), QStringLiteral("14.600,00"));
    EXPECT_EQ(state.totalMax.text(), QStringLiteral("11.000,00"));
    EXPECT_EQ(state.chosenNs.text(), QStringLiteral("0"));
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("0"));
    EXPECT_FALSE(state.feeRatioShown);
    EXPECT_TRUE(feeRatioText(state).isEmpty());
    EXPECT_TRUE(state.pricePanelShown);
    EXPECT_EQ(stepPrompt(state.step), QStringLiteral("Odaberite broj Ns (min - sred - max)"));

    // Takes the price of the lower curve, 14600, even though the other one, 11000, is the smaller
    // amount here.
    chooseLowest(state);
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("14.600,00"));
}

TEST(SupervisionPathTest, ElectricalWorksAreLeftToTheirFee) {
    CalcState state = supervision("zgrade", 500000, 0);
    state.serviceCode = QStringLiteral("NEinst");
    // Pricing is derived from the service code, so it has to be looked up again after the code is
    // set.
    state.pricing = testing_support::pricingOfCode(state.serviceCode);
    state.nsMin = 11;
    EXPECT_EQ(computeCalculation(state).outcome, Outcome::Nothing);
    EXPECT_EQ(state.nsMin, 11);
    EXPECT_FALSE(state.pricePanelShown);
}

TEST(SupervisionPathTest, WithoutACategoryKeepsTheResults) {
    CalcState state = supervision("zgrade", 1000000, 0);
    state.nsMin = 11;
    EXPECT_EQ(computeCalculation(state).outcome, Outcome::Nothing);
    // The total stays empty rather than becoming a zero price, and the panel stays hidden.
    EXPECT_FALSE(state.totalMin.value.has_value());
    EXPECT_FALSE(state.pricePanelShown);
}

} // namespace
} // namespace vesk
