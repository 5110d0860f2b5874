/*
 * Checks the norm hours that evaluateCurves writes into a CalcState for design services, against
 * worked figures. A state is built for a service code, value and category, given a kuna factor and
 * a deviation multiplier, then evaluated, after which nsMin, nsMax, the outcome and the messages
 * are read back. The curve tables are also checked for their shape. A second parameterised suite
 * covers sewers, where small works rule out the high categories and the evaluation refuses instead
 * of computing.
 */
#include "engine/DesignCurves.h"

#include "StateFixtures.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using testing_support::designState;

// The value is in the currency of the calculation and kunaFactor turns it into kuna, so 1000000 /
// 7.5 at a factor of 7.5 must give the same 305 and 385 as 1000000 at 1. Category 0 means that
// none is chosen.
struct CurveCase {
    const char* name;
    const char* code;
    double value;
    int category;
    double kunaFactor;
    double multiplier;
    double nsMin;
    int nsMax;
};

class DesignCurvesTest : public testing::TestWithParam<CurveCase> {};

TEST_P(DesignCurvesTest, GivesTheRegulationsNormHours) {
    const CurveCase& c = GetParam();
    CalcState state = designState(c.code, {100}, c.value, c.category);
    state.currency.countAtRate(c.kunaFactor);
    state.nsMultiplier = c.multiplier;
    std::vector<Message> messages;
    EXPECT_EQ(evaluateCurves(state, messages), Outcome::Done);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.nsMin, c.nsMin);
    EXPECT_EQ(state.nsMax, c.nsMax);
}

// The multiplier acts before rounding: 305 × 1.4 is 427, yet 428 is expected, because the
// unrounded lower figure is a little above 305.35. GoogleTest puts the prefix Worked before the
// suite name, which keeps these cases apart from the plain tests that share the name.
INSTANTIATE_TEST_SUITE_P(
    Worked, DesignCurvesTest,
    testing::Values(
        CurveCase{"building_III", "Avisoko", 1000000, 3, 1, 1, 305, 385},
        CurveCase{"building_III_deviation", "Avisoko", 1000000, 3, 1, 1.4, 428, 540},
        CurveCase{"building_III_in_euro", "Avisoko", 1000000 / 7.5, 3, 7.5, 1, 305, 385},
        CurveCase{"consulting", "KonzA", 500000, 0, 1, 1, 21, 24},
        CurveCase{"consulting_ignores_deviation", "KonzA", 500000, 0, 1, 1.4, 21, 24},
        CurveCase{"geotechnical_I", "Gtlo", 3000000, 1, 1, 1, 50, 86},
        CurveCase{"geotechnical_ignores_deviation", "Gtlo", 3000000, 1, 1, 1.4, 50, 86},
        CurveCase{"water_III_upper_takes_deviation", "Gvoda", 1000000, 3, 1, 2, 978, 1240},
        CurveCase{"sewers_IV_above_bound", "GNkanal", 220001, 4, 1, 1, 151, 225},
        CurveCase{"sewers_ignores_deviation", "GNkanal", 220001, 4, 1, 1.4, 151, 225}),
    [](const auto& info) { return std::string(info.param.name); });

// The codes are compared with each other at a low, a middle and a high value, so changing the
// curves of one without the other fails here.
TEST(DesignCurvesTest, RailwaysAndRoadsShareOneTable) {
    for (const double value : {220000.0, 5000000.0, 370000000.0}) {
        for (int k = 1; k <= 5; ++k) {
            CalcState rail = designState("GNzelje", {100}, value, k);
            CalcState road = designState("GNceste", {100}, value, k);
            std::vector<Message> messages;
            evaluateCurves(rail, messages);
            evaluateCurves(road, messages);
            EXPECT_EQ(rail.nsMin, road.nsMin);
            EXPECT_EQ(rail.nsMax, road.nsMax);
        }
    }
}

TEST(DesignCurvesTest, EveryTableHasItsCurvesAndNoMore) {
    EXPECT_EQ(designCurveTables().size(), 19u);
    for (const CurveTable& table : designCurveTables()) {
        for (int i = 0; i < 6; ++i) {
            // Index 0 counts as used, so a table of n categories needs n + 1 curves: Gvoda with
            // three fills 0 to 3 and must leave 4 and 5 without a positive factor.
            const bool used = i <= table.categories;
            EXPECT_EQ(table.curves[static_cast<size_t>(i)].a > 0, used)
                << table.code.toString().toStdString() << " curve " << i;
        }
    }
}

TEST(DesignCurvesTest, NothingChangesWithoutARowOrACategory) {
    for (const auto& [code, category] :
         std::vector<std::pair<const char*, int>>{{"Einst", 1}, {"Avisoko", 0}, {"Gvoda", 4}}) {
        CalcState state = designState(code, {100}, 1000000, category);
        // 7 and 9 are markers that no curve wrote; they must survive while the outcome is still
        // Done.
        state.nsMin = 7;
        state.nsMax = 9;
        std::vector<Message> messages;
        EXPECT_EQ(evaluateCurves(state, messages), Outcome::Done);
        EXPECT_EQ(state.nsMin, 7);
        EXPECT_EQ(state.nsMax, 9);
    }
}

struct SewerCase {
    const char* name;
    double value;
    int category;
    bool refused;
    // Index 0 is category I, so index 3 is IV and index 4 is V.
    std::array<bool, 6> enabledAfter;
    BoxAnchor anchor;
};

class SewerBoundsTest : public testing::TestWithParam<SewerCase> {};

TEST_P(SewerBoundsTest, RulesOutHighCategoriesForSmallWorks) {
    const SewerCase& c = GetParam();
    CalcState state = designState("GNkanal", {100}, c.value, c.category);
    std::vector<Message> messages;
    const Outcome outcome = evaluateCurves(state, messages);
    EXPECT_EQ(outcome == Outcome::FormulaRefused, c.refused);
    EXPECT_EQ(state.formulaRefused, c.refused);
    EXPECT_EQ(state.categoryEnabled, c.enabledAfter);
    // A refusal also clears the chosen category, so the user has to pick one of those still
    // enabled.
    if (c.refused) {
        EXPECT_EQ(state.category, std::nullopt);
        EXPECT_EQ(state.nsMax, 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, QStringLiteral(" Ne može"));
        EXPECT_EQ(messages[0].text,
                  QStringLiteral("Za ovu p. v. to je neodgovarajući stupanj složenosti!\r"
                                 "Odaberite jedan od slobodnih."));
        EXPECT_EQ(messages[0].buttons, QStringList{QStringLiteral("&U &redu")});
        EXPECT_EQ(messages[0].anchor, c.anchor);
    } else {
        EXPECT_EQ(state.category, Category::numbered(c.category));
        EXPECT_GT(state.nsMax, 0);
    }
}

constexpr std::array<bool, 6> kAll{true, true, true, true, true, true};
constexpr std::array<bool, 6> kNoIVV{true, true, true, false, false, true};
constexpr std::array<bool, 6> kNoV{true, true, true, true, false, true};

// Both bounds belong to the refused side: 220000 refuses IV and 220001 accepts it. Category III at
// 220000 leaves all six enabled, because the flags change on a refusal and not merely because the
// work is small.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SewerBoundsTest,
    testing::Values(SewerCase{"IV_at_220000", 220000, 4, true, kNoIVV, BoxAnchor::InputWidthMiddle},
                    SewerCase{"V_at_220000", 220000, 5, true, kNoIVV, BoxAnchor::InputWidthMiddle},
                    SewerCase{"III_at_220000", 220000, 3, false, kAll, BoxAnchor::Unplaced},
                    SewerCase{"IV_at_220001", 220001, 4, false, kAll, BoxAnchor::Unplaced},
                    SewerCase{"V_at_220001", 220001, 5, true, kNoV, BoxAnchor::InputWidth15Middle},
                    SewerCase{"V_at_1500000", 1500000, 5, true, kNoV,
                              BoxAnchor::InputWidth15Middle},
                    SewerCase{"V_at_1500001", 1500001, 5, false, kAll, BoxAnchor::Unplaced}),
    [](const auto& info) { return std::string(info.param.name); });

// Taken as kuna without conversion, 30000 would fall under the 220000 bound and category IV would
// be refused.
TEST(DesignCurvesTest, SewerBoundsReadTheValueInKuna) {
    CalcState state = designState("GNkanal", {100}, 30000, 4); // 225 000 kn
    state.currency.countAtRate(7.5);
    std::vector<Message> messages;
    EXPECT_EQ(evaluateCurves(state, messages), Outcome::Done);
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace vesk
