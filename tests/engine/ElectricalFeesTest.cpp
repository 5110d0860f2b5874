/*
 * Checks the electrical services, whose fee is a percentage of the investment value rather than
 * priced norm hours. The design fee is computed into a CalcState, spread over five phases and
 * summed again, and the tests follow it through the driver and through phase toggles. Consulting
 * and supervision take their percentage from a bracket of the value in kuna. The expected results
 * are the formatted texts of the amounts, the fee ratio and the permitted value range, so number
 * formatting is covered as well.
 */
#include "engine/ElectricalFees.h"

#include "StateFixtures.h"
#include "engine/BoundConversion.h"
#include "engine/ComputeDriver.h"
#include "engine/PhaseBreakdown.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using testing_support::designState;

// Electrical design with its five phases of 2, 5, 15, 38 and 40 %.
CalcState electricalDesign(double value, int category, double exchangeRate = 1.0) {
    CalcState state = designState("Einst", {2, 5, 15, 38, 40}, value, category);
    state.pvLow = 37000;
    state.pvHigh = 370000000;
    state.currency.showRate(exchangeRate);
    // This takes over the rate set by the line above, so the rate has to be shown first. Tests
    // that need the two to differ call countAtRate afterwards.
    state.currency.countAtShownRate();
    return state;
}

// The member pointer picks the column, so one helper serves the lowest, highest and chosen
// amounts. Rows past phaseCount are left out, which makes the list length part of the comparison.
QStringList phaseTexts(const CalcState& state, ShownNumber PhaseRow::*field) {
    QStringList texts;
    for (int i = 0; i < state.phaseCount; ++i) {
        texts << (state.phases[static_cast<size_t>(i)].*field).text();
    }
    return texts;
}

// A single blank separates the amounts, which works because the formatted numbers group with dots
// and contain no blanks.
QStringList split(const char* texts) {
    return QString::fromUtf8(texts).split(u' ');
}

// The lines of the ratio text are separated by carriage returns, not line feeds, and the
// percentage has to be given with a decimal comma.
QString ratio(const char* percent) {
    return QStringLiteral("To je\r") + QString::fromUtf8(percent) + QStringLiteral(" %\rod PV");
}

// One phases text serves the lowest, highest and chosen columns alike, since a percentage fee has
// no spread between variants.
struct DesignFeeCase {
    const char* name;
    double value;
    int category;
    double exchangeRate;
    double multiplier;
    double adjust;
    const char* phases;
    const char* chosen;
    const char* ratio;
    const char* range;
    const char* totals; // "" where the totals stay as they were (empty)
};

class ElectricalDesignFeeTest : public testing::TestWithParam<DesignFeeCase> {};

TEST_P(ElectricalDesignFeeTest, SpreadsTheFeeOverThePhases) {
    const DesignFeeCase& c = GetParam();
    CalcState state = electricalDesign(c.value, c.category, c.exchangeRate);
    state.currency.countAtRate(1.0); // the fee converts with the rate label, not with kunaFactor
    state.nsMultiplier = c.multiplier;
    // A factor other than 1 changes the phases and the chosen amount but leaves totalMin and
    // totalMax unwritten, which is why the adjusted case expects empty totals.
    state.adjustFactor = c.adjust;
    const ComputeResult result = computeElectricalDesignFee(state);
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_EQ(phaseTexts(state, &PhaseRow::amountMin), split(c.phases));
    EXPECT_EQ(phaseTexts(state, &PhaseRow::amountMax), split(c.phases));
    EXPECT_EQ(phaseTexts(state, &PhaseRow::amountChosen), split(c.phases));
    EXPECT_EQ(state.chosenAmount.text(), QString::fromUtf8(c.chosen));
    EXPECT_EQ(feeRatioText(state), ratio(c.ratio));
    EXPECT_TRUE(state.feeRatioShown);
    EXPECT_EQ(rangeText(state), QString::fromUtf8(c.range));
    EXPECT_EQ(state.totalMin.text(), QString::fromUtf8(c.totals));
    EXPECT_EQ(state.totalMax.text(), QString::fromUtf8(c.totals));
    EXPECT_TRUE(state.pricePanelShown);
    EXPECT_TRUE(state.phaseGridEnabled);
    EXPECT_EQ(stepPrompt(state.step), QStringLiteral("G O T O V O"));
}

constexpr const char* kKunaRange = "37.000  do  370.000.000";

INSTANTIATE_TEST_SUITE_P(
    Worked, ElectricalDesignFeeTest,
    testing::Values(DesignFeeCase{"category_I_at_reference", 370000, 1, 1, 1, 1,
                                  "565,00 1.413,00 4.240,00 10.742,00 11.307,00", "28.267,00",
                                  "7,64", kKunaRange, "28.267,00"},
                    DesignFeeCase{"category_VI", 1000000, 6, 1, 1, 1,
                                  "2.351,00 5.877,00 17.631,00 44.666,00 47.017,00", "117.542,00",
                                  "11,75", kKunaRange, "117.542,00"},
                    DesignFeeCase{"in_euro", 100000, 1, 7.5, 1, 1,
                                  "118,00 296,00 889,00 2.251,00 2.370,00", "5.924,00", "5,92",
                                  "4.933  do  49.333.333", "5.924,00"},
                    DesignFeeCase{"deviation", 370000, 1, 1, 0.7, 1,
                                  "396,00 989,00 2.968,00 7.519,00 7.915,00", "19.787,00", "5,35",
                                  kKunaRange, "19.787,00"},
                    DesignFeeCase{"adjusted_leaves_totals", 370000, 1, 1, 1, 0.9,
                                  "509,00 1.272,00 3.816,00 9.668,00 10.176,00", "25.441,00",
                                  "6,88", kKunaRange, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With no category there is no percentage to apply, so the amount already in the state is taken as
// the fee: 2 % of 1000 is 20, and the chosen amount stays as it was.
TEST(ElectricalDesignFeeTest, WithoutACategorySpreadsThePresentAmount) {
    CalcState state = electricalDesign(370000, 0);
    state.chosenAmount = ShownNumber::of(1000, NumberPattern::Cents);
    EXPECT_EQ(computeElectricalDesignFee(state).outcome, Outcome::Done);
    EXPECT_EQ(phaseTexts(state, &PhaseRow::amountMin), split("20,00 50,00 150,00 380,00 400,00"));
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("1.000,00"));
}

// The refusal is all or nothing. The first phase, 2 % or 470 246 000, would fit 32 bits by itself,
// yet its amount must stay empty because later phases do not fit. The range, the price panel and
// the ratio must stay unset as well.
TEST(ElectricalDesignFeeTest, APhaseSumBeyond32BitsIsRefusedAndChangesNothing) {
    // A currency worth a ten-thousandth of a kuna: the fee is 23 512 300 000 units.
    CalcState state = electricalDesign(3.7e12, 1, 0.0001);
    state.pvHigh = 2147483647;
    const ComputeResult result = computeElectricalDesignFee(state);
    EXPECT_EQ(result.outcome, Outcome::TooLarge);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].title, QStringLiteral(" Prevelik iznos"));
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("0"));
    EXPECT_EQ(state.phases[0].amountMin.text(), QString());
    EXPECT_TRUE(rangeText(state).isEmpty());
    EXPECT_FALSE(state.pricePanelShown);
    EXPECT_FALSE(state.feeRatioShown);
}

TEST(ElectricalDesignFeeTest, TheDriverComputesTheFeeOnACategoryClick) {
    CalcState state = electricalDesign(370000, 1);
    const ComputeResult result = computeCalculation(state);
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("28.267,00"));
    // The click has already produced the final amount, so choosing a variant afterwards must do
    // nothing to it.
    EXPECT_EQ(chooseMiddle(state).outcome, Outcome::Nothing);
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("28.267,00"));
}

TEST(ElectricalDesignFeeTest, ExcludingAPhaseDropsItsAmountIncludingRecomputesTheFee) {
    CalcState state = electricalDesign(370000, 1);
    computeCalculation(state);

    // The caller flips the flag first and then calls togglePhase, which reads the new state and
    // recomputes. Dropping the last phase takes 11307 from 28267 and leaves 16960.
    state.phases[4].enabled = false;
    EXPECT_EQ(togglePhase(state, 4).outcome, Outcome::Done);
    EXPECT_EQ(phaseTexts(state, &PhaseRow::amountMin),
              split("565,00 1.413,00 4.240,00 10.742,00 0,00"));
    EXPECT_EQ(state.phases[4].amountMax.text(), QStringLiteral("0,00"));
    EXPECT_EQ(state.phases[4].amountChosen.text(), QStringLiteral("0,00"));
    EXPECT_EQ(state.totalMin.text(), QStringLiteral("16.960,00"));
    EXPECT_EQ(state.totalMax.text(), QStringLiteral("16.960,00"));
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("16.960,00"));
    EXPECT_EQ(feeRatioText(state), ratio("4,58"));
    EXPECT_EQ(stepPrompt(state.step), QStringLiteral("G O T O V O"));

    state.phases[3].enabled = false;
    togglePhase(state, 3);
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("6.218,00"));
    // The phase must come back from the full fee, not from the reduced amount on display: 40 % of
    // 6218 would be about 2487, while 11307 is expected. Phase 3 is still excluded, so the sum is
    // 6218 + 11307 = 17525.
    state.phases[4].enabled = true;
    togglePhase(state, 4);
    EXPECT_EQ(phaseTexts(state, &PhaseRow::amountMin),
              split("565,00 1.413,00 4.240,00 0,00 11.307,00"));
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("17.525,00"));
    EXPECT_EQ(state.totalMax.text(), QStringLiteral("17.525,00"));

    state.phases[3].enabled = true;
    togglePhase(state, 3);
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("28.267,00"));
    EXPECT_EQ(feeRatioText(state), ratio("7,64"));
}

// exchangeRate is the rate on the label and kunaFactor the one used for counting; they are
// separate fields so that a case can set them apart.
struct BracketFeeCase {
    const char* name;
    const char* code;
    double value;
    double exchangeRate;
    double kunaFactor;
    double adjust;
    const char* chosen;
    const char* ratio;
    const char* range;
    const char* totals; // "" where the totals stay as they were (empty)
};

class BracketFeeTest : public testing::TestWithParam<BracketFeeCase> {};

TEST_P(BracketFeeTest, PricesTheBracketOfTheValueInKuna) {
    const BracketFeeCase& c = GetParam();
    CalcState state = designState(c.code, {}, c.value, 0);
    state.currency.showRate(c.exchangeRate);
    state.currency.countAtRate(c.kunaFactor);
    state.adjustFactor = c.adjust;
    // The service code decides which of the two functions is under test; a code other than KonzE
    // is priced as supervision.
    const bool consulting = state.serviceCode == u"KonzE";
    const Outcome outcome =
        consulting ? computeElectricalConsultingFee(state) : computeElectricalSupervisionFee(state);
    EXPECT_EQ(outcome, Outcome::Done);
    EXPECT_EQ(state.chosenAmount.text(), QString::fromUtf8(c.chosen));
    EXPECT_EQ(feeRatioText(state), ratio(c.ratio));
    EXPECT_TRUE(state.feeRatioShown);
    EXPECT_EQ(rangeText(state), QString::fromUtf8(c.range));
    EXPECT_EQ(state.totalMin.text(), QString::fromUtf8(c.totals));
    EXPECT_EQ(state.totalMax.text(), QString::fromUtf8(c.totals));
}

constexpr const char* kBracketRange = "40.700  do  370.000.000";

// A bound belongs to the bracket above it, where the percentage is lower, so the fee drops there:
// 81399 at 3.8 % gives 3093, but 81400 at 3.5 % gives 2849. In consulting_rate_label_differs the
// bracket follows the label, since 53774 × 7.5 is 403305 kn, while the range follows kunaFactor
// and stays unconverted. The design fee differs in this, as its range follows the label.
INSTANTIATE_TEST_SUITE_P(
    Worked, BracketFeeTest,
    testing::Values(
        BracketFeeCase{"consulting_million", "KonzE", 1000000, 1, 1, 1, "5.000,00", "0,50",
                       kBracketRange, "5.000,00"},
        BracketFeeCase{"consulting_euro_at_bound", "KonzE", 53774, 7.5, 7.5, 1, "269,00", "0,50",
                       "5.427  do  49.333.333", "269,00"},
        BracketFeeCase{"consulting_euro_below_bound", "KonzE", 53773, 7.5, 7.5, 1, "344,00", "0,64",
                       "5.427  do  49.333.333", "344,00"},
        BracketFeeCase{"consulting_rate_label_differs", "KonzE", 53774, 7.5, 1, 1, "269,00", "0,50",
                       kBracketRange, "269,00"},
        BracketFeeCase{"supervision_half_million", "NEinst", 500000, 1, 1, 1, "13.200,00", "2,64",
                       kBracketRange, "13.200,00"},
        BracketFeeCase{"supervision_at_bound", "NEinst", 81400, 1, 1, 1, "2.849,00", "3,50",
                       kBracketRange, "2.849,00"},
        BracketFeeCase{"supervision_below_bound", "NEinst", 81399, 1, 1, 1, "3.093,00", "3,80",
                       kBracketRange, "3.093,00"},
        BracketFeeCase{"supervision_adjusted_leaves_totals", "NEinst", 500000, 1, 1, 1.1,
                       "14.520,00", "2,90", kBracketRange, ""},
        // 5 809 000 × 0.7 is 4 066 300 kn; its binary product lies a hair below the bound.
        BracketFeeCase{"supervision_weak_currency_at_bound", "NEinst", 5809000, 0.7, 0.7, 1,
                       "110.371,00", "1,90", "58.143  do  528.571.429", "110.371,00"},
        BracketFeeCase{"supervision_weak_currency_below_bound", "NEinst", 5808999, 0.7, 0.7, 1,
                       "116.180,00", "2,00", "58.143  do  528.571.429", "116.180,00"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vesk
