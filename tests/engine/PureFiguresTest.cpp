// The engine's pure layer: numbers in, numbers out, no state.
#include "StateFixtures.h"
#include "engine/DesignCurves.h"
#include "engine/ElectricalFees.h"
#include "engine/FeeBrackets.h"
#include "engine/NormHours.h"
#include "engine/PhaseFigures.h"
#include "engine/Repricing.h"
#include "engine/SupervisionCurves.h"
#include "engine/Tax.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace vesk {
namespace {

// ns holds the norm hours of the whole service; share is the percentage of them that falls to the
// phase.
struct PhaseAmountCase {
    const char* name;
    int share;
    bool enabled;
    double hourPrice;
    double ns;
    double amount;
};

TEST(PhaseFiguresTest, APhaseAmountIsItsShareOfThePricedNormHoursRoundedHalfToEven) {
    // The halves are 3 % of 50 = 1.5, which goes up to 2, and 5 % of 50 = 2.5, which goes down to
    // 2. Rounding away from zero would give 3 for the second. The last case shows that an excluded
    // phase costs 0 whatever its share.
    const PhaseAmountCase cases[] = {
        {"whole", 20, true, 100, 145, 2900},        {"half up to even", 3, true, 50, 1, 2},
        {"half down to even", 5, true, 10, 5, 2},   {"cents dropped", 7, true, 13.33, 100, 93},
        {"excluded phase", 20, false, 100, 145, 0},
    };
    for (const PhaseAmountCase& c : cases) {
        EXPECT_EQ(phaseAmount(c.share, c.enabled, c.hourPrice, c.ns), c.amount) << c.name;
    }
    // phaseShare does not round, so callers that need whole amounts must round its result
    // themselves.
    EXPECT_EQ(phaseShare(24, true, 1001), 240.24);
    EXPECT_EQ(phaseShare(24, false, 1001), 0.0);
    EXPECT_EQ(phasePrice(13.33, 3, false), 0.0);
}

// The product is rounded once, after the optional third factor: 100 × 145 × 0.92 = 13340. The
// middle of 10 and 11 goes down to 10, but that of 11 and 12 goes up to 12, because the even
// neighbour wins.
TEST(PhaseFiguresTest, PricedAndMiddleNormHoursRoundHalvesToEven) {
    EXPECT_EQ(pricedNormHours(0.5, 5), 2);
    EXPECT_EQ(pricedNormHours(3, 0.5), 2);
    EXPECT_EQ(pricedNormHours(100, 145, 0.92), 13340);
    EXPECT_EQ(middleNormHours(10, 11), 10);
    EXPECT_EQ(middleNormHours(11, 12), 12);
    EXPECT_EQ(middleNormHours(100, 201), 150);
}

// The price is divided by the rate and rounded to two decimals: 100 / 7.5 gives 13.33. Amounts
// computed from it carry that rounding, so 100 hours cost 1333 and not 1333.33.
TEST(PhaseFiguresTest, AnHourPriceInAnotherCurrencyIsKeptToTheCent) {
    EXPECT_EQ(hourPriceInCurrency(100, 7.5), 13.33);
    EXPECT_EQ(hourPriceInCurrency(100, 7.5345), 13.27);
    EXPECT_EQ(hourPriceInCurrency(1, 8), 0.12); // 0,125 is a true half
    EXPECT_EQ(hourPriceInCurrency(120, 1), 120);
}

struct TaxCase {
    double net;
    double rate;
    double vat;
    double gross;
};

// The products in this order are what the documents print: 150 at 13 % is 169,4999…, not 169,5.
TEST(TaxTest, TheTaxAndTheGrossAmountKeepTheirOrderOfOperations) {
    const TaxCase cases[] = {
        {1000, 25, 250, 1250},
        {28267, 5, 1413.35, 29680.350000000002},
        {150, 13, 19.5, 169.49999999999997},
        {7, 13, 0.91, 7.909999999999999},
        {0, 25, 0, 0},
    };
    for (const TaxCase& c : cases) {
        const TaxedAmount taxed = taxOn(c.net, c.rate);
        // Exact comparison is needed here. 169.49999999999997 and 169.5 are neighbouring doubles,
        // and the tolerance of EXPECT_DOUBLE_EQ would let a changed order of operations pass.
        EXPECT_EQ(taxed.vat, c.vat) << c.net << " at " << c.rate;
        EXPECT_EQ(taxed.gross, c.gross) << c.net << " at " << c.rate;
    }
}

// 2147483647.4 still rounds down to the largest 32-bit value, but 2147483647.5 rounds to the even
// 2147483648, which no longer fits, so no hours are returned at all.
TEST(NormHourFiguresTest, TheUpperNormHoursMustFit32Bits) {
    const auto halves = roundNormHours({10.5, 11.5});
    ASSERT_TRUE(halves.has_value());
    EXPECT_EQ(halves->nsMin, 10);
    EXPECT_EQ(halves->nsMax, 12);
    EXPECT_EQ(roundNormHours({1, 2147483647.4})->nsMax, 2147483647);
    EXPECT_FALSE(roundNormHours({1, 2147483647.5}).has_value());
}

// An unknown code, a missing category and a category beyond the table all give an empty result, so
// callers must test it before reading the hours.
TEST(NormHourFiguresTest, DesignCurvesAnswerForKnownCodesAndCategoriesOnly) {
    EXPECT_FALSE(designCurveHours(u"Nepoznato", 1e6, Category::III, 1).has_value());
    EXPECT_FALSE(designCurveHours(u"Avisoko", 1e6, std::nullopt, 1).has_value());
    EXPECT_FALSE(designCurveHours(u"Avisoko", 1e6, Category::VI, 1).has_value());
    EXPECT_FALSE(designCurveHours(u"Gvoda", 1e6, Category::IV, 1).has_value()); // three categories
    ASSERT_TRUE(designCurveHours(u"Gvoda", 1e6, Category::III, 1).has_value());
    // Consulting has one pair of curves whatever the category.
    const auto consulting = designCurveHours(u"KonzA", 1e6, std::nullopt, 1);
    ASSERT_TRUE(consulting.has_value());
    EXPECT_EQ(designCurveHours(u"KonzA", 1e6, Category::IV, 1)->upper, consulting->upper);
    EXPECT_LT(consulting->lower, consulting->upper);
}

TEST(NormHourFiguresTest, TheMultiplierScalesOnlyTheTablesThatTakeIt) {
    const auto plain = designCurveHours(u"Avisoko", 2e6, Category::II, 1.0);
    const auto scaled = designCurveHours(u"Avisoko", 2e6, Category::II, 1.5);
    ASSERT_TRUE(plain && scaled);
    // The scaled figure may differ in its last bits depending on where the multiplication happens,
    // hence the tolerant comparison. The tables below ignore the multiplier, so their figures must
    // match exactly.
    EXPECT_DOUBLE_EQ(scaled->upper, 1.5 * plain->upper);
    EXPECT_EQ(designCurveHours(u"Gtlo", 2e6, Category::II, 1.5)->upper,
              designCurveHours(u"Gtlo", 2e6, Category::II, 1.0)->upper);
    EXPECT_EQ(designCurveHours(u"KonzA", 2e6, std::nullopt, 1.5)->lower,
              designCurveHours(u"KonzA", 2e6, std::nullopt, 1.0)->lower);
}

// The window's norm hours are the pure curves rounded: a chart and the window agree.
TEST(NormHourFiguresTest, TheStatesNormHoursAreThePureCurvesRounded) {
    CalcState state =
        testing_support::designState("Ging", testing_support::kBuildingShares, 3e6, 4);
    state.nsMultiplier = 1.2;
    std::vector<Message> messages;
    ASSERT_EQ(evaluateCurves(state, messages), Outcome::Done);
    // The figures are computed a second time without a state, using the same value, category and
    // multiplier. Rounding must remain the one difference between the two paths.
    const auto hours = roundNormHours(*designCurveHours(u"Ging", 3e6, Category::IV, 1.2));
    EXPECT_EQ(state.nsMin, hours->nsMin);
    EXPECT_EQ(state.nsMax, hours->nsMax);
}

// The rule takes the value already in kuna and needs no state. Both bounds are inclusive, 220000
// for category IV and 1500000 for V, and a missing category is not ruled out at any value.
TEST(NormHourFiguresTest, TheSewerRulesTakeAwayTheHighCategoriesOfSmallWorks) {
    struct Case {
        double xKuna;
        std::optional<Category> category;
        bool ruledOut;
    };
    const Case cases[] = {
        {220000, Category::IV, true},  {220000, Category::V, true}, {220000, Category::III, false},
        {220001, Category::IV, false}, {220001, Category::V, true}, {1500000, Category::V, true},
        {1500001, Category::V, false}, {100, Category::I, false},   {100, std::nullopt, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sewerCategoryRuledOut(c.xKuna, c.category), c.ruledOut)
            << c.xKuna << " category " << categoryNumeral(c.category).toStdString();
    }
}

TEST(NormHourFiguresTest, SupervisionCurvesTakeTheirLowerCurveException) {
    const double x = 4e6;
    const auto top = supervisionCurveHours(u"kraj", x, Category::V);
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->lower, PowerCurve({0.004803, 0.7853}).at(x));
    EXPECT_EQ(supervisionCurveHours(u"kraj", x, Category::IV)->upper,
              PowerCurve({0.004803, 0.7928}).at(x));
    EXPECT_FALSE(supervisionCurveHours(u"Sinst", x, Category::IV).has_value());
    EXPECT_FALSE(supervisionCurveHours(u"nepoznato", x, Category::I).has_value());
}

// The result is the fee before it is spread over phases, hence 28268 here where the phase amounts
// add up to 28267. The last factor acts on the rounded fee: 28268 × 0.5 = 14134.
TEST(FeeFiguresTest, ElectricalDesignFeeIsRoundedInKunaThenConverted) {
    EXPECT_FALSE(electricalDesignFee(std::nullopt, 370000, 1, 1, 1).has_value());
    EXPECT_EQ(electricalDesignFee(Category::I, 370000, 1, 1, 1), 28268);
    EXPECT_EQ(electricalDesignFee(Category::I, 370000, 1, 1, 0.5), 14134);
}

// 5 809 000 at 0.7 kuna is 4 066 300 kn, the bound of the 1.9 % bracket, though the binary
// product lies a hair below it.
TEST(FeeFiguresTest, ABracketFeeTakesTheBracketOfTheValueAsItReadsInKuna) {
    // At the bound 1.9 % of 5809000 gives 110371. One unit less falls into the 2 % bracket and
    // costs more, 116180, so choosing the wrong bracket shows clearly in the result.
    const auto brackets = electricalSupervisionBrackets();
    EXPECT_EQ(bracketFee(brackets, 5809000, 0.7, 1), 110371);
    EXPECT_EQ(bracketFee(brackets, 5808999, 0.7, 1), 116180);
    EXPECT_EQ(bracketFee(electricalConsultingBrackets(), 1000000, 1, 0.92), 4600);
}

} // namespace
} // namespace vesk
