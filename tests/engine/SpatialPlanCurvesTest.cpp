/*
 * Checks how evaluateUnitCurves turns a number of units and a map scale into norm hours, a service
 * title and messages, first directly and then through computeCalculation, which also prices the
 * result. Each test starts from plan(), where budgetValue carries the units. One table holds
 * accepted inputs with their worked hours, the other holds scales refused for their number of
 * units. The later tests cover a missing scale, the prices, a refusal after a good result, and
 * category limits. Hours and results set beforehand show whether a refused or empty run leaves
 * them alone.
 */
#include "engine/SpatialPlanCurves.h"

#include "StateFixtures.h"
#include "engine/ComputeDriver.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using testing_support::designState;

// Title before any computation; tests that expect no retitling compare against it.
const QString kSettlementTitle = QStringLiteral("URBANISTIČKI PLAN UREĐENJA NASELJA");

// A spatial plan as its menu entry leaves it, with the units typed and a scale chosen.
CalcState plan(const char* code, double units, int scale = 0) {
    // The five shares add up to 100, and the final 0 means no category, so a test that needs one
    // sets it itself.
    CalcState state = designState(code, {20, 10, 45, 15, 10}, units, 0);
    state.unitBased = true;
    state.mapScale = scale;
    // Replaces the fixture's limits of 1 and 2000000000. The units in this file run from 500 to
    // 50000, so they all lie within these narrower ones.
    state.pvLow = 500;
    state.pvHigh = 100000;
    state.title = kSettlementTitle;
    return state;
}

// Expected when a 1:2000 scale is accepted, as in settlement_2000; the accepted cases at 1000 and
// 5000 expect no message.
Message reminder() {
    return Message{QStringLiteral(" Umanjeni broj obračunskih jedinica"),
                   QStringLiteral("Jeste li umanjili broj obračunskih jedinica za 15 % ?\r\n"
                                  "Pregledajte pravilnik čl. 37 t. 2!"),
                   MessageIcon::Question,
                   {QStringLiteral("&U &redu")},
                   BoxAnchor::InputWidthMiddle,
                   false};
}

struct UnitCase {
    const char* name;
    const char* code;
    double units;
    // 0 stands for no scale chosen, which only the two urban plan codes, PPUPUN and PPUPUZ, object
    // to here.
    int scale;
    // Compared without tolerance although it is a double, so the computation has to deliver
    // exactly this whole number.
    double nsMin;
    int nsMax;
    const char* title; // the service title after the computation
    bool reminded;
};

class UnitCurvesTest : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitCurvesTest, GivesTheRegulationsNormHours) {
    const UnitCase& c = GetParam();
    CalcState state = plan(c.code, c.units, c.scale);
    // Neither factor enters a plan's curves.
    state.currency.countAtRate(7.5);
    // Were it applied, the 6101 hours of special_area would become about 8541 and the case would
    // fail.
    state.nsMultiplier = 1.4;
    std::vector<Message> messages;
    EXPECT_EQ(evaluateUnitCurves(state, messages), Outcome::Done);
    EXPECT_EQ(state.nsMin, c.nsMin);
    EXPECT_EQ(state.nsMax, c.nsMax);
    EXPECT_EQ(state.title, QString::fromUtf8(c.title));
    // Holds for the codes that take no scale as well, so an accepted run leaves no scale button
    // state behind from a refusal.
    EXPECT_EQ(state.scaleEnabled, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(state.mapScale, c.scale);
    if (c.reminded) {
        // Stops the test here on a wrong count, because the next line reads the first element.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], reminder());
    } else {
        EXPECT_TRUE(messages.empty());
    }
}

// Same text as kSettlementTitle, kept as UTF-8 because UnitCase stores plain char pointers; change
// both together.
constexpr const char* kUnchanged = "URBANISTIČKI PLAN UREĐENJA NASELJA";

// Codes sharing a curve appear in pairs with equal hours: PPPPO with PGUP, PPZ with PUVGGO, and
// PPUPUN with PPUPUZ, which differ only in title. The edge rows sit one unit from a refusal: 34999
// passes at 1:5000 while 35000 is refused, and 5000 passes at 1:2000 while 4999 is refused. 1:1000
// passes at both 4999 and 50000.
INSTANTIATE_TEST_SUITE_P(
    Worked, UnitCurvesTest,
    testing::Values(UnitCase{"special_area", "PPPPO", 20000, 0, 6101, 7321, kUnchanged, false},
                    UnitCase{"general_urban_as_special_area", "PGUP", 20000, 0, 6101, 7321,
                             kUnchanged, false},
                    UnitCase{"county", "PPZ", 1000, 0, 254, 306, kUnchanged, false},
                    UnitCase{"town_as_county", "PUVGGO", 1000, 0, 254, 306, kUnchanged, false},
                    UnitCase{"detailed", "PDPU", 2000, 0, 1251, 1503, kUnchanged, false},
                    UnitCase{"settlement_1000", "PPUPUN", 10000, 1000, 3972, 4772,
                             "URBANISTIČKI PLAN NASELJA M 1 : 1000", false},
                    UnitCase{"settlement_2000", "PPUPUN", 10000, 2000, 3376, 4056,
                             "URBANISTIČKI PLAN NASELJA M 1 : 2000", true},
                    UnitCase{"settlement_5000", "PPUPUN", 10000, 5000, 2213, 2656,
                             "URBANISTIČKI PLAN NASELJA M 1 : 5000", false},
                    UnitCase{"zone_1000", "PPUPUZ", 10000, 1000, 3972, 4772,
                             "UPU ZONA IZDVOJENIH NAMJENA I DIJELA NASELJA M 1 : 1000", false},
                    UnitCase{"zone_2000", "PPUPUZ", 10000, 2000, 3376, 4056,
                             "UPU ZONA IZDVOJENIH NAMJENA I DIJELA NASELJA M 1 : 2000", true},
                    UnitCase{"zone_5000", "PPUPUZ", 10000, 5000, 2213, 2656,
                             "UPU ZONA IZDVOJENIH NAMJENA I DIJELA NASELJA M 1 : 5000", false},
                    UnitCase{"just_below_5000_bound", "PPUPUN", 34999, 5000, 7263, 8713,
                             "URBANISTIČKI PLAN NASELJA M 1 : 5000", false},
                    UnitCase{"at_2000_bound", "PPUPUZ", 5000, 2000, 1727, 2074,
                             "UPU ZONA IZDVOJENIH NAMJENA I DIJELA NASELJA M 1 : 2000", true},
                    UnitCase{"few_units_at_1000", "PPUPUN", 4999, 1000, 2031, 2439,
                             "URBANISTIČKI PLAN NASELJA M 1 : 1000", false},
                    UnitCase{"many_units_at_1000", "PPUPUZ", 50000, 1000, 18848, 22650,
                             "UPU ZONA IZDVOJENIH NAMJENA I DIJELA NASELJA M 1 : 1000", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScaleRefusalCase {
    const char* name;
    double units;
    int scale;
    // In the order 1000, 2000, 5000. From 35000 units only 5000 is closed; below 5000 units both
    // 2000 and 5000 are.
    std::array<bool, 3> enabledAfter;
};

class ScaleRefusalTest : public testing::TestWithParam<ScaleRefusalCase> {};

TEST_P(ScaleRefusalTest, RefusesTheScaleAndKeepsTheResults) {
    const ScaleRefusalCase& c = GetParam();
    CalcState state = plan("PPUPUN", c.units, c.scale);
    // Arbitrary marks that no curve in the table yields, so any overwriting by the refused run
    // shows.
    state.nsMin = 11;
    state.nsMax = 12;
    std::vector<Message> messages;
    EXPECT_EQ(evaluateUnitCurves(state, messages), Outcome::FormulaRefused);
    EXPECT_TRUE(state.formulaRefused);
    // The refused choice is dropped, so the user has to pick one of the scales still enabled
    // before computing again.
    EXPECT_EQ(state.mapScale, 0);
    EXPECT_EQ(state.scaleEnabled, c.enabledAfter);
    EXPECT_EQ(state.nsMin, 11);
    EXPECT_EQ(state.nsMax, 12);
    EXPECT_EQ(state.title, kSettlementTitle);
    ASSERT_EQ(messages.size(), 1u); // no reminder for a refused 1:2000
    EXPECT_EQ(
        messages[0],
        (Message{QStringLiteral(" Ne može"),
                 QStringLiteral("Za ovaj broj o. j. to je neodgovarajući stupanj složenosti!\r"
                                "Odaberite jedan od slobodnih."),
                 MessageIcon::Error,
                 {QStringLiteral("&U &redu")},
                 BoxAnchor::InputWidthMiddle,
                 false}));
}

// 4999 units at 1:5000 are refused from the low side, 35000 from the high side. The enabled flags
// tell the two apart, since the message is the same.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ScaleRefusalTest,
    testing::Values(ScaleRefusalCase{"5000_at_bound", 35000, 5000, {true, true, false}},
                    ScaleRefusalCase{"5000_above_bound", 50000, 5000, {true, true, false}},
                    ScaleRefusalCase{"2000_below_bound", 4999, 2000, {true, false, false}},
                    ScaleRefusalCase{"5000_below_bound", 4999, 5000, {true, false, false}},
                    ScaleRefusalCase{"5000_few_units", 500, 5000, {true, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// Can share its suite name with the parameterized tests because those are registered under the
// Worked/ prefix.
TEST(UnitCurvesTest, AnUrbanPlanWithoutAScaleChangesNothing) {
    // 10000 units are accepted at all three scales, so only the missing scale can stop this run.
    CalcState state = plan("PPUPUZ", 10000, 0);
    state.nsMin = 11;
    std::vector<Message> messages;
    EXPECT_EQ(evaluateUnitCurves(state, messages), Outcome::Nothing);
    EXPECT_EQ(state.nsMin, 11);
    EXPECT_EQ(state.title, kSettlementTitle);
    EXPECT_TRUE(messages.empty());
}

TEST(UnitPathTest, PricesThePhasesAfterTheReminder) {
    CalcState state = plan("PPUPUN", 10000, 2000);
    const ComputeResult result = computeCalculation(state);
    EXPECT_EQ(result.outcome, Outcome::Done);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0], reminder());
    EXPECT_EQ(state.phases[2].amountMin.text(), QStringLiteral("151.920,00")); // 45 % of 3 376
    // At 100 an hour, 3376 hours give 337600 and 4056 hours give 405600.
    EXPECT_EQ(state.totalMin.text(), QStringLiteral("337.600,00"));
    EXPECT_EQ(state.totalMax.text(), QStringLiteral("405.600,00"));
    EXPECT_TRUE(state.pricePanelShown);
    EXPECT_EQ(state.title, QStringLiteral("URBANISTIČKI PLAN NASELJA M 1 : 2000"));
    EXPECT_EQ(stepPrompt(state.step), QStringLiteral("Unesite obr. jed. i kliknite 'C'"));
}

TEST(UnitPathTest, ARefusedScaleLeavesTheResultsOnDisplay) {
    CalcState state = plan("PPUPUZ", 10000, 5000);
    ASSERT_EQ(computeCalculation(state).outcome, Outcome::Done);
    // A copy of the good result, since the second run works on the same state object.
    const CalcState computed = state;
    // Moves the units onto the bound where 1:5000 is first refused; the scale from the first run
    // stays chosen.
    state.budgetValue = 35000;
    const ComputeResult result = computeCalculation(state);
    EXPECT_EQ(result.outcome, Outcome::FormulaRefused);
    // Called directly, evaluateUnitCurves leaves this flag raised. After computeCalculation it is
    // down again, so the refusal has to be read from the outcome.
    EXPECT_FALSE(state.formulaRefused);
    EXPECT_EQ(state.nsMin, computed.nsMin);
    EXPECT_EQ(state.totalMin.text(), computed.totalMin.text());
    EXPECT_EQ(state.phases[0].amountMax.text(), computed.phases[0].amountMax.text());
    EXPECT_EQ(state.title, computed.title);
    EXPECT_TRUE(state.pricePanelShown);
}

TEST(UnitPathTest, CategoryLimitsDoNotApplyToUnits) {
    CalcState state = plan("PDPU", 2000);
    // The 2000 units exceed this first limit of 1000, so applying it to units would disturb the
    // result.
    state.categoryLimit = {1000, 0, 0};
    state.category = Category::I;
    EXPECT_EQ(computeCalculation(state).outcome, Outcome::Done);
    // The same upper hours as the detailed row, which has neither a category nor a limit.
    EXPECT_EQ(state.nsMax, 1503);
}

} // namespace
} // namespace vesk
