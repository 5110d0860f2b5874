/*
 * Checks how norm hours become phase amounts, totals and a chosen price variant. The tests start
 * from one worked state in which the phase amounts and totals are already computed, then choose
 * the lowest, middle or highest variant or toggle a phase, and read the formatted figures back.
 * Toggling recomputes the amounts and repeats the variant chosen before, so the selected variant
 * is state that links the calls. Services without phases, percentage services, oversized sums and
 * the fee ratio are covered separately.
 */
#include "engine/PhaseBreakdown.h"

#include "PricingOfCode.h"
#include "StateFixtures.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using testing_support::designState;
using testing_support::kBuildingShares;

// The building design of the worked example: nsMin 300, nsMax 400, price 100.
CalcState workedExample() {
    CalcState state = designState("Avisoko", kBuildingShares, 1000000, 3);
    state.nsMin = 300;
    state.nsMax = 400;
    // The norm hours must be set before this call, and the totals follow the phase amounts. A
    // phase of 3 % gets 300 × 100 × 0.03 = 900 at the lowest, and the eight phases together give
    // 30000.
    computePhaseAmounts(state);
    computeTotals(state);
    return state;
}

// The rows are read up to phaseCount in phase order, so a missing or extra phase shows up as a
// list of another length.
QStringList phaseTexts(const CalcState& state, ShownNumber PhaseRow::*field) {
    QStringList texts;
    for (int i = 0; i < state.phaseCount; ++i) {
        texts << (state.phases[static_cast<size_t>(i)].*field).text();
    }
    return texts;
}

QStringList split(const char* texts) {
    return QString::fromUtf8(texts).split(u' ');
}

TEST(PhaseBreakdownTest, SpreadsTheNormHoursOverThePhases) {
    const CalcState state = workedExample();
    EXPECT_EQ(phaseTexts(state, &PhaseRow::amountMin),
              split("900,00 2.100,00 6.000,00 900,00 7.200,00 900,00 9.600,00 2.400,00"));
    EXPECT_EQ(state.totalMin.text(), QStringLiteral("30.000,00"));
    EXPECT_EQ(state.totalMax.text(), QStringLiteral("40.000,00"));
    EXPECT_TRUE(state.pricePanelShown);
    EXPECT_TRUE(state.phaseGridEnabled);
    EXPECT_EQ(stepPrompt(state.step), QStringLiteral("Odaberite broj Ns (min - sred - max)"));
}

// The lowest hours of a phase are its share of nsMin with one decimal, 3 % of 300 being 9,0. Its
// chosen amount is therefore the lowest amount already shown.
TEST(PhaseBreakdownTest, LowestVariant) {
    CalcState state = workedExample();
    chooseLowest(state);
    EXPECT_EQ(phaseTexts(state, &PhaseRow::ns), split("9,0 21,0 60,0 9,0 72,0 9,0 96,0 24,0"));
    EXPECT_EQ(phaseTexts(state, &PhaseRow::amountChosen), phaseTexts(state, &PhaseRow::amountMin));
    EXPECT_EQ(state.chosenNs.text(), QStringLiteral("300"));
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("30.000,00"));
    EXPECT_EQ(state.selectedVariant, PriceVariant::Lowest);
    EXPECT_EQ(state.chosenNsColour, TextColour::Green);
    EXPECT_EQ(stepPrompt(state.step), QStringLiteral("G O T O V O"));
}

// The middle is taken and rounded phase by phase, then summed, so it need not equal the middle of
// the totals. Phase 0 lies between 9 and 12, and 10.5 goes to 10; phase 1 lies between 21 and 28,
// and 24.5 goes to 24. The sum is 348 instead of 350, hence 34800 and a ratio of 3.48 % of
// 1000000.
TEST(PhaseBreakdownTest, MiddleVariantRoundsEachPhaseToEven) {
    CalcState state = workedExample();
    chooseMiddle(state);
    EXPECT_EQ(phaseTexts(state, &PhaseRow::ns), split("10 24 70 10 84 10 112 28"));
    EXPECT_EQ(state.phases[1].amountChosen.text(), QStringLiteral("2.400,00"));
    EXPECT_EQ(state.chosenNs.text(), QStringLiteral("348"));
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("34.800,00"));
    EXPECT_EQ(state.chosenNsColour, TextColour::Blue);
    EXPECT_TRUE(state.feeRatioShown);
    EXPECT_EQ(feeRatioText(state), QStringLiteral("To je\r3,48 %\rod PV"));
}

TEST(PhaseBreakdownTest, HighestVariantUsesTheAmountsOnDisplay) {
    CalcState state = workedExample();
    chooseHighest(state);
    EXPECT_EQ(phaseTexts(state, &PhaseRow::ns), split("12,0 28,0 80,0 12,0 96,0 12,0 128,0 32,0"));
    EXPECT_EQ(state.chosenNs.text(), QStringLiteral("400"));
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("40.000,00"));
    EXPECT_EQ(state.chosenNsColour, TextColour::DarkRed);
}

// The middle variant is still selected when the phase is dropped, so togglePhase has to apply it
// again. Phase 6 held 112 of the 348 hours, which leaves 236 and 23600. Switching it back on must
// restore the earlier figures exactly.
TEST(PhaseBreakdownTest, ExcludingAPhaseRechoosesTheVariant) {
    CalcState state = workedExample();
    chooseMiddle(state);
    state.phases[6].enabled = false;
    togglePhase(state, 6);
    EXPECT_EQ(state.phases[6].amountMin.text(), QStringLiteral("0,00"));
    EXPECT_EQ(state.phases[6].amountMax.text(), QStringLiteral("0,00"));
    EXPECT_EQ(state.totalMin.text(), QStringLiteral("20.400,00"));
    EXPECT_EQ(state.totalMax.text(), QStringLiteral("27.200,00"));
    EXPECT_EQ(state.chosenNs.text(), QStringLiteral("236"));
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("23.600,00"));

    state.phases[6].enabled = true;
    togglePhase(state, 6);
    EXPECT_EQ(state.phases[6].amountMin.text(), QStringLiteral("9.600,00"));
    EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("34.800,00"));
}

// With no variant selected there is nothing to repeat: the totals lose the 900 of phase 0, but the
// chosen hours stay at 0.
TEST(PhaseBreakdownTest, ToggleWithoutAChosenVariantOnlyRecomputesAmounts) {
    CalcState state = workedExample();
    state.phases[0].enabled = false;
    togglePhase(state, 0);
    EXPECT_EQ(state.totalMin.text(), QStringLiteral("29.100,00"));
    EXPECT_EQ(state.selectedVariant, PriceVariant::None);
    EXPECT_EQ(state.chosenNs.text(), QStringLiteral("0"));
}

TEST(PhaseBreakdownTest, AZeroShareGivesZeroAmounts) {
    // The fourth share is 0 while its phase stays enabled, so the amount must read 0,00 and not be
    // left empty.
    CalcState state = designState("Aunutar", {2, 4, 9, 0, 45, 2, 35, 3}, 1000000, 3);
    state.nsMin = 300;
    state.nsMax = 400;
    computePhaseAmounts(state);
    EXPECT_EQ(state.phases[3].amountMin.text(), QStringLiteral("0,00"));
    EXPECT_EQ(state.phases[3].amountMax.text(), QStringLiteral("0,00"));
}

TEST(PhaseBreakdownTest, NoPhaseServicesScaleLowestAndHighestOnly) {
    for (const bool supervision : {false, true}) {
        CalcState state = testing_support::phaselessState(supervision, 21, 24);
        // The factor scales the hours before they are rounded, and the price is taken from the
        // rounded hours: 21 × 1.5 = 31.5 gives 32 hours and 3200, not 3150. The middle leaves the
        // factor out, so 22.5 gives 22.
        state.adjustFactor = 1.5;
        state.totalMin = ShownNumber::of(2100, NumberPattern::GroupedCents);
        state.totalMax = ShownNumber::of(2400, NumberPattern::GroupedCents);
        state.pricePanelShown = true;

        // The amount is the price of the norm hours shown beside it.
        chooseLowest(state);
        EXPECT_EQ(state.chosenNs.text(), QStringLiteral("32")); // 31.5 to even
        EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("3.200,00"));
        chooseHighest(state);
        EXPECT_EQ(state.chosenNs.text(), QStringLiteral("36"));
        EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("3.600,00"));
        chooseMiddle(state);
        EXPECT_EQ(state.chosenNs.text(), QStringLiteral("22")); // 22.5 to even, no factor
        EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("2.200,00"));
        EXPECT_EQ(state.selectedVariant, PriceVariant::Middle);
        EXPECT_EQ(stepPrompt(state.step), QStringLiteral("G O T O V O"));
    }
}

// The fee of these services is a fixed percentage, so all three choices must report Nothing and
// leave both the amount and the selection alone.
TEST(PhaseBreakdownTest, PercentageServicesHaveNoVariants) {
    for (const char* code : {"Einst", "NEinst", "KonzE"}) {
        CalcState state = designState(code, {100}, 1000000, 1);
        state.chosenAmount = ShownNumber::of(5000, NumberPattern::Cents);
        for (auto choose : {chooseLowest, chooseMiddle, chooseHighest}) {
            EXPECT_EQ(choose(state).outcome, Outcome::Nothing) << code;
            EXPECT_EQ(state.selectedVariant, PriceVariant::None);
            EXPECT_EQ(state.chosenAmount.text(), QStringLiteral("5.000,00"));
        }
    }
}

TEST(PhaseBreakdownTest, MiddleSumsBeyond32BitsAreRefused) {
    CalcState state = workedExample();
    state.hourPrice = 10000000; // 35 000 000 000 in all
    computePhaseAmounts(state);
    // A copy taken after the phase amounts are computed shows that the refused choice itself
    // changed nothing. The middle hours come to 348, or 3 480 000 000 at this price, beyond 32
    // bits, although the largest single phase, 112 hours or 1 120 000 000, would still fit. The
    // sum must therefore be checked as well as the phases.
    const CalcState before = state;
    const ComputeResult result = chooseMiddle(state);
    EXPECT_EQ(result.outcome, Outcome::TooLarge);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(state.chosenAmount.text(), before.chosenAmount.text());
    EXPECT_EQ(state.selectedVariant, PriceVariant::None);
}

TEST(PhaseBreakdownTest, FeeRatioHidesForZeroAndForUnitBased) {
    CalcState state = workedExample();
    chooseMiddle(state);
    state.chosenAmount = ShownNumber::of(0, NumberPattern::General);
    updateFeeRatio(state);
    EXPECT_FALSE(state.feeRatioShown);
    EXPECT_TRUE(feeRatioText(state).isEmpty());

    // A plan priced by units keeps the ratio it showed, whatever its amount becomes.
    chooseMiddle(state);
    state.unitBased = true;
    state.chosenAmount = ShownNumber::of(500, NumberPattern::Cents);
    // Recomputed, 500 of 1000000 would read 0,05 %; the earlier 3,48 % must remain, because
    // unitBased stops the update.
    updateFeeRatio(state);
    EXPECT_TRUE(state.feeRatioShown);
    EXPECT_EQ(feeRatioText(state), QStringLiteral("To je\r3,48 %\rod PV"));
}

} // namespace
} // namespace vesk
